/*
 * Checks that createDeviceEnvironment and DeviceEnvironmentFactory agree on every model index.
 * Indexes outside the table give null and are unavailable, and indexes 0 to 2 give an environment
 * that holds only the device id. Each controller model listed in shapes either builds with the
 * expected scene count, image sizes, global data and panel controllers, or is refused with a
 * message naming the model. deviceOf gives every test the same fully filled DeviceId, so fields
 * copied into an environment can be compared against a fresh call. The last test changes a byte in
 * one environment's first scene to show that two environments of one model share no scene image.
 */
#include "framework/DeviceEnvironmentFactory.h"

#include "base/StringTable.h"
#include "framework/DataCenter.h"
#include "framework/DeviceEnvironment.h"
#include "framework/GlobalData.h"
#include "framework/GuiController.h"
#include "framework/SceneData.h"
#include "framework/SceneSet.h"
#include "midi/DeviceId.h"

#include "support/ScopedStringTable.h"

#include <gtest/gtest.h>

namespace
{
// Sets every field to a non-default value, so a field the factory drops or resets shows up in the
// comparisons. Two calls with one index give equal ids.
DeviceId deviceOf(int modelIndex)
{
    DeviceId id;
    id.modelIndex = modelIndex;
    id.online = true;
    id.inputName = "In";
    id.outputName = "Out";
    id.inputIndex = 2;
    id.outputIndex = 3;
    id.majorVersion = 1;
    id.minorVersion = 7;
    id.memberId = 5;
    return id;
}

// One expected model layout. sceneSize and globalSize are the byte sizes of each scene image and
// of the global image.
struct ModelShape
{
    int index;
    const char* name;
    // The scene set must hold exactly this many scenes. It is asserted before any scene is read,
    // so an index past the set is never used.
    int scenes;
    int sceneSize;
    int globalSize; // 0: none
};

// clang-format off
const ModelShape shapes[] = {
    { 3, "Pelvoy", 16, 500, 3667 }, { 4, "Kavrin", 8, 240, 128 }, { 5, "Lomadi", 5, 560, 128 },
    { 6, "Mivoss", 1, 256, 0 },     { 7, "Nembra", 1, 256, 0 },    { 8, "Ivrane", 16, 640, 88 },
    { 9, "Jelbor", 16, 640, 104 },  { 10, "Elvint", 1, 64, 0 },    { 11, "Fasko", 4, 97, 47 },
    { 12, "Galden", 1, 339, 0 },    { 13, "Hestra", 1, 256, 0 },   { 14, "Dovra", 1, 256, 0 },
    { 15, "Ambrel", 1, 256, 0 },    { 16, "Bostin", 4, 240, 64 },  { 17, "Cadrel", 4, 256, 0 },
};
// clang-format on
} // namespace

TEST(DeviceEnvironmentFactory, NoEnvironmentOutsideTheModelTable)
{
    // -1 and 18 lie just outside the indexes this suite builds (0 to 17), and 1000 lies far
    // outside. Each must give null and be reported unavailable.
    for (int index : {-1, 18, 1000})
    {
        // The index is streamed into the failure text so that the failing value is named.
        EXPECT_EQ(createDeviceEnvironment(deviceOf(index)), nullptr) << index;
        EXPECT_FALSE(DeviceEnvironmentFactory::isModelAvailable(index));
    }
}

TEST(DeviceEnvironmentFactory, ModulesGetAnEmptyEnvironmentCarryingTheDevice)
{
    // Indexes 0 to 2 are modules. An environment is built for them, but every part accessor
    // returns null.
    for (int index : {0, 1, 2})
    {
        SCOPED_TRACE(index);
        std::unique_ptr<DeviceEnvironment> environment(createDeviceEnvironment(deviceOf(index)));
        ASSERT_NE(environment, nullptr);
        EXPECT_TRUE(DeviceEnvironmentFactory::isModelAvailable(index));
        EXPECT_EQ(environment->getDataCenter(), nullptr);
        EXPECT_EQ(environment->getSceneDataAccessor(), nullptr);
        EXPECT_EQ(environment->getGlobalParameterDataAccessor(), nullptr);
        EXPECT_EQ(environment->getFileAccessor(), nullptr);
        EXPECT_EQ(environment->getGuiController(), nullptr);
        EXPECT_EQ(environment->getConnectionManager(), nullptr);
        EXPECT_EQ(environment->getStringTable(), nullptr);
        EXPECT_EQ(environment->getSysExGenerator(), nullptr);
        // Only these fields are compared. online, the port indexes and majorVersion are not
        // checked here.
        const auto id = environment->getDeviceId();
        const auto expected = deviceOf(index);
        EXPECT_EQ(id.modelIndex, expected.modelIndex);
        EXPECT_EQ(id.inputName, expected.inputName);
        EXPECT_EQ(id.outputName, expected.outputName);
        EXPECT_EQ(id.memberId, expected.memberId);
        EXPECT_EQ(id.minorVersion, expected.minorVersion);
    }
}

// Every controller model either builds whole, with the shape the device
// stores and its panel list, or is refused with a message naming it.
TEST(DeviceEnvironmentFactory, ControllerModelsAreWholeOrRefused)
{
    // Stays in scope for the whole loop, so every model is built and every refusal message is read
    // while it lives.
    const tessary_test::ScopedStringTable texts;
    for (const auto& shape : shapes)
    {
        SCOPED_TRACE(shape.name);
        std::unique_ptr<DeviceEnvironment> environment(createDeviceEnvironment(deviceOf(shape.index)));
        // Availability picks the branch. A refused model passes the test as long as nothing was
        // built and its refusal message contains the model's name.
        if (!DeviceEnvironmentFactory::isModelAvailable(shape.index))
        {
            EXPECT_EQ(environment, nullptr);
            EXPECT_TRUE(DeviceEnvironmentFactory::getRefusalMessage(shape.index).contains(shape.name));
            continue;
        }
        ASSERT_NE(environment, nullptr);
        // An available model must have an empty refusal message, so availability and message
        // cannot disagree.
        EXPECT_TRUE(DeviceEnvironmentFactory::getRefusalMessage(shape.index).isEmpty());
        EXPECT_EQ(environment->getModelIndex(), shape.index);

        auto* dataCenter = environment->getDataCenter();
        ASSERT_NE(dataCenter, nullptr);
        // A new environment starts on scene 0, unmodified and with no file path.
        EXPECT_EQ(dataCenter->getCurrentScene(), 0);
        EXPECT_FALSE(dataCenter->isSceneModified());
        EXPECT_FALSE(dataCenter->isGlobalModified());
        EXPECT_TRUE(dataCenter->getFilePath().isEmpty());
        ASSERT_NE(dataCenter->getSceneSet(), nullptr);
        ASSERT_EQ(dataCenter->getSceneSet()->getNumScenes(), shape.scenes);
        for (int s = 0; s < shape.scenes; ++s)
            EXPECT_EQ(dataCenter->getSceneSet()->getScene(s)->getSize(), shape.sceneSize);
        // A globalSize of 0 in the table means the model keeps no global data, so both the global
        // image and its accessor must be null.
        if (shape.globalSize > 0)
        {
            ASSERT_NE(dataCenter->getGlobalData(), nullptr);
            EXPECT_EQ(dataCenter->getGlobalData()->getSize(), shape.globalSize);
        }
        else
        {
            EXPECT_EQ(dataCenter->getGlobalData(), nullptr);
            EXPECT_EQ(environment->getGlobalParameterDataAccessor(), nullptr);
        }

        EXPECT_NE(environment->getSceneDataAccessor(), nullptr);
        EXPECT_NE(environment->getFileAccessor(), nullptr);
        EXPECT_NE(environment->getConnectionManager(), nullptr);
        EXPECT_NE(environment->getSysExGenerator(), nullptr);
        ASSERT_NE(environment->getStringTable(), nullptr);

        auto* controller = environment->getGuiController();
        ASSERT_NE(controller, nullptr);
        EXPECT_EQ(controller->getStringTable(), environment->getStringTable());
        // position runs across all runs, so controllers are expected in run order, each run adding
        // lastElement - firstElement + 1 entries. For example, runs over elements 0..3 and 0..1
        // fill positions 0 to 5.
        int position = 0;
        for (const auto& run : DeviceEnvironmentFactory::getPanelControllers(shape.index))
            for (int element = run.firstElement; element <= run.lastElement; ++element, ++position)
            {
                auto* control = controller->getController(position);
                ASSERT_NE(control, nullptr);
                EXPECT_EQ(*control, ParameterInformation(run.editType, run.group, element));
            }
        // Comparing the total with countPanelControllers also catches extra controllers past the
        // last run.
        EXPECT_EQ(controller->getNumControllers(),
                  DeviceEnvironmentFactory::countPanelControllers(shape.index));
        // No controller is selected in a new environment.
        EXPECT_EQ(controller->getSelection().size(), 0);
    }
}

TEST(DeviceEnvironmentFactory, EachEnvironmentHasItsOwnObjects)
{
    for (const auto& shape : shapes)
    {
        if (!DeviceEnvironmentFactory::isModelAvailable(shape.index))
            continue;
        SCOPED_TRACE(shape.name);
        std::unique_ptr<DeviceEnvironment> first(createDeviceEnvironment(deviceOf(shape.index)));
        std::unique_ptr<DeviceEnvironment> second(createDeviceEnvironment(deviceOf(shape.index)));
        ASSERT_NE(first, nullptr);
        ASSERT_NE(second, nullptr);
        auto* scene = first->getDataCenter()->getSceneSet()->getScene(0);
        // XOR with 0x55 always changes the byte. If both environments shared one image, the second
        // would read the new value and the check would fail.
        scene->getData()[0] = (std::uint8_t)(scene->getData()[0] ^ 0x55);
        EXPECT_NE(scene->getData()[0], second->getDataCenter()->getSceneSet()->getScene(0)->getData()[0]);
    }
}
