// The Kavrin's scene pages and global page on the model's own environment:
// what each shows, what it enables and what one user gesture writes.

#include "ControllerPageTesting.h"

#include "support/ControllerTesting.h"

#include "support/TestEditor.h"

#include "editor/ParameterSlider.h"
#include "editor/WheelSupportedComboBox.h"
#include "framework/DeviceEnvironmentFactory.h"
#include "framework/GlobalData.h"
#include "framework/GlobalParameterDataAccessor.h"
#include "midi/DeviceId.h"
#include "models/controller/NoteCcSlider.h"
#include "models/kavrin/KavrinData.h"
#include "models/kavrin/KavrinEditPages.h"
#include "models/kavrin/KavrinGlobalEditComponent.h"
#include "models/kavrin/KavrinModule.h"

#include <gtest/gtest.h>

using controller_test::enabledStates;
using controller_test::pick;
using controller_test::slide;
using controller_test::textOf;
using controller_test::widget;

namespace kavrin_pages_test
{
// The editor with a Kavrin document.
class KavrinPages : public ::testing::Test
{
protected:
    // Builds Kavrin edit pages and the global page directly on a Kavrin device environment held by
    // a test editor, then checks what each page shows and enables and which bytes one gesture
    // changes. The fixture assembles the environment, keeps the ParameterInformation objects that
    // a page's selection points to, and reads and writes scene values through the environment's
    // accessor. A test stores values with store, builds or refreshes a page so it reads them,
    // drives a widget through the shared pick and slide helpers, and checks value, raw scene or
    // global bytes, and the undo manager. In every case shown, the second field of a selected
    // ParameterInformation equals the group passed to store and value.
    KavrinPages()
    {
        DeviceId id;
        id.modelIndex = 4;
        editor.replaceDeviceEnvironment(
            std::unique_ptr<DeviceEnvironment>(DeviceEnvironmentFactory::assemble(kavrinModule, id)));
    }

    // Copies each control into owned, so the pointers in the returned selection stay valid for the
    // fixture's lifetime, even after a page built from a temporary list has outlived that list.
    juce::Array<ParameterInformation*> select(std::initializer_list<ParameterInformation> controls)
    {
        juce::Array<ParameterInformation*> selection;
        for (const auto& c : controls)
        {
            owned.push_back(std::make_unique<ParameterInformation>(c));
            selection.add(owned.back().get());
        }
        return selection;
    }

    DeviceEnvironment& environment() const { return *editor.getDeviceEnvironment(); }
    SceneData& scene() const { return *environment().getDataCenter()->getCurrentSceneData(); }
    GlobalData& global() const { return *environment().getDataCenter()->getGlobalData(); }
    int value(int group, int element, int parameter) const
    {
        // Reads one parameter of one element in the current scene through the environment's scene
        // accessor.
        return environment().getSceneDataAccessor()->getValue(&scene(), group, element, parameter);
    }
    void store(int group, int element, int parameter, int v) const
    {
        // Writes straight into the current scene; no undo step is recorded, and an open page only
        // shows the value after refresh.
        environment().getSceneDataAccessor()->setValue(&scene(), group, element, parameter, v);
    }
    juce::UndoManager& undo() const { return *editor.getUndoManager(); }

    tessary_test::TestEditor editor;
    std::vector<std::unique_ptr<ParameterInformation>> owned;
};

TEST_F(KavrinPages, PadPageEnablesByAssignTypeAndShowsNotes)
{
    KavrinTriggerPadEditComponent page(select({{3, 2, 0}}));
    auto& number = widget<NoteCcSlider>(page, "NoteCCNumber1");
    auto& chord = widget<NoteCcSlider>(page, "NoteCCNumber2");
    // The pad page is 470 wide; its first note slider shows the stored number as a note name, and
    // an empty chord slot shows "---".
    EXPECT_EQ(page.getWidth(), 470);
    EXPECT_EQ(textOf(number), "G2");
    EXPECT_EQ(textOf(chord), "---");

    const std::initializer_list<const char*> names = {"MIDIChannel", "NoteCCNumber1", "NoteCCNumber2",
                                                      "NoteCCNumber3", "NoteCCNumber4", "PadBehavior", "AssignType"};
    // Each case gives an assign type, the expected enabled state of each widget in names, and the
    // text of the first number slider.
    struct Case
    {
        int assign;
        std::vector<bool> enabled;
        const char* numberText;
    };
    // Under assign type 0 the stored 60 reads "C4", a note name; under the other types listed it
    // reads as the plain number "60". Type 3 disables everything but AssignType.
    const Case cases[] = {
        {0, {true, true, true, true, true, true, true}, "C4"},
        {1, {true, true, false, false, false, true, true}, "60"},
        {2, {true, true, false, false, false, false, true}, "60"},
        {3, {false, false, false, false, false, false, true}, "60"},
        {7, {true, true, false, false, false, false, true}, "60"},
    };
    store(2, 0, 2, 60);
    for (const auto& c : cases)
    {
        store(2, 0, 1, c.assign);
        // The page has to be refreshed after each direct store before its enabling can be checked.
        page.refresh();
        EXPECT_EQ(enabledStates(page, names), c.enabled) << c.assign;
        EXPECT_EQ(textOf(number), c.numberText) << c.assign;
    }

    // Switching the type writes only the type.
    store(2, 0, 1, 0);
    page.refresh();
    // Snapshots the whole scene so the loop below can require that only byte 33, pad 0's assign
    // type, changed.
    const auto before = juce::MemoryBlock(scene().getData(), (size_t) scene().getSize());
    pick(widget<juce::ComboBox>(page, "AssignType"), 1);
    EXPECT_EQ(value(2, 0, 1), 1);
    for (int i = 0; i < scene().getSize(); ++i)
    {
        if (i != 33)
        {
            ASSERT_EQ(scene().getData()[i], ((const std::uint8_t*) before.getData())[i]) << i;
        }
    }
    // A choice on the page is recorded as one undoable step with this description.
    EXPECT_EQ(undo().getUndoDescription(), "SetParameterByEditPage");

    // A chord note: "---" is 255, one step down is 127, one step up from 127 is 255 again.
    pick(widget<juce::ComboBox>(page, "AssignType"), 0);
    // Setting 127 stores 127, shown as "G9"; sliding to 128 stores 255, the "---" value, so the
    // slot wraps back to empty.
    slide(chord, 127);
    EXPECT_EQ(value(2, 0, 3), 127);
    EXPECT_EQ(textOf(chord), "G9");
    slide(chord, 128);
    EXPECT_EQ(value(2, 0, 3), 255);
    EXPECT_EQ(textOf(chord), "---");
}

TEST_F(KavrinPages, NoteNamesTypedIntoTheSliders)
{
    struct Case
    {
        const char* text;
        int value;
    };
    // Parsing is case-insensitive and trims spaces, so "  d2 " gives 38. "b#3" lands on C4 at 60,
    // "-" gives 128, and unreadable text such as "H3", "C" without an octave, "c#" or an empty
    // string gives 0.
    const Case cases[] = {{"c#3", 49}, {"C4", 60}, {"c-1", 0}, {"G9", 127}, {"b#3", 60}, {"H3", 0},
                          {"C", 0},    {"72", 72}, {"-", 128}, {"", 0},     {"  d2 ", 38}, {"c#", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(NoteCcSlider::noteNumberFromText(c.text), c.value) << c.text;

    KavrinTriggerPadEditComponent page(select({{3, 2, 0}}));
    auto& number = widget<NoteCcSlider>(page, "NoteCCNumber1");
    auto& chord = widget<NoteCcSlider>(page, "NoteCCNumber3");
    // Typing "-": no note for a chord note, the top of the range for the first number.
    slide(chord, chord.getValueFromText("-"));
    EXPECT_EQ(value(2, 0, 4), 255);
    slide(number, number.getValueFromText("-"));
    EXPECT_EQ(value(2, 0, 2), 127);
}

TEST_F(KavrinPages, PadsThatDisagreeShowNothingAndAreWrittenTogether)
{
    // Pad 1's assign type is set to 2 while pad 0 keeps the default, so the two selected pads
    // disagree.
    store(2, 1, 1, 2);
    KavrinTriggerPadEditComponent page(select({{3, 2, 0}, {3, 2, 1}}));
    auto& assign = widget<juce::ComboBox>(page, "AssignType");
    // With differing values, the assign chooser selects no item, index -1; NoteCCNumber2 is
    // disabled, while PadBehavior and MIDIChannel stay enabled.
    EXPECT_EQ(assign.getSelectedItemIndex(), -1);
    EXPECT_EQ(enabledStates(page, {"NoteCCNumber2", "PadBehavior", "MIDIChannel"}),
              (std::vector<bool>{false, true, true}));
    // A single pick writes the type to both pads, and a single undo takes both back: pad 1 returns
    // to 2 and pad 0 stays at its earlier 0.
    pick(assign, 0);
    EXPECT_EQ(value(2, 0, 1), 0);
    EXPECT_EQ(value(2, 1, 1), 0);
    ASSERT_TRUE(undo().undo());
    EXPECT_EQ(value(2, 1, 1), 2);
    EXPECT_EQ(value(2, 0, 1), 0) << "one step for both pads";
}

TEST_F(KavrinPages, EnablingOfTheOtherPages)
{
    struct Case
    {
        const char* name;
        // Each case builds its page through a factory that captures the fixture by reference, so
        // select can store the controls in owned.
        std::function<std::unique_ptr<ControllerEditPage>()> make;
        int group, parameter, value;
        std::vector<const char*> widgets;
        std::vector<bool> enabled;
    };
    const std::vector<Case> cases = {
        {"knob enabled", [&] { return std::make_unique<KavrinKnobSliderEditComponent>(select({{5, 4, 0}})); }, 4,
         1, 0, {"MIDIChannel", "CCNumber", "LeftValue", "Transpose", "AssignType"}, {true, true, true, true, true}},
        {"knob disabled", [&] { return std::make_unique<KavrinKnobSliderEditComponent>(select({{5, 4, 0}})); }, 4,
         1, 1, {"MIDIChannel", "CCNumber", "LeftValue", "Transpose", "AssignType"}, {false, false, false, false, true}},
        {"default touch pad",
         [&] { return std::make_unique<KavrinTouchPadMIDIEditComponent>(select({{6, 5, 0}})); }, 5, 1, 1,
         {"TouchCCNumber", "TouchOffValue", "XCCNumber", "YUpperValue", "MIDIChannel"},
         {false, false, true, true, true}},
        {"touch of an unknown type",
         [&] { return std::make_unique<KavrinTouchPadMIDIEditComponent>(select({{6, 5, 0}})); }, 5, 1, 2,
         {"TouchCCNumber", "MIDIChannel"}, {true, true}},
        {"X axis of an unknown type",
         [&] { return std::make_unique<KavrinTouchPadMIDIEditComponent>(select({{6, 5, 0}})); }, 5, 5, 2,
         {"XCCNumber", "XLeftValue", "XRightValue", "XAssignType"}, {false, false, false, true}},
        {"pitch/mod off",
         [&] { return std::make_unique<KavrinTouchPadPitchModEditComponent>(select({{7, 6, 0}})); }, 6, 0, 1,
         {"CCNumber", "LowerValue", "UpperValue", "ModEnable"}, {false, false, false, true}},
        {"touch scale off",
         [&] { return std::make_unique<KavrinTouchPadTouchScaleEditComponent>(select({{8, 7, 0}})); }, 7, 1, 1,
         {"YAxisCCNumber", "YAxisUpperValue", "MIDIChannel"}, {false, false, true}},
        {"button unassigned",
         [&] { return std::make_unique<KavrinButtonEditComponent>(select({{9, 8, 0}})); }, 8, 1, 2,
         {"MIDIChannel", "CCNumber", "OffValue", "OnValue", "ButtonBehavior", "AssignType"},
         {false, false, false, false, false, true}},
        {"button on notes",
         [&] { return std::make_unique<KavrinButtonEditComponent>(select({{9, 8, 0}})); }, 8, 1, 1,
         {"MIDIChannel", "OffValue", "ButtonBehavior"}, {true, true, true}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Each case starts from a freshly constructed Kavrin scene, so a store from an earlier
        // case cannot change the states checked here.
        KavrinSceneData fresh;
        scene().copyFrom(fresh);
        // Only parameter c.parameter of element 0 in c.group is changed before the page is built,
        // so the page reads it during construction.
        store(c.group, 0, c.parameter, c.value);
        auto page = c.make();
        std::vector<bool> states;
        for (const auto* name : c.widgets)
            states.push_back(page->findWidget(name)->isEnabled());
        EXPECT_EQ(states, c.enabled);
    }

    // All three touch-pad parts unassigned: nothing sends on the channel.
    KavrinTouchPadMIDIEditComponent touch(select({{6, 5, 0}}));
    // Two picks on the X and Y chooser make two undo steps; one undo restores Y's earlier type,
    // and the channel becomes enabled again once the page is refreshed.
    pick(widget<juce::ComboBox>(touch, "XAssignType"), 1);
    pick(widget<juce::ComboBox>(touch, "YAssignType"), 1);
    EXPECT_FALSE(touch.findWidget("MIDIChannel")->isEnabled());
    ASSERT_TRUE(undo().undo());
    touch.refresh();
    EXPECT_TRUE(touch.findWidget("MIDIChannel")->isEnabled());
}

TEST_F(KavrinPages, ChannelPagesAndTheButtonDefaults)
{
    KavrinKeyboardEditComponent keyboard(select({{2, 1, 0}}));
    auto& channel = widget<juce::ComboBox>(keyboard, "MIDIChannel");
    // The default channel value shows as "Global"; picking item 2 stores 2 in group 1's parameter
    // 0 as an undoable edit-page step.
    EXPECT_EQ(channel.getText(), "Global");
    pick(channel, 2);
    EXPECT_EQ(value(1, 0, 0), 2);
    EXPECT_EQ(undo().getUndoDescription(), "SetParameterByEditPage");
    // 17 matches no item, so after a refresh the chooser shows no selection rather than a wrong
    // channel.
    store(1, 0, 0, 17);
    keyboard.refresh();
    EXPECT_EQ(channel.getSelectedItemIndex(), -1);

    // A new button page on default data shows control change on CC 64, an on value of 127 and
    // momentary behavior.
    KavrinButtonEditComponent button(select({{9, 8, 0}}));
    EXPECT_EQ(widget<juce::ComboBox>(button, "MIDIChannel").getText(), "Global");
    EXPECT_EQ(widget<juce::ComboBox>(button, "AssignType").getText(), "Control Change");
    EXPECT_EQ((int) widget<juce::Slider>(button, "CCNumber").getValue(), 64);
    EXPECT_EQ((int) widget<juce::Slider>(button, "OnValue").getValue(), 127);
    EXPECT_EQ(widget<juce::ComboBox>(button, "ButtonBehavior").getText(), "Momentary");
    pick(widget<juce::ComboBox>(button, "ButtonBehavior"), 1);
    // Button 0's behavior is stored at scene byte 205, and the change marks the scene modified.
    EXPECT_EQ(scene().getData()[205], 1);
    EXPECT_TRUE(environment().getDataCenter()->isSceneModified());
}

TEST_F(KavrinPages, SceneNameFieldShowsWhatWasStored)
{
    // The name is set through the accessor before the page exists, so the field shows it on
    // construction.
    environment().getSceneDataAccessor()->setSceneName(&scene(), "Bass");
    KavrinCommonEditComponent page(select({{1, 0, 0}}));
    auto* field = dynamic_cast<juce::TextEditor*>(page.findWidget("SceneName"));
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->getText(), "Bass");

    struct Case
    {
        const char* typed;
        const char* shown;
    };
    // Trailing spaces are dropped and text is cut to 11 characters, so "ABCDEFGHIJKL" is stored
    // and shown as "ABCDEFGHIJK"; an empty name is allowed.
    const Case cases[] = {{"Bass2", "Bass2"}, {"Bass2 ", "Bass2"}, {"ABCDEFGHIJKL", "ABCDEFGHIJK"}, {"", ""}};
    for (const auto& c : cases)
    {
        // Each notified change records a SetSceneName step; after the pump the field shows the
        // stored form, not what was typed.
        field->setText(c.typed, true);
        tessary_test::pumpMessages(40);
        EXPECT_EQ(undo().getUndoDescription(), "SetSceneName");
        EXPECT_EQ(field->getText(), c.shown) << c.typed;
        EXPECT_EQ(environment().getSceneDataAccessor()->getSceneName(&scene()), c.shown);
    }
    // Outside 7-bit ASCII: a step that stores nothing, and the field goes back.
    field->setText(juce::String::fromUTF8("\xc3\xa9t\xc3\xa9"), true);
    tessary_test::pumpMessages(40);
    // The field goes back to the last stored name, the empty one from the loop above, yet the
    // scene still counts as modified.
    EXPECT_EQ(field->getText(), "");
    EXPECT_TRUE(environment().getDataCenter()->isSceneModified());
}

TEST_F(KavrinPages, GlobalPageTabsAndWrites)
{
    // Without the calibration flag the page has three tabs and is 600 wide; with true a fourth,
    // "Calibration", is added.
    KavrinGlobalEditComponent plain;
    EXPECT_EQ(plain.getTabs().getNumTabs(), 3);
    EXPECT_EQ(plain.getTabs().getTabNames(), (juce::StringArray{"Common", "Controller", "Power Management"}));
    EXPECT_EQ(plain.getWidth(), 600);

    KavrinGlobalEditComponent withCalibration(true);
    EXPECT_EQ(withCalibration.getTabs().getNumTabs(), 4);
    EXPECT_EQ(withCalibration.getTabs().getTabNames()[3], "Calibration");
    // Ctrl alone is not the calibration gesture; Ctrl, Alt and Shift held together are.
    EXPECT_FALSE(KavrinGlobalEditComponent::isCalibrationGesture(juce::ModifierKeys::ctrlModifier));
    EXPECT_TRUE(KavrinGlobalEditComponent::isCalibrationGesture(
        juce::ModifierKeys(juce::ModifierKeys::ctrlModifier | juce::ModifierKeys::altModifier |
                           juce::ModifierKeys::shiftModifier)));

    auto* common = dynamic_cast<ControllerGlobalTab*>(plain.getTabs().getTabContentComponent(0));
    auto* controller = dynamic_cast<ControllerGlobalTab*>(plain.getTabs().getTabContentComponent(1));
    auto* power = dynamic_cast<ControllerGlobalTab*>(plain.getTabs().getTabContentComponent(2));
    ASSERT_NE(common, nullptr);
    ASSERT_NE(controller, nullptr);
    ASSERT_NE(power, nullptr);
    auto& bytes = global();

    // Tempo: two bytes, low first.
    auto& tempo = *dynamic_cast<juce::Slider*>(common->findWidget("Tempo"));
    EXPECT_DOUBLE_EQ(tempo.getValue(), 120.0);
    const struct
    {
        double bpm;
        int low, high;
    } tempos[] = {{120.0, 0xB0, 0x04}, {20.0, 0xC8, 0x00}, {300.0, 0xB8, 0x0B}, {150.3, 0xDF, 0x05}};
    for (const auto& t : tempos)
    {
        slide(tempo, t.bpm);
        EXPECT_EQ(bytes.getData()[57], t.low) << t.bpm;
        EXPECT_EQ(bytes.getData()[58], t.high) << t.bpm;
    }
    EXPECT_TRUE(environment().getDataCenter()->isGlobalModified());
    // Global edits from the sliders mark the global data modified but put nothing on the undo
    // stack.
    EXPECT_FALSE(undo().canUndo()) << "global values are written directly";

    // Stored values outside a chooser's items leave it empty.
    bytes.getData()[56] = 3;
    common->refresh();
    EXPECT_EQ(dynamic_cast<juce::ComboBox*>(common->findWidget("ClockSource"))->getSelectedItemIndex(), -1);

    // The device name: one undoable step per change of the text.
    auto* name = dynamic_cast<juce::TextEditor*>(common->findWidget("DeviceName"));
    ASSERT_NE(name, nullptr);
    // With the default global data the name reads "Kavrin".
    EXPECT_EQ(name->getText(), "Kavrin");
    name->setText("A", true);
    tessary_test::pumpMessages(40);
    // "AB " is stored trimmed to "AB"; each notified change of the text becomes its own
    // SetDeviceName step.
    name->setText("AB ", true);
    tessary_test::pumpMessages(40);
    EXPECT_EQ(undo().getUndoDescription(), "SetDeviceName");
    EXPECT_EQ(name->getText(), "AB");
    ASSERT_TRUE(undo().undo());
    tessary_test::pumpMessages(40);
    EXPECT_EQ(name->getText(), "A");
    // The second undo gives back the original bytes: "Kavrin" from offset 8, with byte 14 zero
    // again.
    ASSERT_TRUE(undo().undo());
    EXPECT_EQ(juce::String((const char*) bytes.getData() + 8, 6), "Kavrin");
    EXPECT_EQ(bytes.getData()[14], 0) << "the zero padding comes back";

    // Controller tab: the constant velocity follows its curve; sensitivity and octaves are offset.
    auto& keyCurve = *dynamic_cast<juce::ComboBox*>(controller->findWidget("KeyVelocityCurve"));
    // The key constant-velocity value is disabled until key curve item 5 is picked; that stores 5
    // at byte 48 and enables only the key value, not the pad one.
    EXPECT_FALSE(controller->findWidget("KeyConstVelocityValue")->isEnabled());
    pick(keyCurve, 5);
    EXPECT_EQ(bytes.getData()[48], 5);
    EXPECT_TRUE(controller->findWidget("KeyConstVelocityValue")->isEnabled());
    EXPECT_FALSE(controller->findWidget("PadConstVelocityValue")->isEnabled());
    auto& sensitivity = *dynamic_cast<juce::Slider*>(controller->findWidget("padSensitivity"));
    EXPECT_EQ((int) sensitivity.getValue(), 1);
    // Sensitivity is shown one above what is stored, so 3 on the slider writes 2 to byte 52.
    slide(sensitivity, 3);
    EXPECT_EQ(bytes.getData()[52], 2);
    // Octave offsets are stored around 64: -2 writes 62 at byte 40, and +2 writes 66 at byte 41.
    slide(*dynamic_cast<juce::Slider*>(controller->findWidget("Chord Pad Octave Offset")), -2);
    EXPECT_EQ(bytes.getData()[40], 62);
    slide(*dynamic_cast<juce::Slider*>(controller->findWidget("Easy Scale Octave Offset")), 2);
    EXPECT_EQ(bytes.getData()[41], 66);

    // Power tab: brightness shown plus one; the USB power-off byte is left alone.
    auto& brightness = *dynamic_cast<juce::Slider*>(power->findWidget("USBLEDBrightness"));
    EXPECT_EQ((int) brightness.getValue(), 3);
    // Brightness is shown one above the stored value, so the default reads 3 and 1 on the slider
    // writes 0 to byte 74.
    slide(brightness, 1);
    EXPECT_EQ(bytes.getData()[74], 0);
    // Picking item 4 stores 4 at byte 80; byte 72 stays 0, as the test expects the USB power-off
    // byte to be left alone.
    pick(*dynamic_cast<juce::ComboBox*>(power->findWidget("BatteryAutoPowerSave")), 4);
    EXPECT_EQ(bytes.getData()[80], 4);
    EXPECT_EQ(bytes.getData()[72], 0);
}
} // namespace kavrin_pages_test
