// The Bostin's pages, panel and note/CC slider on a real environment of the
// model: layouts and enable rules as tables, edits as undo steps over the
// selected controls, the cells' texts, and the global page.

#include "ControllerPageTesting.h"

#include "support/ControllerTesting.h"

#include "base/Message4Param.h"
#include "base/MessageEngine.h"
#include "editor/ParameterDisplayComponent.h"
#include "editor/ParameterSlider.h"
#include "editor/WheelSupportedComboBox.h"
#include "framework/GlobalData.h"
#include "framework/GuiController.h"
#include "framework/ParameterDisplayOperator.h"
#include "models/bostin/BostinData.h"
#include "models/bostin/BostinGlobalEditComponent.h"
#include "models/bostin/BostinModule.h"

#include <gtest/gtest.h>

using controller_test::pick;
using controller_test::slide;
using controller_test::widget;

namespace
{
// Parameter group numbers of the Bostin scene as value() and store() take them; in the triples
// given to select() they stand second, after a number that matches the edit type the page is
// opened with in EditTypesOpenTheirPages (4 for pads, 2 for axes, 3 for X-Y common, 1 for common).
constexpr int commonGroup = 0, xyCommonGroup = 1, axisGroup = 2, padGroup = 3;

// The editor (as the models see it) holding a Bostin environment, and
// selections of its controls.
class BostinBench : public controller_test::ControlSelections
{
public:
    // Builds a pad selection with one select() per element, appended in the order given;
    // juce::Array::addArray does not remove duplicates, so a pad listed twice would be selected
    // twice.
    juce::Array<ParameterInformation*> pads(std::initializer_list<int> elements)
    {
        // Starts empty, so pads({}) gives an empty selection.
        juce::Array<ParameterInformation*> selection;
        for (int element : elements)
            selection.addArray(select({{4, padGroup, element}}));
        return selection;
    }

    // Every accessor below goes through the same host, so pages built from one bench read and
    // write one scene, one global data block and one undo manager.
    DeviceEnvironment& environment() const { return host.environment(); }
    // Dereferences the data center's current scene with no null check; the bench only works while
    // the host's environment has a scene loaded.
    SceneData& scene() const { return *environment().getDataCenter()->getCurrentSceneData(); }
    GlobalData& global() const { return *environment().getDataCenter()->getGlobalData(); }
    SceneDataAccessor& accessor() const { return *environment().getSceneDataAccessor(); }
    // Reads by group, element and parameter through the scene data accessor, so tests compare
    // logical values; raw byte offsets are checked separately through scene().getData().
    int value(int group, int element, int parameter) const
    {
        return accessor().getValue(&scene(), group, element, parameter);
    }
    void store(int group, int element, int parameter, int v) const
    {
        accessor().setValue(&scene(), group, element, parameter, v);
    }
    juce::UndoManager& undo() const { return host.undoManager(); }

    // Built when the bench is built; each test gets a fresh environment of the Bostin module, so
    // stores never leak between tests.
    controller_test::HostWithEnvironment host{bostinModule, 0};
};

// The names of the page's widgets that are enabled.
std::vector<std::string> enabledWidgets(const juce::Component& page)
{
    // Names come in child order, with repeats: a pad page's eight "CcNumber" sliders add eight
    // entries, which is why the rules compare against allNumbers.
    std::vector<std::string> names;
    for (auto* child : page.getChildren())
        if (child->isEnabled())
            names.push_back(child->getName().toStdString());
    return names;
}

// Text the slider would show for its current value, so noteMode and valueShown both affect it.
juce::String sliderText(juce::Slider& slider)
{
    return slider.getTextFromValue(slider.getValue());
}
} // namespace

// The slider is used alone, with no page or environment, so only its own conversion and the range
// set below are tested.
TEST(BostinNoteCcSlider, TextsAndNumbersInBothModes)
{
    BostinNoteCcSlider slider("CcNumber");
    // Range 0 to 128 in steps of 1; the top value 128 stands for "off" and shows as "---" in both
    // modes.
    slider.setRange(0, 128, 1);
    struct Typed
    {
        const char* text;
        int value;
    };
    // In note mode a name maps to 12 × (octave + 1) + semitone: "C4" gives 12 × 5 = 60, "B3" gives
    // 48 + 11 = 59, "a#-1" gives 10 and "g#9" gives 128. Spaces around the text are ignored, a
    // bare number is taken as it stands, "-" or "-5" means off (128), too large an octave is held
    // at the top (128), and unknown letters give 0.
    const Typed typed[] = {
        {" E4 ", 64}, {"-", 128}, {"-5", 128}, {"60", 60}, {"x5", 0},  {"c", 0},   {"c#x", 0},  {"", 0},
        {"c-1", 0},   {"C4", 60}, {"c#4", 61}, {"g9", 127}, {"B3", 59}, {"a#-1", 10}, {"^5", 0}, {"\\5", 0},
        {"_5", 0},    {"h3", 0},  {"d", 0},    {"e#", 0},   {"g#9", 128}, {"c99999999999999", 128},
        // An octave needs its digits; a sign alone names no octave.
        {"c-", 0},    {"c#-", 0}, {"C- ", 0},  {"d-x", 0},  {"e--1", 0},  {"c#-1", 1}, {"d#0", 15},
    };
    // Note mode is set before the typed loop, so every row in that table is read as a note name.
    slider.noteMode = true;
    for (const auto& t : typed)
    {
        SCOPED_TRACE(t.text);
        // The slider's range limits what the conversion gives.
        slider.setValue(slider.getValueFromText(t.text), juce::dontSendNotification);
        // The slider's value is cast to int before comparison, since juce sliders hold doubles.
        EXPECT_EQ((int) slider.getValue(), t.value);
    }

    struct Shown
    {
        bool noteMode;
        int value;
        const char* text;
    };
    // In both modes, 128 shows as "---", while 0 shows as "C-1" in note mode and as the plain
    // number otherwise.
    const Shown shown[] = {
        {true, 0, "C-1"}, {true, 60, "C4"}, {true, 36, "C2"}, {true, 127, "G9"}, {true, 128, "---"},
        {false, 36, "36"}, {false, 127, "127"}, {false, 128, "---"},
    };
    for (const auto& s : shown)
    {
        slider.noteMode = s.noteMode;
        EXPECT_EQ(slider.getTextFromValue(s.value), s.text) << s.value;
    }
    // Plain numbers in plain mode; no text at all while the value is not shown.
    slider.noteMode = false;
    EXPECT_EQ((int) slider.getValueFromText("42"), 42);
    // With valueShown off, no value has text in either mode, not even the off value 128.
    slider.valueShown = false;
    for (bool noteMode : {false, true})
    {
        slider.noteMode = noteMode;
        EXPECT_EQ(slider.getTextFromValue(60), "");
        EXPECT_EQ(slider.getTextFromValue(128), "");
    }
}

// Each page is checked against a table of its child widgets' names and bounds, in child order,
// plus the page's own size.
TEST(BostinPages, LayoutsAsTheirTablesGiveThem)
{
    BostinBench bench;
    struct Widget
    {
        const char* name;
        juce::Rectangle<int> bounds;
    };
    struct PageCase
    {
        const char* what;
        // Each factory builds a new page from the bench, which is captured by reference, so the
        // bench must outlive the loop.
        std::function<std::unique_ptr<juce::Component>()> make;
        int width, height;
        std::vector<Widget> widgets; // in child order
    };
    const PageCase cases[] = {
        {"trigger pad", [&] { return std::make_unique<BostinTriggerPadEditComponent>(bench.pads({0})); }, 470, 350,
         {{"AssignType", {112, 16, 120, 24}},  {"CcNumber", {112, 64, 96, 24}},    {"CcNumber", {112, 96, 96, 24}},
          {"CcNumber", {112, 128, 96, 24}},    {"CcNumber", {112, 160, 96, 24}},   {"CcNumber", {112, 192, 96, 24}},
          {"CcNumber", {112, 224, 96, 24}},    {"CcNumber", {112, 256, 96, 24}},   {"CcNumber", {112, 288, 96, 24}},
          {"SwitchType", {352, 56, 96, 24}},   {"OffValue", {352, 104, 96, 24}},   {"OnValue", {352, 136, 96, 24}},
          {"MidiChannel", {352, 16, 96, 24}},  {"RollFlamEnable", {352, 184, 96, 24}}}},
        {"X-Y pad", [&] { return std::make_unique<BostinXyEditComponent>(bench.select({{2, axisGroup, 0}})); }, 480,
         250,
         {{"AssignType", {112, 24, 112, 24}}, {"CcNumber", {112, 64, 112, 24}}, {"Polarity", {112, 104, 112, 24}}}},
        {"X-Y pad common",
         [&] { return std::make_unique<BostinXyCommonEditComponent>(bench.select({{3, xyCommonGroup, 0}})); }, 480,
         250,
         {{"MidiChannel", {112, 24, 96, 24}},
          {"AssignType", {112, 128, 96, 24}},
          {"CcNumber", {336, 128, 96, 24}},
          {"OffValue", {112, 168, 96, 24}},
          {"OnValue", {112, 200, 96, 24}},
          {"AttackTime", {336, 168, 96, 24}},
          {"ReleaseTime", {336, 200, 96, 24}}}},
        {"common", [&] { return std::make_unique<BostinCommonEditComponent>(bench.select({{1, commonGroup, 0}})); },
         400, 200, {{"SceneName", {128, 24, 150, 24}}}},
        {"global", [&] { return std::make_unique<BostinGlobalEditComponent>(); }, 520, 250,
         {{"Receive", {24, 200, 80, 24}},
          {"Write", {112, 200, 80, 24}},
          {"Open", {216, 200, 80, 24}},
          {"Save", {304, 200, 80, 24}},
          {"Close", {408, 200, 80, 24}},
          {"MidiChannel", {176, 40, 88, 24}},
          {"VelocityCurve", {176, 88, 88, 24}},
          {"ConstVelocityValue", {176, 120, 88, 24}}}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        auto page = c.make();
        // resized() is called directly because the page has no parent to lay it out; the bounds
        // checked are the ones it sets on its children.
        page->resized();
        EXPECT_EQ(page->getWidth(), c.width);
        EXPECT_EQ(page->getHeight(), c.height);
        // ASSERT rather than EXPECT, so the loop below never indexes past the last child.
        ASSERT_EQ(page->getNumChildComponents(), (int) c.widgets.size());
        for (size_t i = 0; i < c.widgets.size(); ++i)
        {
            auto* child = page->getChildComponent((int) i);
            EXPECT_EQ(child->getName(), c.widgets[i].name) << i;
            EXPECT_EQ(child->getBounds(), c.widgets[i].bounds) << c.widgets[i].name;
            EXPECT_TRUE(child->isVisible());
        }
    }

    // Combo items as the pages list them.
    BostinTriggerPadEditComponent pad(bench.pads({0}));
    auto& channel = widget<juce::ComboBox>(pad, "MidiChannel");
    // Seventeen items: sixteen channels and then "Global" at index 16. Item IDs start at 1 because
    // juce ComboBox IDs must be nonzero.
    ASSERT_EQ(channel.getNumItems(), 17);
    EXPECT_EQ(channel.getItemText(16), "Global");
    EXPECT_EQ(channel.getItemId(0), 1);
    EXPECT_EQ(widget<juce::ComboBox>(pad, "AssignType").getItemText(2), "Note");
    EXPECT_EQ(widget<juce::ComboBox>(pad, "SwitchType").getItemText(1), "Toggle");
    BostinGlobalEditComponent globalPage;
    // Child 6 of the global page is VelocityCurve and child 5 is MidiChannel, following the layout
    // table's order; the global channel list has no "Global" item, so it holds 16 items.
    auto* curve = dynamic_cast<juce::ComboBox*>(globalPage.getChildComponent(6));
    ASSERT_NE(curve, nullptr);
    EXPECT_EQ(curve->getItemText(3), "Const");
    EXPECT_EQ(dynamic_cast<juce::ComboBox&>(*globalPage.getChildComponent(5)).getNumItems(), 16);
}

// Each rule stores values into the shared bench and then builds a new page, so the enable state
// reflects what the page reads when it is constructed.
TEST(BostinPages, EnableRulesFollowTheAssignTypes)
{
    BostinBench bench;
    struct Rule
    {
        const char* what;
        std::function<void()> store;
        std::function<std::unique_ptr<juce::Component>()> make;
        std::vector<std::string> enabled;
    };
    // Pad element 2; for pads, parameter 1 is the assign type: 0 is unassigned, 1 is control
    // change and 2 is note.
    auto padPage = [&] { return std::make_unique<BostinTriggerPadEditComponent>(bench.pads({2})); };
    auto twoAxes = [&]
    { return std::make_unique<BostinXyEditComponent>(bench.select({{2, axisGroup, 0}, {2, axisGroup, 1}})); };
    auto xAxis = [&] { return std::make_unique<BostinXyEditComponent>(bench.select({{2, axisGroup, 0}})); };
    auto common = [&]
    { return std::make_unique<BostinXyCommonEditComponent>(bench.select({{3, xyCommonGroup, 0}})); };
    const std::vector<std::string> allNumbers(8, "CcNumber");
    // Takes names by value and returns it with more appended, so nested calls build the expected
    // list in child order.
    auto with = [](std::vector<std::string> names, std::vector<std::string> more)
    {
        names.insert(names.end(), more.begin(), more.end());
        return names;
    };
    // Rules run in order and their stores accumulate. "axes that disagree" leaves axis 0 on 2 and
    // axis 1 on 1, and the later touch rules change only the X-Y common group.
    const Rule rules[] = {
        {"pad without assignment", [&] { bench.store(padGroup, 2, 1, 0); }, padPage, {"AssignType"}},
        {"pad on control change", [&] { bench.store(padGroup, 2, 1, 1); }, padPage,
         with(with({"AssignType"}, allNumbers), {"SwitchType", "OffValue", "OnValue", "MidiChannel"})},
        {"pad on note", [&] { bench.store(padGroup, 2, 1, 2); }, padPage,
         with(with({"AssignType"}, allNumbers), {"SwitchType", "MidiChannel", "RollFlamEnable"})},
        {"X axis on pitch bend", [&] { bench.store(axisGroup, 0, 0, 2); }, xAxis, {"AssignType", "Polarity"}},
        {"X axis on control change", [&] { bench.store(axisGroup, 0, 0, 1); }, xAxis,
         {"AssignType", "CcNumber", "Polarity"}},
        {"X axis unassigned", [&] { bench.store(axisGroup, 0, 0, 0); }, xAxis, {"AssignType"}},
        {"axes that disagree",
         [&]
         {
             bench.store(axisGroup, 0, 0, 2);
             bench.store(axisGroup, 1, 0, 1);
         },
         twoAxes, {"AssignType"}},
        {"touch message off", [&] { bench.store(xyCommonGroup, 0, 1, 0); }, common, {"MidiChannel", "AssignType"}},
        {"touch message on", [&] { bench.store(xyCommonGroup, 0, 1, 1); }, common,
         {"MidiChannel", "AssignType", "CcNumber", "OffValue", "OnValue", "AttackTime", "ReleaseTime"}},
    };
    for (const auto& rule : rules)
    {
        SCOPED_TRACE(rule.what);
        rule.store();
        auto page = rule.make();
        EXPECT_EQ(enabledWidgets(*page), rule.enabled);
    }
    // Disagreeing axes leave the assign type without a selection.
    bench.store(axisGroup, 0, 0, 2);
    bench.store(axisGroup, 1, 0, 1);
    auto page = twoAxes();
    // Index -1 is juce's "nothing selected": no single assign type is shown for two axes that
    // differ.
    EXPECT_EQ(dynamic_cast<juce::ComboBox&>(*page->getChildComponent(0)).getSelectedItemIndex(), -1);
}

TEST(BostinPages, TriggerPadEditsAreOneUndoStepOverEverySelectedPad)
{
    BostinBench bench;
    // Three pads are selected, so each edit below must reach elements 0, 4 and 9 together.
    BostinTriggerPadEditComponent page(bench.pads({0, 4, 9}));
    auto& numbers = widget<juce::Slider>(page, "CcNumber");

    // Note pads: numbers read as note names and take them typed; off reads "---".
    bench.store(padGroup, 0, 2, 36);
    bench.store(padGroup, 4, 2, 36);
    bench.store(padGroup, 9, 2, 36);
    page.refresh();
    EXPECT_EQ(numbers.getTextFromValue(numbers.getValue()), "C2");
    // "d#3" converts to 12 × 4 + 3 = 51, and that value is stored in all three pads.
    slide(numbers, numbers.getValueFromText("d#3"));
    for (int pad : {0, 4, 9})
        EXPECT_EQ(bench.value(padGroup, pad, 2), 51);
    EXPECT_EQ(bench.undo().getUndoDescription(), "SetParameterByEditPage");
    // "-" converts to the off value 128, which is stored and shown as "---".
    slide(numbers, numbers.getValueFromText("-"));
    EXPECT_EQ(sliderText(numbers), "---");
    EXPECT_EQ(bench.value(padGroup, 4, 2), 128);

    // "Global" stores 16 in all three pads at once; one undo takes it back.
    bench.undo().clearUndoHistory();
    auto& channel = widget<juce::ComboBox>(page, "MidiChannel");
    // Pad channel item index n stores n, so index 3 stores 3 and "Global" at index 16 stores 16.
    pick(channel, 3);
    for (int pad : {0, 4, 9})
        EXPECT_EQ(bench.value(padGroup, pad, 0), 3);
    pick(channel, 16);
    for (int pad : {0, 4, 9})
        EXPECT_EQ(bench.value(padGroup, pad, 0), 16);
    EXPECT_EQ(bench.value(padGroup, 1, 0), 16); // pad 2 holds its default
    // One undo takes all three pads from 16 back to 3, so an edit over several pads is a single
    // undo step.
    ASSERT_TRUE(bench.undo().undo());
    for (int pad : {0, 4, 9})
        EXPECT_EQ(bench.value(padGroup, pad, 0), 3);

    // Control change: plain numbers; on values that differ leave a blank text until they agree.
    pick(widget<juce::ComboBox>(page, "AssignType"), 1);
    EXPECT_EQ(sliderText(numbers), "---");
    slide(numbers, numbers.getValueFromText("20"));
    EXPECT_EQ(sliderText(numbers), "20");
    EXPECT_EQ(bench.value(padGroup, 9, 2), 20);
    // Parameter 12 is the on value. Only pad 4 is changed, so the three pads now disagree, and
    // refresh() re-reads them, leaving the slider with blank text.
    bench.store(padGroup, 4, 12, 90);
    page.refresh();
    auto& onValue = widget<juce::Slider>(page, "OnValue");
    EXPECT_TRUE(onValue.isEnabled());
    EXPECT_EQ(sliderText(onValue), "");
    // Sliding stores 100 in every selected pad, and the text appears again once the values agree.
    slide(onValue, 100);
    EXPECT_EQ(sliderText(onValue), "100");
    for (int pad : {0, 4, 9})
        EXPECT_EQ(bench.value(padGroup, pad, 12), 100);
}

TEST(BostinPages, XyPagesWriteTheirParameters)
{
    BostinBench bench;
    // Both axes are selected, so each pick and slide below writes to axes 0 and 1.
    BostinXyEditComponent axes(bench.select({{2, axisGroup, 0}, {2, axisGroup, 1}}));
    pick(widget<juce::ComboBox>(axes, "AssignType"), 1);
    slide(widget<juce::Slider>(axes, "CcNumber"), 74);
    pick(widget<juce::ComboBox>(axes, "Polarity"), 1);
    for (int axis : {0, 1})
    {
        EXPECT_EQ(bench.value(axisGroup, axis, 0), 1);
        EXPECT_EQ(bench.value(axisGroup, axis, 1), 74);
        EXPECT_EQ(bench.value(axisGroup, axis, 2), 1);
    }
    // The same edits seen as raw scene bytes: assign type 1 lands at byte 17 and number 74 at byte
    // 21.
    EXPECT_EQ(bench.scene().getData()[17], 1);
    EXPECT_EQ(bench.scene().getData()[21], 74);

    BostinXyCommonEditComponent common(bench.select({{3, xyCommonGroup, 0}}));
    // Index 16 stores 16 directly at scene byte 16.
    pick(widget<juce::ComboBox>(common, "MidiChannel"), 16);
    EXPECT_EQ(bench.scene().getData()[16], 16);
    // Assign type index 1 turns the touch message on, which enables the timing sliders.
    pick(widget<juce::ComboBox>(common, "AssignType"), 1);
    EXPECT_TRUE(widget<juce::Slider>(common, "AttackTime").isEnabled());
    const char* sliders[] = {"CcNumber", "OffValue", "OnValue", "AttackTime", "ReleaseTime"};
    // The five sliders get the values 20 to 24, and these land in order at scene bytes 24 to 28.
    for (int i = 0; i < 5; ++i)
        slide(widget<juce::Slider>(common, sliders[i]), 20 + i);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(bench.scene().getData()[24 + i], 20 + i) << sliders[i];
}

TEST(BostinPages, SceneNameIsStoredAtEveryKeystroke)
{
    BostinBench bench;
    BostinCommonEditComponent page(bench.select({{1, commonGroup, 0}}));
    auto& editor = widget<juce::TextEditor>(page, "SceneName");
    EXPECT_EQ(editor.getText(), "");
    const auto type = [&](const juce::String& text)
    {
        editor.insertTextAtCaret(text);
        tessary_test::pumpMessages(30);
    };
    // The name is the scene's first twelve bytes, padded with spaces, so "Kit" reads back as "Kit"
    // followed by nine spaces.
    const auto storedName = [&] { return juce::String((const char*) bench.scene().getData(), 12); };

    // Each keystroke batch is followed by a message-loop pump, so the store triggered by the text
    // change has run before the checks.
    type("Kit");
    EXPECT_EQ(storedName(), "Kit         ");
    EXPECT_EQ(bench.undo().getUndoDescription(), "SetSceneName");
    type("A");
    EXPECT_EQ(storedName(), "KitA        ");
    // A single undo removes only the "A", so each insertion is its own SetSceneName step.
    ASSERT_TRUE(bench.undo().undo());
    EXPECT_EQ(storedName(), "Kit         ");
    // Pumping lets the editor take the undone name back from the scene data.
    tessary_test::pumpMessages(30);
    EXPECT_EQ(editor.getText(), "Kit");

    // Thirteen characters store twelve; an accented letter stores nothing.
    editor.setText("", juce::dontSendNotification);
    type("ABCDEFGHIJKLM");
    EXPECT_EQ(storedName(), "ABCDEFGHIJKL");
    EXPECT_EQ(editor.getText(), "ABCDEFGHIJKL");
    editor.setText("Pad", juce::dontSendNotification);
    editor.moveCaretToEnd();
    // After the rejected accented letter, both the stored name and the editor text stay
    // "ABCDEFGHIJKL", not the "Pad" set silently just before.
    type(juce::String::fromUTF8("\xc3\xa9"));
    EXPECT_EQ(storedName(), "ABCDEFGHIJKL");
    EXPECT_EQ(editor.getText(), "ABCDEFGHIJKL");
}

TEST(BostinPages, GlobalPageWritesAtOnceAndNotUndoably)
{
    BostinBench bench;
    BostinGlobalEditComponent page;
    // Children 5, 6 and 7 are MidiChannel, VelocityCurve and ConstVelocityValue, in the layout
    // table's order.
    auto& channel = dynamic_cast<juce::ComboBox&>(*page.getChildComponent(5));
    auto& curve = dynamic_cast<juce::ComboBox&>(*page.getChildComponent(6));
    auto& velocity = dynamic_cast<juce::Slider&>(*page.getChildComponent(7));
    EXPECT_EQ(channel.getText(), "1");
    EXPECT_EQ(curve.getText(), "Curve 2");
    EXPECT_EQ((int) velocity.getValue(), 127);
    // The constant-velocity slider is enabled only while the curve is "Const" (index 3).
    EXPECT_FALSE(velocity.isEnabled());

    // A scene edit first, then global edits: undo takes back the scene edit only.
    BostinTriggerPadEditComponent pad(bench.pads({0}));
    // The scene edit through a pad page is the only undoable step in this test.
    slide(widget<juce::Slider>(pad, "CcNumber"), 50);
    pick(curve, 3);
    EXPECT_TRUE(velocity.isEnabled());
    slide(velocity, 64);
    pick(channel, 15);
    // Global bytes 0, 1 and 2 hold the channel index, the curve index and the constant velocity.
    // The channel text is byte + 1, so the initial "1" is byte 0.
    EXPECT_EQ(bench.global().getData()[0], 15);
    EXPECT_EQ(bench.global().getData()[1], 3);
    EXPECT_EQ(bench.global().getData()[2], 64);
    EXPECT_TRUE(bench.environment().getDataCenter()->isGlobalModified());
    pick(curve, 0);
    EXPECT_FALSE(velocity.isEnabled());
    // One undo restores pad 0's number to 39, but the global bytes keep their last values (curve
    // 0, channel 15) and nothing is left to undo, so the global edits added no undo steps.
    ASSERT_TRUE(bench.undo().undo());
    EXPECT_EQ(bench.value(padGroup, 0, 2), 39);
    EXPECT_EQ(bench.global().getData()[1], 0);
    EXPECT_EQ(bench.global().getData()[0], 15);
    EXPECT_FALSE(bench.undo().canUndo());

    // Close asks for the overlay to be closed.
    struct Listener : juce::MessageListener
    {
        // Records the id of each message that Message4Param::from recognises and ignores all
        // others.
        void handleMessage(const juce::Message& message) override
        {
            if (auto* m = Message4Param::from(message))
                ids.push_back(m->id);
        }
        std::vector<int> ids;
    } listener;
    // Messages already queued are handled before the listener is added, so only what Close sends
    // gets recorded.
    tessary_test::pumpMessages(30);
    MessageEngine::getInstance()->addListener(&listener);
    dynamic_cast<juce::Button&>(*page.getChildComponent(4)).triggerClick();
    tessary_test::pumpUntil([&] { return !listener.ids.empty(); }, 5000);
    // The listener is removed before it goes out of scope at the end of the test.
    MessageEngine::getInstance()->removeListener(&listener);
    // Exactly one message, closeGlobalOverlay, is expected; the page does not remove itself.
    EXPECT_EQ(listener.ids, std::vector<int>{Message4Param::closeGlobalOverlay});
}

TEST(BostinPanel, CellsShowWhatTheirControlsHold)
{
    BostinBench bench;
    auto* gui = bench.environment().getGuiController();
    ASSERT_NE(gui, nullptr);
    // Display types run from 0 to 16, so asking for the name of 17 gives an empty string.
    EXPECT_EQ(gui->getNumDisplayTypes(), 17);
    EXPECT_EQ(gui->getNumEditTypes(), 5);
    EXPECT_EQ(gui->getInitialDisplayType(), 2);
    EXPECT_EQ(gui->getDisplayTypeName(2), "CC/Note Number 1");
    EXPECT_EQ(gui->getDisplayTypeName(16), "Polarity");
    EXPECT_EQ(gui->getDisplayTypeName(17), "");
    EXPECT_EQ(gui->getEditTypeName(3), "X-Y Pad Common");
    EXPECT_EQ(gui->getPanelImage().getWidth(), 680);
    // The unique_ptr takes the created page, so it is destroyed when the test ends.
    std::unique_ptr<juce::Component> globalPage(gui->createGlobalEditComponent());
    EXPECT_NE(dynamic_cast<BostinGlobalEditComponent*>(globalPage.get()), nullptr);

    juce::Array<ParameterDisplayComponent*> cells;
    gui->createParameterDisplays(cells, nullptr);
    ASSERT_EQ(cells.size(), 16);
    // Eight cells spot-checked by their top-left corners; every cell is 31 by 29.
    const juce::Point<int> corners[] = {{24, 50}, {114, 52}, {149, 107}, {197, 68}, {279, 38}, {604, 38}, {279, 109}, {604, 109}};
    const int cornerCells[] = {0, 1, 2, 3, 4, 9, 10, 15};
    for (int i = 0; i < 8; ++i)
    {
        EXPECT_EQ(cells[cornerCells[i]]->getBounds(), juce::Rectangle<int>(corners[i].x, corners[i].y, 31, 29))
            << cornerCells[i];
    }

    // The texts of each cell by display type and stored values.
    auto lines = [&](int cell, int displayType)
    {
        bench.environment().setDisplayType(displayType);
        return cells[cell]->getDisplayStrings();
    };
    struct Shown
    {
        const char* what;
        std::function<void()> store;
        int cell, displayType;
        std::vector<juce::String> lines;
    };
    // Rows run in order on one bench and their stores accumulate. Cell 0 is the scene, 1 is X-Y
    // common, 2 and 3 are the X and Y axes, and 4 to 6 are pad elements 0 to 2. For example, "CC
    // pad" keeps the 36 stored by "note pad" and shows "CC#", "36".
    const Shown shown[] = {
        {"scene", [] {}, 0, 2, {"---"}},
        {"note pad", [&] { bench.store(padGroup, 0, 2, 36); }, 4, 2, {"Note", "C2"}},
        {"CC pad", [&] { bench.store(padGroup, 0, 1, 1); }, 4, 2, {"CC#", "36"}},
        {"pad number off", [&] { bench.store(padGroup, 0, 2, 128); }, 4, 2, {"---"}},
        {"unassigned pad", [&] { bench.store(padGroup, 0, 1, 0); }, 4, 1, {"No", "Assign"}},
        {"unassigned pad's channel", [] {}, 4, 0, {"---"}},
        {"note pad's channel", [&] { bench.store(padGroup, 1, 1, 2); }, 5, 0, {"Global"}},
        {"note pad's roll/flam", [] {}, 5, 13, {"Enable"}},
        {"note pad's on value", [] {}, 5, 12, {"---"}},
        {"CC pad's on value", [&] { bench.store(padGroup, 1, 1, 1); }, 5, 12, {"On", "127"}},
        {"toggle pad", [&] { bench.store(padGroup, 1, 10, 1); }, 5, 10, {"Tgl"}},
        {"pad with a number out of its list", [&] { bench.store(padGroup, 2, 0, 40); }, 6, 0, {""}},
        {"pad past its display types", [] {}, 6, 14, {"---"}},
        {"X axis on pitch bend", [] {}, 2, 2, {"---"}},
        {"X axis assign type", [] {}, 2, 1, {"Pitch"}},
        {"Y axis on CC 1", [] {}, 3, 2, {"CC", "1"}},
        {"Y axis polarity", [&] { bench.store(axisGroup, 1, 2, 1); }, 3, 16, {"Rev"}},
        {"unassigned X axis polarity", [&] { bench.store(axisGroup, 0, 0, 0); }, 2, 16, {"---"}},
        {"unassigned X axis type", [] {}, 2, 1, {"No", "Assign"}},
        {"X-Y channel", [] {}, 1, 0, {"Global"}},
        {"X-Y touch disabled", [] {}, 1, 11, {"---"}},
        {"X-Y touch enable", [] {}, 1, 1, {"Disable"}},
        {"X-Y touch off value", [&] { bench.store(xyCommonGroup, 0, 1, 1); }, 1, 11, {"Off", "0"}},
        {"X-Y attack", [&] { bench.store(xyCommonGroup, 0, 5, 9); }, 1, 14, {"Atk", "9"}},
        {"X-Y polarity", [] {}, 1, 16, {"---"}},
    };
    for (const auto& s : shown)
    {
        SCOPED_TRACE(s.what);
        s.store();
        juce::StringArray want;
        for (const auto& line : s.lines)
            want.add(line);
        EXPECT_EQ(lines(s.cell, s.displayType), want);
    }
    // createParameterDisplays filled the array with raw pointers, so each cell is deleted here.
    for (auto* cell : cells)
        delete cell;
}

TEST(BostinPanel, EditTypesOpenTheirPages)
{
    BostinBench bench;
    auto* gui = bench.environment().getGuiController();
    // Wraps the raw page in a unique_ptr, so each page is destroyed right after its type check.
    auto open = [&](int editType, juce::Array<ParameterInformation*> selection)
    { return std::unique_ptr<juce::Component>(gui->createEditComponent(editType, selection)); };
    EXPECT_NE(dynamic_cast<BostinCommonEditComponent*>(open(1, bench.select({{1, 0, 0}})).get()), nullptr);
    EXPECT_NE(dynamic_cast<BostinXyEditComponent*>(open(2, bench.select({{2, 2, 1}})).get()), nullptr);
    EXPECT_NE(dynamic_cast<BostinXyCommonEditComponent*>(open(3, bench.select({{3, 1, 0}})).get()), nullptr);
    EXPECT_NE(dynamic_cast<BostinTriggerPadEditComponent*>(open(4, bench.pads({3, 5})).get()), nullptr);
    // Edit type 0, anything past 4, and negative types all give no page.
    for (int editType : {0, 5, -1})
        EXPECT_EQ(open(editType, bench.pads({3})), nullptr);
}
