/*
 * Builds each keyboard module through DeviceEnvironmentFactory::buildKeyboardModel with a minimal
 * GUI controller and checks the wiring. Each environment must have one scene of the model's size,
 * no global data, and a loaded string table that is the same one handed to the controller factory.
 * It must also have a panel count matching countPanelControllers, a scene-set file that starts
 * with the model's chunk id, and any scene dump framed as SysEx. A second test shows that nothing
 * is built when the id's model differs from the module's or when no controller factory is given.
 * The fixture holds CZQBResource acquired for each test's lifetime.
 */
#include "framework/DeviceEnvironmentFactory.h"

#include "base/CZQBResource.h"
#include "base/StringTable.h"
#include "framework/DataCenter.h"
#include "framework/DeviceEnvironment.h"
#include "framework/FileAccessor.h"
#include "framework/GuiController.h"
#include "framework/SceneData.h"
#include "framework/SceneDataAccessor.h"
#include "framework/SceneSet.h"
#include "midi/DeviceId.h"
#include "midi/SysExGenerator.h"
#include "models/ambrel/AmbrelModule.h"
#include "models/dovra/DovraModule.h"
#include "models/elvint/ElvintModule.h"
#include "models/hestra/HestraModule.h"
#include "models/mivoss/MivossModule.h"
#include "models/nembra/NembraModule.h"

#include <gtest/gtest.h>

namespace
{
// The smallest GUI controller, so these tests see the module's parts and
// the factory's wiring without the models' panels.
class GuiControllerStandIn : public GuiController
{
public:
    // Passes the string table to GuiController. Every other override returns null, zero or an
    // empty string, or does nothing.
    explicit GuiControllerStandIn(StringTable* table) : GuiController(table) {}
    void handleMessage(const juce::Message&) override {}
    juce::Component* createEditComponent(int, const juce::Array<ParameterInformation*>&) override
    {
        return nullptr;
    }
    juce::Component* createGlobalEditComponent() override { return nullptr; }
    void createParameterDisplays(juce::Array<ParameterDisplayComponent*>&,
                                 ParameterDisplayComponentHolder*) override
    {
    }
    int getNumDisplayTypes() override { return 0; }
    juce::String getDisplayTypeName(int) override { return {}; }
    int getNumEditTypes() override { return 0; }
    juce::String getEditTypeName(int) override { return {}; }
    int getInitialDisplayType() override { return 0; }
};

struct KeyboardCase
{
    // A reference, so each case names the module object itself.
    const KeyboardModule& module;
    int modelIndex;
    int sceneSize;
    // The eight bytes expected at the start of a written scene set.
    const char* setChunkId;
};

class KeyboardEnvironmentTest : public ::testing::Test
{
protected:
    // Acquiring in the constructor and releasing in the destructor brackets each test.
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
        // The lambda records the table it receives, so the test can check that the controller gets
        // the environment's own string table.
        StringTable* givenStrings = nullptr;
        std::unique_ptr<DeviceEnvironment> environment(
            DeviceEnvironmentFactory::buildKeyboardModel(c.module, id,
                                                         [&givenStrings](StringTable* strings)
                                                         {
                                                             givenStrings = strings;
                                                             return new GuiControllerStandIn(strings);
                                                         }));
        ASSERT_NE(environment, nullptr);

        auto* dataCenter = environment->getDataCenter();
        ASSERT_NE(dataCenter, nullptr);
        ASSERT_EQ(dataCenter->getSceneSet()->getNumScenes(), 1);
        EXPECT_EQ(dataCenter->getSceneSet()->getScene(0)->getSize(), c.sceneSize);
        EXPECT_EQ(dataCenter->getGlobalData(), nullptr);
        EXPECT_EQ(environment->getGlobalParameterDataAccessor(), nullptr);

        ASSERT_NE(environment->getStringTable(), nullptr);
        EXPECT_TRUE(environment->getStringTable()->isLoaded());
        EXPECT_EQ(givenStrings, environment->getStringTable());
        ASSERT_NE(environment->getSceneDataAccessor(), nullptr);
        EXPECT_EQ(environment->getGuiController()->getNumControllers(),
                  DeviceEnvironmentFactory::countPanelControllers(c.modelIndex));
        EXPECT_NE(environment->getConnectionManager(), nullptr);

        juce::MemoryOutputStream file;
        environment->getFileAccessor()->writeSceneSet(*dataCenter->getSceneSet(), file);
        // Only the first eight bytes are read as the chunk id.
        EXPECT_EQ(juce::String::fromUTF8((const char*) file.getData(), 8), c.setChunkId);

        auto dump =
            environment->getSysExGenerator()->createSceneDataDump(dataCenter->getSceneSet()->getScene(0), 0);
        // A module may give no scene dump. When it does, the dump must start with 0xf0 and end
        // with 0xf7, the SysEx start and end bytes.
        if (!dump.isEmpty())
        {
            EXPECT_EQ((juce::uint8) dump[0], 0xf0);
            EXPECT_EQ((juce::uint8) dump[dump.getSize() - 1], 0xf7);
        }
        // Keyboard models have no global data, so the global dump is empty even for a null image.
        EXPECT_TRUE(environment->getSysExGenerator()->createGlobalDataDump(nullptr, 0).isEmpty());
    }
}

TEST_F(KeyboardEnvironmentTest, NothingIsBuiltForAnotherModelOrWithoutAGuiController)
{
    DeviceId id;
    id.modelIndex = 14;
    // The id names model 14 but ambrelModule is model 15, so nothing is built.
    EXPECT_EQ(DeviceEnvironmentFactory::buildKeyboardModel(
                  ambrelModule, id, [](StringTable* strings) { return new GuiControllerStandIn(strings); }),
              nullptr);
    id.modelIndex = 15;
    // The right model with a null controller factory is refused as well.
    EXPECT_EQ(DeviceEnvironmentFactory::buildKeyboardModel(ambrelModule, id, nullptr), nullptr);
}
