// The Cadrel driven through the whole editor as a user drives it: choose the
// simulated Cadrel, receive its four scenes, open every kind of page from the
// panel, select a knob and another strip's fader together and edit both on
// one page, undo and redo with the edit commands, write back and compare what
// the device stored.

#include "support/EditorHostFixture.h"
#include "support/SimulatedCadrel.h"

#include "DriveTesting.h"

#include "app/ActionManager.h"
#include "editor/ParameterDisplayComponent.h"
#include "editor/ParameterDisplayComponentHolder.h"
#include "editor/TargetSelectComponent.h"
#include "editor/WheelSupportedComboBox.h"
#include "framework/GuiController.h"
#include "framework/SceneData.h"
#include "framework/SceneSet.h"
#include "gui/MainComponent.h"
#include "models/cadrel/CadrelData.h"

#include <gtest/gtest.h>

namespace
{
constexpr int cadrelIndex = 17;
constexpr int cadrelKnobCell = 10, cadrelSliderCell = 19;

class CadrelEditorDrive : public tessary_test::EditorHostFixture
{
protected:
    bool command(juce::CommandID id)
    {
        const bool done = host->getCommandManager()->invokeDirectly(id, false);
        tessary_test::pumpMessages(40);
        return done;
    }

    tessary_test::SimulatedController::Bytes sceneBytes(int scene) const
    {
        const auto* s = host->getDeviceEnvironment()->getDataCenter()->getSceneData(scene);
        return tessary_test::SimulatedController::Bytes(s->getData(), s->getData() + s->getSize());
    }

    ParameterDisplayComponent& cell(int index) { return *main()->getPanel()->getHolder()->getCell(index); }

    // A click on a cell; with Shift it adds the cell to the selection.
    void click(int index, bool shift = false)
    {
        auto& target = cell(index);
        if (!shift)
        {
            tessary_test::clickOn(target);
            return;
        }
        const juce::Point<float> at(5.0f, 5.0f);
        target.mouseUp(juce::MouseEvent(juce::Desktop::getInstance().getMainMouseSource(), at,
                                        juce::ModifierKeys(juce::ModifierKeys::shiftModifier), 0.0f, 0.0f,
                                        0.0f, 0.0f, 0.0f, &target, &target, juce::Time::getCurrentTime(), at,
                                        juce::Time::getCurrentTime(), 1, false));
        tessary_test::pumpMessages(40);
    }

    void snapshot(const juce::String& name) { tessary_test::snapshotFor(*window(), name); }
};
} // namespace

TEST_F(CadrelEditorDrive, ReceiveEditKnobAndFaderTogetherUndoRedoAndWrite)
{
    auto& device = addDevice(tessary_test::SimulatedCadrel::spec(), "Cadrel Sim");
    tessary_test::SimulatedCadrel::loadFactoryImages(device);
    // Each scene of the device a little different; strip 1's knob sends CC 21 in scene 0.
    std::vector<tessary_test::SimulatedController::Bytes> stored;
    for (int scene = 0; scene < 4; ++scene)
    {
        auto image = device.getScene(scene);
        image[0] = (std::uint8_t)('P' + scene);
        stored.push_back(image);
    }
    stored[0][16 + 6] = 21;
    for (int scene = 0; scene < 4; ++scene)
        device.setScene(scene, stored[(size_t) scene]);
    PreferencesData::getInstance()->warningBeforeWriting = false;
    tessary_test::DialogOk okPresser(*host->getMasterGuiManager());

    ASSERT_TRUE(boot());
    ASSERT_TRUE(choose(cadrelIndex));
    auto* environment = host->getDeviceEnvironment();
    ASSERT_NE(environment, nullptr);
    ASSERT_EQ(environment->getModelIndex(), cadrelIndex);
    ASSERT_EQ(main()->getPanel()->getHolder()->getNumCells(), 53);
    EXPECT_EQ(main()->getSelector()->getSelectedItemIndex(), 2);

    ASSERT_TRUE(command(ActionManager::receiveSceneSet));
    for (int scene = 0; scene < 4; ++scene)
        ASSERT_EQ(sceneBytes(scene), stored[(size_t) scene]) << scene;
    host->getUndoManager()->clearUndoHistory();

    // Every kind of control opens its page: scene, strip channel, knob, button, transport channel, transport.
    struct Opens
    {
        int cell;
        const char* name;
        std::function<bool(juce::Component*)> isPage;
    };
    const Opens opens[] = {
        {0, "common", [](auto* p) { return dynamic_cast<CadrelCommonEditComponent*>(p) != nullptr; }},
        {1, "group-common",
         [](auto* p) { return dynamic_cast<CadrelBlockCommonEditComponent*>(p) != nullptr; }},
        {cadrelKnobCell, "knob-slider",
         [](auto* p) { return dynamic_cast<CadrelKnobSliderEditComponent*>(p) != nullptr; }},
        {28, "button", [](auto* p) { return dynamic_cast<CadrelSwitchEditComponent*>(p) != nullptr; }},
        {46, "transport-common",
         [](auto* p) { return dynamic_cast<CadrelTransportCommonEditComponent*>(p) != nullptr; }},
        {47, "transport", [](auto* p) { return dynamic_cast<CadrelTransportEditComponent*>(p) != nullptr; }},
    };
    for (const auto& o : opens)
    {
        click(o.cell);
        EXPECT_TRUE(o.isPage(main()->getEditPage())) << o.name;
        snapshot(juce::String("Cadrel-page-") + o.name);
    }
    // A knob and a button together open no page.
    click(cadrelKnobCell);
    click(28, true);
    EXPECT_EQ(main()->getEditPage(), nullptr);

    // Strip 1's knob and strip 2's fader: one Knob/Slider page for both.
    click(cadrelKnobCell);
    click(cadrelSliderCell + 1, true);
    EXPECT_EQ(environment->getGuiController()->getSelection().toVector(),
              (std::vector<int>{cadrelKnobCell, cadrelSliderCell + 1}));
    auto* page = dynamic_cast<CadrelKnobSliderEditComponent*>(main()->getEditPage());
    ASSERT_NE(page, nullptr);
    auto& ccNumber = dynamic_cast<juce::Slider&>(*page->findWidget("CcNumber"));
    ASSERT_TRUE(ccNumber.isEnabled());
    ccNumber.setValue(77, juce::sendNotificationSync);
    tessary_test::pumpMessages(40);
    tessary_test::SimulatedController::Bytes edited = stored[0];
    edited[16 + 6] = 77;
    edited[16 + 23 + 2] = 77;
    EXPECT_EQ(sceneBytes(0), edited);
    EXPECT_EQ(cell(cadrelKnobCell).getDisplayStrings(), juce::StringArray({"CC#", "77"}));
    EXPECT_EQ(host->getUndoManager()->getUndoDescription(), "SetParameterByEditPage");
    snapshot("Cadrel-knob-and-fader-edited");

    ASSERT_TRUE(command(ActionManager::editUndo));
    EXPECT_EQ(sceneBytes(0), stored[0]);
    EXPECT_EQ(ccNumber.getTextFromValue(ccNumber.getValue()), ""); // 21 and 3 again
    ASSERT_TRUE(command(ActionManager::editRedo));
    EXPECT_EQ(sceneBytes(0), edited);
    EXPECT_EQ((int) ccNumber.getValue(), 77);

    ASSERT_TRUE(command(ActionManager::writeSceneSet));
    ASSERT_TRUE(tessary_test::pumpUntil([&] { return device.getScene(0) == edited; }, 10000));
    for (int scene = 1; scene < 4; ++scene)
        EXPECT_EQ(device.getScene(scene), stored[(size_t) scene]);
    EXPECT_TRUE(okPresser.statuses.isEmpty()) << okPresser.statuses.joinIntoString("; ");
}
