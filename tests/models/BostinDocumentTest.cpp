// The Bostin's document: default images wherever a scene or global data is
// made and its two dumps, byte for byte against what the layouts and the dump
// format give. Its settings files are checked with every other model's
// (ControllerConformanceTest).

#include "support/ControllerTesting.h"

#include "base/StringTable.h"
#include "framework/DataCenter.h"
#include "framework/DeviceEnvironment.h"
#include "framework/GlobalData.h"
#include "framework/GlobalDataAccessor.h"
#include "framework/GuiController.h"
#include "framework/SceneData.h"
#include "framework/SceneDataAccessor.h"
#include "framework/SceneSet.h"
#include "midi/ConnectionCommandBase.h"
#include "midi/ConnectionManager.h"
#include "midi/SysExGenerator.h"
#include "models/bostin/BostinModule.h"

#include <gtest/gtest.h>

namespace
{
// Worked out from the layouts and the file and dump formats, independently
// of the code under test.
constexpr const char* sceneDigest = "4d53d07090eb2f920d77769570676d63356c8a7aab51706e39603ba5bb93d24d";
constexpr const char* globalDigest = "f47c77248084acaf2f629a62709d8a3ee5c33fb3239bbd15ca833bf55fff5e96";

// The Bostin's environment in the editor as the lower layers see it.
class BostinDocument : public ::testing::Test
{
protected:
    DeviceEnvironment& environment() { return host.environment(); }
    DataCenter& dataCenter() { return *environment().getDataCenter(); }

    controller_test::HostWithEnvironment host{bostinModule, 0};
};
} // namespace

TEST_F(BostinDocument, EveryNewSceneAndGlobalDataHoldTheDefaultImage)
{
    ASSERT_NE(environment().getDataCenter(), nullptr);
    auto* set = dataCenter().getSceneSet();
    ASSERT_EQ(set->getNumScenes(), 4);
    for (int scene = 0; scene < 4; ++scene)
    {
        ASSERT_EQ(set->getScene(scene)->getSize(), 240);
        EXPECT_EQ(controller_test::digestOf(*set->getScene(scene)), sceneDigest) << scene;
    }
    std::unique_ptr<SceneData> made(dataCenter().createSceneData());
    EXPECT_EQ(controller_test::digestOf(*made), sceneDigest);
    std::unique_ptr<SceneSet> madeSet(dataCenter().createSceneSet());
    ASSERT_EQ(madeSet->getNumScenes(), 4);
    for (int scene = 0; scene < 4; ++scene)
        EXPECT_EQ(controller_test::digestOf(*madeSet->getScene(scene)), sceneDigest);
    EXPECT_EQ(controller_test::digestOf(*environment().getSceneDataAccessor()->getDefaultScene()), sceneDigest);

    controller_test::scribble(*made, 3);
    made->initialise();
    EXPECT_EQ(controller_test::digestOf(*made), sceneDigest);

    auto* global = dataCenter().getGlobalData();
    ASSERT_NE(global, nullptr);
    ASSERT_EQ(global->getSize(), 64);
    EXPECT_EQ(controller_test::digestOf(*global), globalDigest);
    controller_test::scribble(*global, 5);
    global->initialise();
    EXPECT_EQ(controller_test::digestOf(*global), globalDigest);
    EXPECT_EQ(global->getData()[0], 0x00);
    EXPECT_EQ(global->getData()[1], 0x01);
    EXPECT_EQ(global->getData()[2], 0x7F);
}

TEST_F(BostinDocument, SceneAndGlobalDumpsForTheSysExFile)
{
    auto* generator = environment().getSysExGenerator();
    ASSERT_NE(generator, nullptr);
    const auto sceneDump = generator->createSceneDataDump(dataCenter().getSceneData(2), 0);
    ASSERT_EQ(sceneDump.getSize(), 289u);
    EXPECT_EQ(juce::String::toHexString(sceneDump.getData(), 14, 0), "f04240000103007f7f0202144000");
    EXPECT_EQ(controller_test::digestOf(sceneDump), "f58ebb85456c7dcfb98bb1e11a2b71e760aeb37cd13602dfb49f336d8d3b5845");

    const auto globalDump = generator->createGlobalDataDump(dataCenter().getGlobalData(), 3);
    ASSERT_EQ(globalDump.getSize(), 85u);
    EXPECT_EQ(juce::String::toHexString(globalDump.getData(), 12, 0), "f04243000103007f4b510000");
    EXPECT_EQ(controller_test::digestOf(globalDump), "e8352ebbf8b3da5aa4ae2641bc3e8f7fa3d4bf7019c863402ce1da1f0ce14fa0");
}

TEST_F(BostinDocument, EnvironmentHoldsEveryPartAndTheSixTransfers)
{
    EXPECT_EQ(environment().getModelIndex(), 16);
    ASSERT_NE(environment().getStringTable(), nullptr);
    EXPECT_TRUE(environment().getStringTable()->isLoaded());
    EXPECT_EQ(environment().getGlobalParameterDataAccessor(), nullptr);
    ASSERT_NE(environment().getGlobalDataAccessor(), nullptr);
    EXPECT_EQ(environment().getGlobalDataAccessor()->getStringTable(), environment().getStringTable());
    EXPECT_EQ(environment().getSceneDataAccessor()->getStringTable(), environment().getStringTable());

    // The sixteen panel controls in cell order: scene, X-Y common, X and Y axes, pads 1 to 12.
    auto* gui = environment().getGuiController();
    ASSERT_NE(gui, nullptr);
    ASSERT_EQ(gui->getNumControllers(), 16);
    for (int index = 0; index < 16; ++index)
    {
        const auto* control = gui->getController(index);
        ASSERT_NE(control, nullptr);
        const int editType = index == 0 ? 1 : index == 1 ? 3 : index < 4 ? 2 : 4;
        const int group = index == 0 ? 0 : index == 1 ? 1 : index < 4 ? 2 : 3;
        const int element = index < 2 ? 0 : index < 4 ? index - 2 : index - 4;
        EXPECT_EQ(control->editType, editType) << index;
        EXPECT_EQ(control->group, group) << index;
        EXPECT_EQ(control->element, element) << index;
    }

    // All six transfers exist and none sits inside a mode check.
    auto* connections = environment().getConnectionManager();
    ASSERT_NE(connections, nullptr);
    std::unique_ptr<ConnectionCommandBase> commands[] = {
        std::unique_ptr<ConnectionCommandBase>(
            connections->createReceiveSceneDataCommand(nullptr, &environment(), 1)),
        std::unique_ptr<ConnectionCommandBase>(
            connections->createWriteSceneDataCommand(nullptr, dataCenter().getSceneData(1), 1)),
        std::unique_ptr<ConnectionCommandBase>(connections->createReceiveSceneSetCommand(nullptr, &environment())),
        std::unique_ptr<ConnectionCommandBase>(
            connections->createWriteSceneSetCommand(nullptr, dataCenter().getSceneSet())),
        std::unique_ptr<ConnectionCommandBase>(
            connections->createReceiveGlobalDataCommand(nullptr, &environment())),
        std::unique_ptr<ConnectionCommandBase>(
            connections->createWriteGlobalDataCommand(nullptr, dataCenter().getGlobalData())),
    };
    for (const auto& command : commands)
        EXPECT_NE(command, nullptr);
}
