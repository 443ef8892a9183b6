// Copy and paste of a keyboard controller's own controls gives back every
// stored bit, also values outside the rows' ranges (the arpeggiator tempo's
// two full bytes, swing, channels beyond 16).

#include "support/KeyboardModels.h"

#include "base/Clipboard.h"
#include "framework/DataCenter.h"
#include "framework/DeviceEnvironment.h"
#include "framework/DeviceEnvironmentFactory.h"
#include "framework/GuiController.h"
#include "framework/ParameterBlockData.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

using namespace keyboard_test;
using tessary_editor::platform::Clipboard;
using tessary_editor::platform::InProcessClipboard;

namespace
{
// Each test installs its own in-process clipboard as the process-wide instance. TearDown clears it
// again, so no later test is left with a pointer to this destroyed member.
class KeyboardClipboard : public ::testing::TestWithParam<KeyboardModel>
{
protected:
    void SetUp() override { Clipboard::setInstance(&desktop); }
    void TearDown() override { Clipboard::setInstance(nullptr); }

    InProcessClipboard desktop;
};

// For each controller the GUI controller lists, this collects the values of its block in parameter
// order. It gives a snapshot that can be compared across a copy and a paste.
std::vector<std::vector<int>> blocksOf(DeviceEnvironment& environment, const SceneData* scene)
{
    std::vector<std::vector<int>> blocks;
    auto* gui = environment.getGuiController();
    for (int i = 0; i < gui->getNumControllers(); ++i)
    {
        std::vector<int> values;
        for (const auto& pair :
             environment.getSceneDataAccessor()->getBlock(scene, gui->getController(i)).pairs)
            values.push_back(pair.value);
        blocks.push_back(values);
    }
    return blocks;
}

TEST_P(KeyboardClipboard, PastedControlsKeepEveryStoredBit)
{
    // The factory's environment: the model's own GUI controller lists its controls.
    HostWithEnvironment host(GetParam(), 1);
    auto& environment = host.environment();
    ASSERT_NE(environment.getGuiController(), nullptr);
    auto* scene = environment.getDataCenter()->getCurrentSceneData();
    ASSERT_NE(scene, nullptr);

    // The generator is seeded with the model index, so each model gets a repeatable scribble that
    // still covers values outside the rows' ranges.
    juce::Random random(GetParam().modelIndex);
    for (int i = 0; i < scene->getSize(); ++i)
        scene->getData()[i] = (std::uint8_t) random.nextInt(256);
    const auto copied = blocksOf(environment, scene);

    auto& selection = environment.getGuiController()->getSelection();
    for (int i = 0; i < environment.getGuiController()->getNumControllers(); ++i)
        selection.insert(i);
    // copyParameters works on the selection, so every controller is selected before the copy.
    environment.copyParameters();

    scene->initialise();
    // After the reset the snapshot must differ, otherwise the paste would have nothing to restore
    // and the final check would prove nothing.
    ASSERT_NE(blocksOf(environment, scene), copied);
    environment.pasteParameters();
    EXPECT_EQ(blocksOf(environment, scene), copied);
}

std::string modelName(const ::testing::TestParamInfo<KeyboardModel>& model)
{
    return model.param.name;
}

INSTANTIATE_TEST_SUITE_P(Models, KeyboardClipboard, ::testing::ValuesIn(allKeyboardModels()), modelName);
} // namespace
