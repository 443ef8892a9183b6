/*
 * Checks how DeviceEnvironmentFactory wires a model's parts into one DeviceEnvironment.
 * WithGuiStandIn forwards every factory method to a wrapped module but builds the panel through a
 * supplied maker, so the test can see which string table the panel receives. Direct assembly is
 * checked for each keyboard module's scene set, string table, accessors, panel size, file format
 * and SysEx framing, and assemble must refuse a mismatched model index or a missing panel. The
 * registry path, create, is checked against each model's ModelTable row; it refuses a model once
 * the registry list is cleared.
 */
#include "framework/DeviceEnvironmentFactory.h"

#include "support/GuiControllerStandIn.h"

#include "base/CZQBResource.h"
#include "base/StringTable.h"
#include "framework/ControllerModel.h"
#include "framework/DataCenter.h"
#include "framework/DeviceEnvironment.h"
#include "framework/FileAccessor.h"
#include "framework/GuiController.h"
#include "framework/SceneData.h"
#include "framework/SceneDataAccessor.h"
#include "framework/SceneSet.h"
#include "midi/DeviceId.h"
#include "midi/ModelTable.h"
#include "midi/SysExGenerator.h"
#include "models/ambrel/AmbrelModule.h"
#include "models/bostin/BostinModule.h"
#include "models/cadrel/CadrelModule.h"
#include "models/dovra/DovraModule.h"
#include "models/elvint/ElvintModule.h"
#include "models/galden/GaldenModule.h"
#include "models/hestra/HestraModule.h"
#include "models/mivoss/MivossModule.h"
#include "models/nembra/NembraModule.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace
{
using tessary_test::GuiControllerStandIn;

// A model as the application lists it, with a stand-in in place of its panel.
class WithGuiStandIn : public ControllerModel
{
public:
    using GuiMaker = std::function<GuiController*(StringTable*)>;
    // The wrapped model is held by reference, so it must outlive the wrapper.
    WithGuiStandIn(const ControllerModel& wrapped, GuiMaker maker) : model(wrapped), makeGui(std::move(maker)) {}

    int getModelIndex() const override { return model.getModelIndex(); }
    DataCenter* createDataCenter() const override { return model.createDataCenter(); }
    StringTable* createStringTable() const override { return model.createStringTable(); }
    SceneDataAccessor* createSceneDataAccessor(StringTable* strings) const override
    {
        return model.createSceneDataAccessor(strings);
    }
    GlobalParameterDataAccessor* createGlobalParameterDataAccessor(StringTable* strings) const override
    {
        return model.createGlobalParameterDataAccessor(strings);
    }
    GlobalDataAccessor* createGlobalDataAccessor(StringTable* strings) const override
    {
        return model.createGlobalDataAccessor(strings);
    }
    FileAccessor* createFileAccessor() const override { return model.createFileAccessor(); }
    GuiController* createGuiController(StringTable* strings) const override
    {
        // With no maker, no panel is built. The refusal test uses this to check that assemble then
        // returns null.
        return makeGui ? makeGui(strings) : nullptr;
    }
    ConnectionManager* createConnectionManager() const override { return model.createConnectionManager(); }
    SysExGenerator* createSysExGenerator() const override { return model.createSysExGenerator(); }

private:
    const ControllerModel& model;
    GuiMaker makeGui;
};

// setChunkId is the expected first 8 bytes of a scene-set file written by the module's file
// accessor.
struct KeyboardCase
{
    const ControllerModule& module;
    int modelIndex;
    int sceneSize;
    const char* setChunkId;
};

class KeyboardEnvironmentTest : public ::testing::Test
{
protected:
    KeyboardEnvironmentTest() { CZQBResource::acquire(); }
    ~KeyboardEnvironmentTest() override { CZQBResource::release(); }
};
} // namespace

// Each keyboard module's parts wired into one environment: one scene of the
// model's size, no global data, the model's strings, files and panel list.
TEST_F(KeyboardEnvironmentTest, ModulesBuildWholeEnvironments)
{
    const KeyboardCase cases[] = {
        {mivossModule, 6, 256, "MIVOSSnS"}, {nembraModule, 7, 256, "NEMBRSnS"},
        {elvintModule, 10, 64, "ELVIScnS"}, {hestraModule, 13, 256, "HESTScnS"},
        {dovraModule, 14, 256, "DOVRScnS"}, {ambrelModule, 15, 256, "AMBRScnS"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.modelIndex);
        DeviceId id;
        id.modelIndex = c.modelIndex;
        // The maker records the table it is given, so the test can check that the panel and the
        // environment share one string table.
        StringTable* givenStrings = nullptr;
        const WithGuiStandIn model(c.module,
                                   [&givenStrings](StringTable* strings)
                                   {
                                       givenStrings = strings;
                                       return new GuiControllerStandIn(strings);
                                   });
        std::unique_ptr<DeviceEnvironment> environment(DeviceEnvironmentFactory::assemble(model, id));
        ASSERT_NE(environment, nullptr);

        auto* dataCenter = environment->getDataCenter();
        ASSERT_NE(dataCenter, nullptr);
        // Each of these modules assembles exactly one scene and no global data, so there is no
        // global parameter accessor either.
        ASSERT_EQ(dataCenter->getSceneSet()->getNumScenes(), 1);
        EXPECT_EQ(dataCenter->getSceneSet()->getScene(0)->getSize(), c.sceneSize);
        EXPECT_EQ(dataCenter->getGlobalData(), nullptr);
        EXPECT_EQ(environment->getGlobalParameterDataAccessor(), nullptr);

        ASSERT_NE(environment->getStringTable(), nullptr);
        EXPECT_TRUE(environment->getStringTable()->isLoaded());
        EXPECT_EQ(givenStrings, environment->getStringTable());
        ASSERT_NE(environment->getSceneDataAccessor(), nullptr);
        // The panel must hold as many controls as the factory counts for that model index.
        EXPECT_EQ(environment->getGuiController()->getNumControllers(),
                  DeviceEnvironmentFactory::countPanelControllers(c.modelIndex));
        EXPECT_NE(environment->getConnectionManager(), nullptr);

        juce::MemoryOutputStream file;
        environment->getFileAccessor()->writeSceneSet(*dataCenter->getSceneSet(), file);
        EXPECT_EQ(juce::String::fromUTF8((const char*) file.getData(), 8), c.setChunkId);

        // Some modules may produce an empty dump. A dump that is not empty must be framed as a
        // SysEx message, starting with 0xf0 and ending with 0xf7.
        auto dump =
            environment->getSysExGenerator()->createSceneDataDump(dataCenter->getSceneSet()->getScene(0), 0);
        if (!dump.isEmpty())
        {
            EXPECT_EQ((juce::uint8) dump[0], 0xf0);
            EXPECT_EQ((juce::uint8) dump[dump.getSize() - 1], 0xf7);
        }
        // Without global data, the global dump must be empty.
        EXPECT_TRUE(environment->getSysExGenerator()->createGlobalDataDump(nullptr, 0).isEmpty());
    }
}

TEST_F(KeyboardEnvironmentTest, NothingIsBuiltForAnotherModelOrWithoutAGuiController)
{
    DeviceId id;
    // Index 14 belongs to the Dovra in the table above, not the Ambrel, so this pairing is
    // refused. Index 15 matches the Ambrel, but with a null maker there is no panel, so that call
    // is refused too.
    id.modelIndex = 14;
    const WithGuiStandIn standIn(ambrelModule, [](StringTable* strings) { return new GuiControllerStandIn(strings); });
    EXPECT_EQ(DeviceEnvironmentFactory::assemble(standIn, id), nullptr);
    id.modelIndex = 15;
    EXPECT_EQ(DeviceEnvironmentFactory::assemble(WithGuiStandIn(ambrelModule, nullptr), id), nullptr);
}

// The editor's path for every keyboard model: the module with its own panel,
// assembled by the factory and shaped as its model-table row says.
TEST_F(KeyboardEnvironmentTest, EveryKeyboardModelAssemblesAsItsModelTableRowSays)
{
    const ControllerModel* models[] = {&mivossModule, &nembraModule, &elvintModule, &hestraModule,
                                       &dovraModule,  &ambrelModule, &bostinModule, &galdenModule,
                                       &cadrelModule};
    // create finds models only through this registry, so all nine are registered before the loop.
    ControllerModelRegistry::setModels(models);
    for (const auto* model : models)
    {
        const auto* row = ModelTable::findRow(model->getModelIndex());
        ASSERT_NE(row, nullptr);
        SCOPED_TRACE(row->name);
        DeviceId id;
        id.modelIndex = row->index;
        std::unique_ptr<DeviceEnvironment> environment(DeviceEnvironmentFactory::create(id));
        ASSERT_NE(environment, nullptr);
        auto* sceneSet = environment->getDataCenter()->getSceneSet();
        ASSERT_EQ(sceneSet->getNumScenes(), row->sceneCount);
        for (int i = 0; i < sceneSet->getNumScenes(); ++i)
            EXPECT_EQ(sceneSet->getScene(i)->getSize(), row->sceneSize);
        // Whether global data exists must match the row's hasGlobalData flag.
        EXPECT_EQ(environment->getDataCenter()->getGlobalData() != nullptr, row->hasGlobalData);
        EXPECT_EQ(environment->getGuiController()->getNumControllers(),
                  DeviceEnvironmentFactory::countPanelControllers(row->index));
        EXPECT_TRUE(DeviceEnvironmentFactory::isModelAvailable(row->index));
    }
    // Clearing the list keeps the registered models from leaking into later tests. It also shows
    // that create refuses a model that is not registered, even one with a model-table row.
    ControllerModelRegistry::setModels({});
    DeviceId id;
    id.modelIndex = ambrelModule.getModelIndex();
    EXPECT_EQ(DeviceEnvironmentFactory::create(id), nullptr); // not in the list: refused
}
