// The Cadrel's pages on a real environment of the model: layouts and enable
// rules as tables, edits as one undo step over the selected controls, what a
// selection that disagrees shows, and the scene name.

#include "ControllerPageTesting.h"

#include "support/ControllerTesting.h"

#include "editor/ParameterSlider.h"
#include "editor/WheelSupportedComboBox.h"
#include "framework/GuiController.h"
#include "models/cadrel/CadrelData.h"
#include "models/cadrel/CadrelModule.h"
#include "models/controller/NoteCcSlider.h"

#include <gtest/gtest.h>

// Named, since unity builds join the page tests of several models.
namespace cadrel_test
{
using controller_test::pick;
using controller_test::slide;
using controller_test::widget;

enum Group
{
    cadrelCommon,
    cadrelStripChannel,
    cadrelKnob,
    cadrelSlider,
    cadrelButton1,
    cadrelButton2,
    cadrelTransportChannel,
    cadrelTransport
};
// Edit types of the groups above.
constexpr int editTypeOf[] = {1, 2, 3, 3, 4, 4, 5, 6};

// Bench over one environment of the Cadrel model. It builds selections by group and element, and
// it reads or writes the current scene two ways: through the accessor as parameters (value, store)
// or as raw bytes (byte), so tests can check both the parameter view and the stored layout.
class CadrelBench : public controller_test::ControlSelections
{
public:
    // Concatenates one selection per pair, in the order given, each from the triple of edit type
    // (looked up in editTypeOf), group and element. For example, {{cadrelKnob, 0}, {cadrelSlider,
    // 4}} selects both with edit type 3, which is what lets one knob/slider page hold them.
    juce::Array<ParameterInformation*> controls(std::initializer_list<std::pair<int, int>> groupAndElement)
    {
        juce::Array<ParameterInformation*> selection;
        for (auto [group, element] : groupAndElement)
            selection.addArray(select({{editTypeOf[group], group, element}}));
        return selection;
    }

    DeviceEnvironment& environment() const { return host.environment(); }
    // Reads and writes go to whichever scene is current at call time, so a test that changes the
    // current scene also changes what value, store and byte touch.
    SceneData& scene() const { return *environment().getDataCenter()->getCurrentSceneData(); }
    SceneDataAccessor& accessor() const { return *environment().getSceneDataAccessor(); }
    int value(int group, int element, int parameter) const
    {
        return accessor().getValue(&scene(), group, element, parameter);
    }
    // Writes through the accessor outside any page, and the tests rely on it to set up state
    // without leaving an undo step behind.
    void store(int group, int element, int parameter, int v) const
    {
        accessor().setValue(&scene(), group, element, parameter, v);
    }
    // Raw byte of the current scene image, independent of the accessor's parameter mapping; pair
    // it with stripByte or transportByte.
    int byte(int index) const { return scene().getData()[index]; }
    juce::UndoManager& undo() const { return host.undoManager(); }

    // Initialised in place, and every accessor above reaches the environment through it.
    controller_test::HostWithEnvironment host{cadrelModule, 0};
};

// Names of the enabled direct children in child order, so a comparison against a rule table also
// checks the order of the widgets.
std::vector<std::string> enabledNames(const juce::Component& page)
{
    std::vector<std::string> names;
    for (auto* child : page.getChildren())
        if (child->isEnabled())
            names.push_back(child->getName().toStdString());
    return names;
}

// The text the slider would display for its current value; an empty string is how pages show
// controls that disagree.
juce::String shownText(juce::Slider& slider)
{
    return slider.getTextFromValue(slider.getValue());
}

// Byte index of a strip parameter, with strips of 23 bytes each from byte 16. Offsets used in
// these tests: 0 channel, 1 to 4 fader, 5 to 8 knob, 9 to 15 first button, 16 to 22 second button.
// For example, stripByte(4, 2) = 16 + 92 + 2 = 110, the fader CC number of strip 5.
constexpr int stripByte(int strip, int offset)
{
    return 16 + 23 * strip + offset;
}
// Byte index of a transport button parameter, five bytes per button from byte 225, just after the
// transport channel at 224. Offsets: 0 assign type, 1 CC number, 2 MMC command, 3 MMC device ID, 4
// switch type. For example, transportByte(5, 3) = 225 + 25 + 3 = 253.
constexpr int transportByte(int button, int offset)
{
    return 225 + 5 * button + offset;
}
} // namespace cadrel_test

TEST(CadrelPages, EachEditTypeOpensItsPageAsItsTableLaysItOut)
{
    using namespace cadrel_test;
    CadrelBench bench;
    // A controller of its own, built from the environment's string table, serves as the page
    // factory keyed by edit type.
    CadrelGuiController controller(bench.environment().getStringTable());
    struct Widget
    {
        const char* name;
        juce::Rectangle<int> bounds;
    };
    struct PageCase
    {
        int editType;
        int group;
        int width, height;
        std::vector<Widget> widgets; // in child order
    };
    const PageCase cases[] = {
        {1, cadrelCommon, 400, 200, {{"SceneName", {168, 24, 150, 24}}, {"MidiChannel", {168, 64, 96, 24}}}},
        {2, cadrelStripChannel, 400, 200, {{"MidiChannel", {128, 24, 96, 24}}}},
        {3,
         cadrelKnob,
         470,
         160,
         {{"Enable", {152, 16, 96, 24}},
          {"CcNumber", {152, 56, 96, 24}},
          {"UpperValue", {152, 88, 96, 24}},
          {"LowerValue", {152, 120, 96, 24}}}},
        {4,
         cadrelButton1,
         470,
         160,
         {{"AssignType", {128, 16, 128, 24}},
          {"Number", {128, 48, 96, 24}},
          {"OnValue", {128, 80, 96, 24}},
          {"OffValue", {128, 112, 96, 24}},
          {"SwitchType", {344, 48, 112, 24}},
          {"AttackTime", {345, 81, 96, 24}},
          {"ReleaseTime", {345, 113, 96, 24}}}},
        {5, cadrelTransportChannel, 400, 200, {{"MidiChannel", {128, 24, 96, 24}}}},
        {6,
         cadrelTransport,
         470,
         160,
         {{"AssignType", {128, 16, 128, 24}},
          {"ccNumber", {128, 48, 96, 24}},
          {"MMCDeviceID", {128, 80, 96, 24}},
          {"SwitchType", {344, 48, 112, 24}},
          {"MMCCommand", {344, 80, 112, 24}}}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.editType);
        // Each page is built for element 0 of its group, and the unique_ptr takes ownership of the
        // raw pointer returned.
        std::unique_ptr<juce::Component> page(
            controller.createEditComponent(c.editType, bench.controls({{c.group, 0}})));
        ASSERT_NE(page, nullptr);
        // Called directly, so the checked bounds come from the page's own layout pass.
        page->resized();
        EXPECT_EQ(page->getWidth(), c.width);
        EXPECT_EQ(page->getHeight(), c.height);
        // Equal counts mean the page has no child beyond the listed widgets, hidden ones included.
        ASSERT_EQ(page->getNumChildComponents(), (int) c.widgets.size());
        for (size_t i = 0; i < c.widgets.size(); ++i)
        {
            auto* child = page->getChildComponent((int) i);
            EXPECT_EQ(child->getName(), c.widgets[i].name) << i;
            EXPECT_EQ(child->getBounds(), c.widgets[i].bounds) << c.widgets[i].name;
            EXPECT_TRUE(child->isVisible());
        }
    }
    // Edit types outside 1 to 6 make no page, whatever the selection.
    for (int editType : {0, 7, -1})
        EXPECT_EQ(std::unique_ptr<juce::Component>(
                      controller.createEditComponent(editType, bench.controls({{0, 0}}))),
                  nullptr)
            << editType;

    // The channel boxes: the scene's never offers "Scene", the strips' and the transport's do.
    CadrelCommonEditComponent common(bench.controls({{cadrelCommon, 0}}));
    // Sixteen items, the channels only. The transport channel box has a seventeenth item, "Scene",
    // with ID 17, which the channel test shows stores 16.
    EXPECT_EQ(widget<juce::ComboBox>(common, "MidiChannel").getNumItems(), 16);
    CadrelTransportCommonEditComponent transportChannel(bench.controls({{cadrelTransportChannel, 0}}));
    auto& channel = widget<juce::ComboBox>(transportChannel, "MidiChannel");
    ASSERT_EQ(channel.getNumItems(), 17);
    EXPECT_EQ(channel.getItemText(16), "Scene");
    EXPECT_EQ(channel.getItemId(16), 17);
    CadrelTransportEditComponent transport(bench.controls({{cadrelTransport, 0}}));
    auto& command = widget<juce::ComboBox>(transport, "MMCCommand");
    ASSERT_EQ(command.getNumItems(), 13);
    EXPECT_EQ(command.getItemText(2), "Deffered Play");
    EXPECT_EQ(command.getItemText(12), "MMC Reset");
}

TEST(CadrelPages, EnableRulesFollowTheAssignments)
{
    using namespace cadrel_test;
    CadrelBench bench;
    struct Rule
    {
        const char* what;
        std::function<void()> store;
        std::function<std::unique_ptr<ControllerEditPage>()> make;
        std::vector<std::string> enabled;
    };
    // A fresh page is made for each rule after its store, so what it enables reflects that rule's
    // values.
    const auto knobAndSlider = [&]
    {
        return std::make_unique<CadrelKnobSliderEditComponent>(
            bench.controls({{cadrelKnob, 0}, {cadrelSlider, 4}}));
    };
    const auto button = [&] {
        return std::make_unique<CadrelSwitchEditComponent>(bench.controls({{cadrelButton1, 2}}));
    };
    const auto transport = [&] {
        return std::make_unique<CadrelTransportEditComponent>(bench.controls({{cadrelTransport, 0}}));
    };
    const auto transports = [&]
    {
        return std::make_unique<CadrelTransportEditComponent>(
            bench.controls({{cadrelTransport, 0}, {cadrelTransport, 4}}));
    };
    const std::vector<std::string> knobWidgets = {"Enable", "CcNumber", "UpperValue", "LowerValue"};
    // The rules run in order on one bench, and each store builds on those before. "knob and slider
    // disagree" turns only the slider off while the knob is still 1 from the first rule.
    // "transports disagree" puts transport 4 on control change while transport 0 is still on MMC
    // from the rule before it.
    const Rule rules[] = {
        {"knob and slider enabled",
         [&]
         {
             bench.store(cadrelKnob, 0, 0, 1);
             bench.store(cadrelSlider, 4, 0, 1);
         },
         knobAndSlider, knobWidgets},
        {"knob and slider disagree", [&] { bench.store(cadrelSlider, 4, 0, 0); }, knobAndSlider, {"Enable"}},
        {"both disabled", [&] { bench.store(cadrelKnob, 0, 0, 0); }, knobAndSlider, {"Enable"}},
        {"button unassigned", [&] { bench.store(cadrelButton1, 2, 0, 0); }, button, {"AssignType"}},
        {"button on control change",
         [&] { bench.store(cadrelButton1, 2, 0, 1); },
         button,
         {"AssignType", "Number", "OnValue", "OffValue", "SwitchType", "AttackTime", "ReleaseTime"}},
        {"button on note",
         [&] { bench.store(cadrelButton1, 2, 0, 2); },
         button,
         {"AssignType", "Number", "OnValue", "SwitchType"}},
        {"transport unassigned", [&] { bench.store(cadrelTransport, 0, 0, 0); }, transport, {"AssignType"}},
        {"transport on control change",
         [&] { bench.store(cadrelTransport, 0, 0, 1); },
         transport,
         {"AssignType", "ccNumber", "SwitchType"}},
        {"transport on MMC",
         [&] { bench.store(cadrelTransport, 0, 0, 2); },
         transport,
         {"AssignType", "MMCDeviceID", "MMCCommand"}},
        {"transports disagree", [&] { bench.store(cadrelTransport, 4, 0, 1); }, transports, {"AssignType"}},
    };
    for (const auto& rule : rules)
    {
        SCOPED_TRACE(rule.what);
        rule.store();
        auto page = rule.make();
        EXPECT_EQ(enabledNames(*page), rule.enabled);
    }

    // Disagreeing controls leave their boxes without a selection.
    bench.store(cadrelKnob, 0, 0, 1);
    // The knob is back on but the slider is still off from the rules above, so the two disagree.
    auto mixed = knobAndSlider();
    EXPECT_EQ(widget<juce::ComboBox>(*mixed, "Enable").getSelectedItemIndex(), -1);
    bench.store(cadrelTransport, 0, 0, 2);
    bench.store(cadrelTransport, 4, 0, 2);
    // Parameter 2 of a transport button is its MMC command, at byte offset 2. Values 4 and 1 make
    // the two disagree on the command while both still agree on MMC as the assignment, which keeps
    // item 2 of AssignType selected.
    bench.store(cadrelTransport, 0, 2, 4);
    bench.store(cadrelTransport, 4, 2, 1);
    auto rewAndStop = transports();
    EXPECT_EQ(widget<juce::ComboBox>(*rewAndStop, "AssignType").getSelectedItemIndex(), 2);
    EXPECT_EQ(widget<juce::ComboBox>(*rewAndStop, "MMCCommand").getSelectedItemIndex(), -1);
    EXPECT_EQ(widget<juce::ComboBox>(*rewAndStop, "MMCCommand").getText(), "");
}

TEST(CadrelPages, KnobsAndSlidersAreEditedTogether)
{
    using namespace cadrel_test;
    CadrelBench bench;
    CadrelKnobSliderEditComponent page(bench.controls({{cadrelKnob, 0}, {cadrelSlider, 4}}));
    auto& enable = widget<juce::ComboBox>(page, "Enable");
    auto& ccNumber = widget<juce::Slider>(page, "CcNumber");
    // Item 1 is written into both enable bytes: the knob's at offset 5 and the slider's at offset
    // 1.
    pick(enable, 1);
    EXPECT_EQ(bench.byte(stripByte(0, 5)), 1);
    EXPECT_EQ(bench.byte(stripByte(4, 1)), 1);
    EXPECT_TRUE(ccNumber.isEnabled());

    // CC numbers that differ leave the text blank; moving the slider writes both.
    bench.store(cadrelKnob, 0, 1, 10);
    bench.store(cadrelSlider, 4, 1, 20);
    page.refresh();
    EXPECT_EQ(shownText(ccNumber), "");
    // Cleared so the undo below can only revert the slide.
    bench.undo().clearUndoHistory();
    slide(ccNumber, 33);
    EXPECT_EQ(bench.byte(stripByte(0, 6)), 33);
    EXPECT_EQ(bench.byte(stripByte(4, 2)), 33);
    EXPECT_EQ(shownText(ccNumber), "33");
    EXPECT_EQ(bench.undo().getUndoDescription(), "SetParameterByEditPage");
    // One undo step restores each control's own earlier value, 10 and 20, not one shared value.
    ASSERT_TRUE(bench.undo().undo());
    EXPECT_EQ(bench.byte(stripByte(0, 6)), 10);
    EXPECT_EQ(bench.byte(stripByte(4, 2)), 20);

    // Upper/right is the knob's right and the slider's upper value, lower/left the others.
    slide(widget<juce::Slider>(page, "UpperValue"), 100);
    slide(widget<juce::Slider>(page, "LowerValue"), 7);
    EXPECT_EQ(bench.byte(stripByte(0, 8)), 100);
    EXPECT_EQ(bench.byte(stripByte(4, 4)), 100);
    EXPECT_EQ(bench.byte(stripByte(0, 7)), 7);
    EXPECT_EQ(bench.byte(stripByte(4, 3)), 7);
}

TEST(CadrelPages, ButtonPageFollowsItsAssignment)
{
    using namespace cadrel_test;
    CadrelBench bench;
    // Both buttons of strip 3 at once.
    CadrelSwitchEditComponent page(bench.controls({{cadrelButton1, 2}, {cadrelButton2, 2}}));
    auto& assign = widget<juce::ComboBox>(page, "AssignType");
    auto& number = widget<NoteCcSlider>(page, "Number");
    auto& onValue = widget<juce::Slider>(page, "OnValue");

    // Item 2, note, goes to both assignment bytes, offsets 9 and 16; the second button's
    // parameters sit 7 bytes after the first's.
    pick(assign, 2);
    EXPECT_EQ(bench.byte(stripByte(2, 9)), 2);
    EXPECT_EQ(bench.byte(stripByte(2, 16)), 2);
    EXPECT_EQ(bench.undo().getUndoDescription(), "SetParameterByEditPage");

    // A note button: note names, on value from 1; a stored 0 shows as 1 and stays 0.
    bench.store(cadrelButton1, 2, 1, 60);
    bench.store(cadrelButton2, 2, 1, 60);
    bench.store(cadrelButton1, 2, 3, 0);
    bench.store(cadrelButton2, 2, 3, 0);
    // Refresh re-reads the bytes. Assignment 2 puts the number box in note mode, and the on-value
    // range starts at 1, so a stored 0 shows as 1 while bytes 12 and 19 keep 0.
    page.refresh();
    EXPECT_TRUE(number.noteMode);
    EXPECT_EQ(shownText(number), "C4");
    EXPECT_EQ(onValue.getMinimum(), 1.0);
    EXPECT_EQ((int) onValue.getValue(), 1);
    EXPECT_EQ(bench.byte(stripByte(2, 12)), 0);
    EXPECT_EQ(bench.byte(stripByte(2, 19)), 0);
    // With C4 as 60, d#3 converts to 51, and both number bytes, offsets 10 and 17, take it.
    slide(number, number.getValueFromText("d#3"));
    EXPECT_EQ(bench.byte(stripByte(2, 10)), 51);
    EXPECT_EQ(bench.byte(stripByte(2, 17)), 51);

    // Toggle stores 1 in the behaviour of both buttons.
    pick(widget<juce::ComboBox>(page, "SwitchType"), 1);
    EXPECT_EQ(bench.byte(stripByte(2, 15)), 1);
    EXPECT_EQ(bench.byte(stripByte(2, 22)), 1);

    // Back to control change: plain numbers, on value from 0 again.
    pick(assign, 1);
    // Back on control change, the number box leaves note mode and shows the stored 51 as a plain
    // number.
    EXPECT_FALSE(number.noteMode);
    EXPECT_EQ(shownText(number), "51");
    EXPECT_EQ(onValue.getMinimum(), 0.0);
    // Each slider is paired with its first-button offset, and the second button's byte is 7
    // further on. Each value 40 + i differs from the others, so a swapped mapping would show.
    const char* sliders[] = {"OnValue", "OffValue", "AttackTime", "ReleaseTime"};
    const int offsets[] = {12, 11, 13, 14};
    for (int i = 0; i < 4; ++i)
    {
        slide(widget<juce::Slider>(page, sliders[i]), 40 + i);
        EXPECT_EQ(bench.byte(stripByte(2, offsets[i])), 40 + i) << sliders[i];
        EXPECT_EQ(bench.byte(stripByte(2, offsets[i] + 7)), 40 + i) << sliders[i];
    }

    // Buttons that disagree on their assignment: no item, everything else disabled.
    bench.store(cadrelButton2, 2, 0, 0);
    // Button 2 is now unassigned while button 1 is still on control change from the picks above.
    page.refresh();
    EXPECT_EQ(assign.getSelectedItemIndex(), -1);
    EXPECT_EQ(enabledNames(page), std::vector<std::string>{"AssignType"});
}

TEST(CadrelPages, TransportPageWritesItsParameters)
{
    using namespace cadrel_test;
    CadrelBench bench;
    CadrelTransportEditComponent page(bench.controls({{cadrelTransport, 1}, {cadrelTransport, 5}}));
    // MMC assignment first, which enables the command and device ID widgets for the picks below.
    pick(widget<juce::ComboBox>(page, "AssignType"), 2);
    struct Choice
    {
        int item, stored;
    };
    // The MMC command item index is stored as is: 2 stores 2, the last item 12 stores 12, and 0
    // stores 0.
    for (auto [item, stored] : {Choice{2, 2}, Choice{12, 12}, Choice{0, 0}})
    {
        pick(widget<juce::ComboBox>(page, "MMCCommand"), item);
        EXPECT_EQ(bench.byte(transportByte(1, 2)), stored);
        EXPECT_EQ(bench.byte(transportByte(5, 2)), stored);
    }
    slide(widget<juce::Slider>(page, "MMCDeviceID"), 127);
    EXPECT_EQ(bench.byte(transportByte(5, 3)), 127);
    // Switching to control change enables ccNumber and SwitchType so both can be written.
    pick(widget<juce::ComboBox>(page, "AssignType"), 1);
    slide(widget<juce::Slider>(page, "ccNumber"), 64);
    pick(widget<juce::ComboBox>(page, "SwitchType"), 1);
    for (int button : {1, 5})
    {
        EXPECT_EQ(bench.byte(transportByte(button, 0)), 1);
        EXPECT_EQ(bench.byte(transportByte(button, 1)), 64);
        EXPECT_EQ(bench.byte(transportByte(button, 4)), 1);
    }
}

TEST(CadrelPages, ChannelPagesStoreTheChosenChannel)
{
    using namespace cadrel_test;
    CadrelBench bench;
    // Strips 2 and 5: the first one's channel shows; "Scene" sets both to 16 in one step.
    bench.store(cadrelStripChannel, 1, 0, 2);
    // Stored channels are zero-based, so strip 2's 2 shows as "3". With the strips disagreeing,
    // the box shows the first selected strip's channel.
    bench.store(cadrelStripChannel, 4, 0, 9);
    CadrelBlockCommonEditComponent strips(bench.controls({{cadrelStripChannel, 1}, {cadrelStripChannel, 4}}));
    auto& channel = widget<juce::ComboBox>(strips, "MidiChannel");
    EXPECT_EQ(channel.getText(), "3");
    bench.undo().clearUndoHistory();
    // Item 16, "Scene", stores 16 into both strips' channel bytes at offset 0.
    pick(channel, 16);
    EXPECT_EQ(bench.byte(stripByte(1, 0)), 16);
    EXPECT_EQ(bench.byte(stripByte(4, 0)), 16);
    // One undo brings both back and leaves nothing to undo, so the pick was a single step.
    ASSERT_TRUE(bench.undo().undo());
    EXPECT_EQ(bench.byte(stripByte(4, 0)), 9);
    EXPECT_FALSE(bench.undo().canUndo());

    // The transport channel: 16 reads "Scene" and is written by it.
    CadrelTransportCommonEditComponent transport(bench.controls({{cadrelTransportChannel, 0}}));
    // Byte 224 holds the transport channel, and the bench's fresh scene already reads "Scene"
    // there.
    EXPECT_EQ(widget<juce::ComboBox>(transport, "MidiChannel").getText(), "Scene");
    pick(widget<juce::ComboBox>(transport, "MidiChannel"), 0);
    EXPECT_EQ(bench.byte(224), 0);
    pick(widget<juce::ComboBox>(transport, "MidiChannel"), 16);
    EXPECT_EQ(bench.byte(224), 16);

    // The scene channel: item "1" stores 0.
    CadrelCommonEditComponent common(bench.controls({{cadrelCommon, 0}}));
    // Byte 12 holds the scene channel as the item index: "1" stores 0 and the sixteenth item
    // stores 15.
    pick(widget<juce::ComboBox>(common, "MidiChannel"), 0);
    EXPECT_EQ(bench.byte(12), 0);
    pick(widget<juce::ComboBox>(common, "MidiChannel"), 15);
    EXPECT_EQ(bench.byte(12), 15);
}

TEST(CadrelPages, SceneNameIsStoredAtEveryKeystroke)
{
    using namespace cadrel_test;
    CadrelBench bench;
    CadrelCommonEditComponent page(bench.controls({{cadrelCommon, 0}}));
    auto& editor = widget<juce::TextEditor>(page, "SceneName");
    // Inserts at the caret as a keystroke would, then pumps messages so the page's write reaches
    // the scene before the checks.
    const auto type = [&](const juce::String& text)
    {
        editor.insertTextAtCaret(text);
        tessary_test::pumpMessages(30);
    };
    // The name is read as the first 12 scene bytes, so padding and cutting show.
    const auto storedName = [&] { return juce::String((const char*) bench.scene().getData(), 12); };
    EXPECT_EQ(editor.getText(), "");

    type("Mix");
    // Stored names are padded with spaces to twelve bytes.
    EXPECT_EQ(storedName(), "Mix         ");
    EXPECT_EQ(bench.undo().getUndoDescription(), "SetSceneName");
    // A blank at the end reads back without it; one between characters stays.
    type(" ");
    EXPECT_EQ(editor.getText(), "Mix");
    type(" A");
    EXPECT_EQ(storedName(), "Mix A       ");
    ASSERT_TRUE(bench.undo().undo());
    tessary_test::pumpMessages(30);
    EXPECT_EQ(editor.getText(), "Mix");

    // Thirteen characters keep twelve; a character beyond ASCII stores nothing.
    editor.setText("", juce::dontSendNotification);
    type("ABCDEFGHIJKLM");
    EXPECT_EQ(storedName(), "ABCDEFGHIJKL");
    EXPECT_EQ(editor.getText(), "ABCDEFGHIJKL");
    editor.moveCaretToEnd();
    type(juce::String::fromUTF8("\xc3\xa9"));
    EXPECT_EQ(storedName(), "ABCDEFGHIJKL");
    EXPECT_EQ(editor.getText(), "ABCDEFGHIJKL");
}

TEST(CadrelPages, TheCommonPageKeepsWhatItShowsWithoutACurrentScene)
{
    using namespace cadrel_test;
    CadrelBench bench;
    // Parameter 12 of the common group is the channel the box shows, and 5 reads as "6".
    bench.store(cadrelCommon, 0, 12, 5);
    bench.environment().getDataCenter()->setCurrentScene(4); // past the four scenes
    CadrelCommonEditComponent page(bench.controls({{cadrelCommon, 0}}));
    auto& channel = widget<juce::ComboBox>(page, "MidiChannel");
    EXPECT_EQ(channel.getSelectedId(), 0);
    EXPECT_EQ(channel.getText(), "");

    bench.environment().getDataCenter()->setCurrentScene(0);
    page.refresh();
    EXPECT_EQ(channel.getText(), "6");
    // Losing the current scene after a refresh keeps the last channel shown rather than clearing
    // it, and none of this leaves an undo step.
    bench.environment().getDataCenter()->setCurrentScene(4);
    page.refresh();
    EXPECT_EQ(channel.getText(), "6");
    EXPECT_FALSE(bench.undo().canUndo());
}
