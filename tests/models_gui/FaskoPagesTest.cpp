// The Fasko's pad page, its slider and its global page with the four tabs on
// the model's own environment: what each shows, what it enables and what one
// user gesture writes.

#include "ControllerPageTesting.h"

#include "support/ControllerTesting.h"

#include "support/TestEditor.h"

#include "framework/DeviceEnvironmentFactory.h"
#include "framework/GlobalData.h"
#include "framework/GuiController.h"
#include "midi/DeviceId.h"
#include "models/fasko/FaskoData.h"
#include "models/fasko/FaskoGlobalEditComponent.h"
#include "models/fasko/FaskoModule.h"

#include <gtest/gtest.h>

using controller_test::pick;
using controller_test::slide;
using controller_test::textOf;
using controller_test::widget;

namespace fasko_pages_test
{
// Fixture that gives each test an editor holding a freshly assembled Fasko environment, so values
// written by one test never reach another; the accessor helpers all address group 1 of the current
// scene.
class FaskoPages : public ::testing::Test, public controller_test::ControlSelections
{
protected:
    FaskoPages()
    {
        // The id carries only the model index; the factory builds the environment from the module
        // and this id, and the editor takes ownership through the unique_ptr.
        DeviceId id;
        id.modelIndex = ::fasko::modelIndex;
        editor.replaceDeviceEnvironment(
            std::unique_ptr<DeviceEnvironment>(DeviceEnvironmentFactory::assemble(faskoModule, id)));
    }

    DeviceEnvironment& environment() const { return *editor.getDeviceEnvironment(); }
    SceneData& scene() const { return *environment().getDataCenter()->getCurrentSceneData(); }
    std::uint8_t* global() const { return environment().getDataCenter()->getGlobalData()->getData(); }
    int value(int element, int parameter) const
    {
        // Reads through the scene accessor (group 1, then element and parameter), so a check sees
        // the same value the pages read, not a raw byte.
        return environment().getSceneDataAccessor()->getValue(&scene(), 1, element, parameter);
    }
    void store(int element, int parameter, int v) const
    {
        environment().getSceneDataAccessor()->setValue(&scene(), 1, element, parameter, v);
    }
    juce::UndoManager& undo() const { return *editor.getUndoManager(); }

    // Declared last, so it is constructed before the constructor body runs
    // replaceDeviceEnvironment on it.
    tessary_test::TestEditor editor;
};

TEST(FaskoNoteCcSlider, PlusSignAndNoteTexts)
{
    FaskoNoteCcSlider slider("CcNumber");
    // The range reaches 128 so the "---" text for 128 can be produced; the pad page's first number
    // slider stops at 127 instead.
    slider.setRange(0, 128, 1);
    struct Case
    {
        bool noteMode, plusSign, shown;
        double value;
        const char* text;
    };
    // Each row sets all three flags, so no case depends on the one before it. A hidden value gives
    // an empty text whatever the mode; 128 gives "---" in both modes; the plus sign prefixes "+ "
    // only outside note mode. In note mode 60 reads "C4" and 0 reads "C-1", so 127 reads "G9".
    const Case cases[] = {
        {false, true, true, 0, "+ 0"},   {false, true, true, 12, "+ 12"}, {false, true, true, 4, "+ 4"},
        {true, false, true, 127, "G9"},  {true, false, true, 128, "---"}, {true, false, true, 0, "C-1"},
        {true, false, true, 60, "C4"},   {false, false, true, 36, "36"},  {false, true, true, 128, "---"},
        {true, true, false, 60, ""},     {false, true, false, 4, ""},     {false, false, false, 36, ""},
    };
    for (const auto& c : cases)
    {
        slider.noteMode = c.noteMode;
        slider.plusSign = c.plusSign;
        slider.valueShown = c.shown;
        EXPECT_EQ(slider.getTextFromValue(c.value), c.text) << c.value;
    }
    // Typed texts: note names in note mode, a plus sign read past otherwise.
    slider.valueShown = true;
    slider.noteMode = true;
    // Typed names are trimmed and case-insensitive: "a-1" is A above C-1 (0), so 9. A lone "-"
    // maps back to 128. "h4" and an octave-less "c" both give 0, and plain digits still pass as
    // numbers in note mode.
    const std::pair<const char*, int> typed[] = {{"c4", 60}, {" C#4 ", 61}, {"a-1", 9}, {"-", 128},
                                                 {"h4", 0},  {"c", 0},     {"72", 72}};
    for (const auto& [text, number] : typed)
        EXPECT_EQ((int) slider.getValueFromText(text), number) << text;
    slider.noteMode = false;
    slider.plusSign = true;
    // Outside note mode the "+ " the slider shows must be read past when typed back in.
    EXPECT_EQ((int) slider.getValueFromText("+ 7"), 7);
}

TEST_F(FaskoPages, PadPageEnablesByAssignTypeAndWritesOneStep)
{
    // One pad, element 0; the page reads its values on construction, so the expected texts are
    // those of the assembled environment.
    auto selection = select({{1, 1, 0}});
    FaskoTriggerPadEditComponent page(selection);
    EXPECT_EQ(page.getWidth(), 470);
    EXPECT_EQ(page.getHeight(), 265);
    auto& assign = widget<juce::ComboBox>(page, "AssignType");
    EXPECT_EQ(assign.getText(), "Note");
    EXPECT_EQ(widget<juce::ComboBox>(page, "MidiChannel").getText(), "Global");
    EXPECT_EQ(widget<juce::ComboBox>(page, "Gate Arp").getText(), "Enable");
    EXPECT_EQ(widget<juce::ComboBox>(page, "TouchScaleGateArp").getText(), "Disable");
    EXPECT_EQ(widget<juce::ComboBox>(page, "Pad Behavior").getText(), "Momentary");

    // Widgets by creation order: the four number sliders share one name.
    std::vector<juce::Component*> numbers;
    // The four number sliders share the name "CcNumber", so they are told apart only by their
    // order among the page's children.
    for (auto* child : page.getChildren())
        if (child->getName() == "CcNumber")
            numbers.push_back(child);
    ASSERT_EQ(numbers.size(), 4u);
    auto& number1 = dynamic_cast<juce::Slider&>(*numbers[0]);
    auto& number2 = dynamic_cast<juce::Slider&>(*numbers[1]);
    EXPECT_EQ(textOf(number1), "C#2");
    EXPECT_EQ(textOf(number2), "---");
    // Only the first number slider stops at 127; the second also reaches 128, the value it shows
    // as "---".
    EXPECT_EQ(number1.getMaximum(), 127);
    EXPECT_EQ(number2.getMaximum(), 128);

    auto states = [&] {
        std::vector<bool> enabled;
        for (const char* name : {"MidiChannel", "Gate Arp", "TouchScaleGateArp", "Pad Behavior"})
            enabled.push_back(page.findWidget(name)->isEnabled());
        for (auto* n : numbers)
            enabled.push_back(n->isEnabled());
        enabled.push_back(assign.isEnabled());
        return enabled;
    };
    using V = std::vector<bool>;
    // The booleans follow the order states() collects them: four choosers, the four number
    // sliders, then the assign type. Type 0 leaves only the assign type enabled; type 3 disables
    // "Pad Behavior" and numbers 2 to 4.
    const std::pair<int, V> rules[] = {
        {0, V{false, false, false, false, false, false, false, false, true}},
        {1, V{true, true, true, true, true, true, true, true, true}},
        {2, V{true, true, true, true, true, true, true, true, true}},
        {3, V{true, true, true, false, true, false, false, false, true}},
    };
    for (const auto& [type, enabled] : rules)
    {
        environment().getSceneDataAccessor()->setRawValue(&scene(), 1, 0, 0, type);
        page.refresh();
        EXPECT_EQ(states(), enabled) << type;
        // The number slider keeps 37 throughout; only type 2 spells it as a note name ("C#2", with
        // C4 at 60), every other type shows the digits.
        EXPECT_EQ(textOf(number1), type == 2 ? "C#2" : "37") << type;
    }

    // Program change from the page: one undo step that also resets the pad.
    store(0, 0, 2);
    store(0, 2, 1);
    store(0, 5, 40);
    page.refresh();
    undo().clearUndoHistory();
    // Choosing item 3 writes the type and also puts parameter 2 back to 0 and parameter 5 to 128,
    // the value the second number shows as "---".
    pick(assign, 3);
    EXPECT_EQ(value(0, 0), 3);
    EXPECT_EQ(value(0, 2), 0);
    EXPECT_EQ(value(0, 5), 128);
    EXPECT_EQ(textOf(number2), "---");
    EXPECT_FALSE(number2.isEnabled());
    EXPECT_EQ(undo().getUndoDescription(), "SetParameterByEditPage");
    ASSERT_TRUE(undo().undo());
    EXPECT_EQ(value(0, 0), 2);
    EXPECT_EQ(value(0, 2), 1);
    EXPECT_EQ(value(0, 5), 40);
    // A single undo restores all three parameters and leaves nothing to undo, which proves the
    // type change and both resets form one step.
    EXPECT_FALSE(undo().canUndo());
}

TEST_F(FaskoPages, SeveralPadsAreWrittenTogetherAndMixedTypesLockThePage)
{
    auto three = select({{1, 1, 2}, {1, 1, 5}, {1, 1, 9}});
    FaskoTriggerPadEditComponent page(three);
    undo().clearUndoHistory();
    // One pick writes parameter 8 of each of the three selected pads; the undo after the second
    // pick restores 16 on all three, so each pick is a single step.
    pick(widget<juce::ComboBox>(page, "MidiChannel"), 16);
    for (int pad : {2, 5, 9})
        EXPECT_EQ(value(pad, 8), 16) << pad;
    pick(widget<juce::ComboBox>(page, "MidiChannel"), 3);
    for (int pad : {2, 5, 9})
        EXPECT_EQ(value(pad, 8), 3) << pad;
    ASSERT_TRUE(undo().undo());
    for (int pad : {2, 5, 9})
        EXPECT_EQ(value(pad, 8), 16) << pad;

    // Pads that disagree on the assign type leave only the assign type enabled.
    store(5, 0, 1);
    page.refresh();
    auto& assign = widget<juce::ComboBox>(page, "AssignType");
    EXPECT_EQ(assign.getText(), "Note") << "the shown item stays";
    // Only choosers and sliders are checked, so the page's other children (labels or the like) do
    // not count.
    for (auto* child : page.getChildren())
    {
        if (dynamic_cast<juce::ComboBox*>(child) != nullptr || dynamic_cast<juce::Slider*>(child) != nullptr)
        {
            EXPECT_EQ(child->isEnabled(), child == &assign) << child->getName();
        }
    }
}

TEST_F(FaskoPages, GlobalEditorHasItsFourTabsAndButtons)
{
    FaskoGlobalEditComponent page;
    EXPECT_EQ(page.getWidth(), 600);
    EXPECT_EQ(page.getHeight(), 400);
    EXPECT_EQ(page.getTabs().getTabNames(), (juce::StringArray{"Common", "X-Y Pad", "Touch Scale", "User Scale"}));
    // The tabs fill 20..570 by 20..320; the five buttons sit below them at y 350, each 80 wide and
    // 24 high.
    EXPECT_EQ(page.getTabs().getBounds(), juce::Rectangle<int>(20, 20, 550, 300));
    const std::pair<const char*, int> buttons[] = {
        {"Receive", 74}, {"Write", 162}, {"Open", 266}, {"Save", 354}, {"Close", 441}};
    for (const auto& [name, x] : buttons)
    {
        auto* button = page.getButton(name);
        ASSERT_NE(button, nullptr) << name;
        EXPECT_EQ(button->getBounds(), juce::Rectangle<int>(x, 350, 80, 24)) << name;
    }
    // The GUI controller must hand out this same page type, so the global editor opens from the
    // environment too.
    std::unique_ptr<juce::Component> made(environment().getGuiController()->createGlobalEditComponent());
    EXPECT_NE(dynamic_cast<FaskoGlobalEditComponent*>(made.get()), nullptr);
}

TEST_F(FaskoPages, CommonTabWritesTempoClockAndVelocity)
{
    FaskoGlobalEditComponent page;
    // Tab 0 is the common tab; its widgets are found by name, not by position.
    auto& common = *dynamic_cast<ControllerGlobalTab*>(page.getTabs().getTabContentComponent(0));
    auto& tempo = *dynamic_cast<juce::Slider*>(common.findWidget("BPM"));
    EXPECT_DOUBLE_EQ(tempo.getValue(), 120.0);
    // Tempo is stored as ten times the BPM over two bytes, high then low: 120.0 gives 1200 = 4 ×
    // 256 + 176, and 150.3 gives 1503 = 5 × 256 + 223. Both ends, 20 and 300, keep the same rule.
    const struct
    {
        double bpm;
        int high, low;
    } tempos[] = {{120.0, 4, 176}, {300.0, 11, 184}, {20.0, 0, 200}, {150.3, 5, 223}};
    for (const auto& t : tempos)
    {
        slide(tempo, t.bpm);
        EXPECT_EQ(global()[3], t.high) << t.bpm;
        EXPECT_EQ(global()[4], t.low) << t.bpm;
        EXPECT_DOUBLE_EQ(tempo.getValue(), t.bpm);
    }
    EXPECT_TRUE(environment().getDataCenter()->isGlobalModified());
    EXPECT_FALSE(undo().canUndo()) << "global values are written directly";

    // Item 2 stores 2 in byte 5, and a refresh reads that byte back as "External".
    pick(*dynamic_cast<juce::ComboBox*>(common.findWidget("MidiClock")), 2);
    EXPECT_EQ(global()[5], 2);
    common.refresh();
    EXPECT_EQ(dynamic_cast<juce::ComboBox*>(common.findWidget("MidiClock"))->getText(), "External");

    auto* velocity = common.findWidget("ConstVelocityValue");
    // The constant velocity slider starts disabled at 100 and is enabled by the velocity curve
    // item 3.
    EXPECT_FALSE(velocity->isEnabled());
    EXPECT_EQ((int) dynamic_cast<juce::Slider*>(velocity)->getValue(), 100);
    pick(*dynamic_cast<juce::ComboBox*>(common.findWidget("VelocityCurve")), 3);
    EXPECT_TRUE(velocity->isEnabled());
    // A channel byte of 16 has no item on the common tab's chooser, so after the refresh nothing
    // is selected.
    global()[0] = 16;
    common.refresh();
    EXPECT_EQ(dynamic_cast<juce::ComboBox*>(common.findWidget("MidiChannel"))->getSelectedItemIndex(), -1);
}

TEST_F(FaskoPages, XyPadAndTouchScaleTabsEnableByTheirSwitches)
{
    FaskoGlobalEditComponent page;
    auto& xy = *dynamic_cast<ControllerGlobalTab*>(page.getTabs().getTabContentComponent(1));
    auto& touch = *dynamic_cast<ControllerGlobalTab*>(page.getTabs().getTabContentComponent(2));
    auto& xAssign = *dynamic_cast<juce::ComboBox*>(xy.findWidget("X AssignType"));
    // The X polarity is the first chooser named "AssignType".
    auto* xPolarity = xy.findWidget("AssignType");
    auto* xNumber = xy.findWidget("X CcNumber");
    // Byte 7 holds the X assign type. Type 0 disables both widgets, type 2 keeps only the
    // polarity, types 1 and 3 enable both, and type 3 has no item in the chooser.
    const std::pair<int, std::pair<bool, bool>> axis[] = {
        {0, {false, false}}, {1, {true, true}}, {2, {false, true}}, {3, {true, true}}};
    for (const auto& [type, enabled] : axis)
    {
        global()[7] = (std::uint8_t) type;
        xy.refresh();
        EXPECT_EQ(xNumber->isEnabled(), enabled.first) << type;
        EXPECT_EQ(xPolarity->isEnabled(), enabled.second) << type;
        EXPECT_EQ(xAssign.getSelectedItemIndex(), type < 3 ? type : -1);
    }
    pick(*dynamic_cast<juce::ComboBox*>(xy.findWidget("MidiChannel")), 16);
    EXPECT_EQ(global()[14], 16);
    slide(*dynamic_cast<juce::Slider*>(xy.findWidget("OnValue")), 99);
    EXPECT_EQ(global()[18], 99);
    slide(*dynamic_cast<juce::Slider*>(xy.findWidget("OffValue")), 3);
    EXPECT_EQ(global()[17], 3);
    // Clearing byte 15 disables the three X-Y widgets, but the On slider keeps the 99 written
    // above.
    global()[15] = 0;
    xy.refresh();
    for (const char* name : {"CcNumber", "OnValue", "OffValue"})
        EXPECT_FALSE(xy.findWidget(name)->isEnabled()) << name;
    EXPECT_EQ((int) dynamic_cast<juce::Slider*>(xy.findWidget("OnValue"))->getValue(), 99);

    // Touch scale: gate speed by item, Y-axis CC by its switch.
    auto& speed = *dynamic_cast<juce::ComboBox*>(touch.findWidget("Speed"));
    // The gate speed is written as its item index to byte 27, both at item 10 and back at item 0.
    EXPECT_EQ(speed.getText(), "1/16");
    pick(speed, 10);
    EXPECT_EQ(global()[27], 10);
    pick(speed, 0);
    EXPECT_EQ(global()[27], 0);
    // Byte 22 switches the Y axis in the same way as the X type: 0 disables both, 2 keeps only the
    // polarity.
    const std::pair<int, std::pair<bool, bool>> yAxis[] = {{0, {false, false}}, {1, {true, true}}, {2, {false, true}}};
    for (const auto& [enable, enabled] : yAxis)
    {
        global()[22] = (std::uint8_t) enable;
        touch.refresh();
        EXPECT_EQ(touch.findWidget("Y CcNumber")->isEnabled(), enabled.first) << enable;
        EXPECT_EQ(touch.findWidget("Y Polarity")->isEnabled(), enabled.second) << enable;
    }
}

TEST_F(FaskoPages, UserScaleSpellsTheScaleFromTheSlidersValues)
{
    FaskoGlobalEditComponent page;
    auto& scale = *dynamic_cast<FaskoUserScaleEditComponent*>(page.getTabs().getTabContentComponent(3));
    EXPECT_EQ(scale.getScaleText(), "C  C#  D  D#  E  F  F#  G  G#  A  A#  B  ");
    EXPECT_EQ(textOf(*dynamic_cast<juce::Slider*>(scale.findWidget("Note Offset5"))), "+ 4");

    struct Case
    {
        std::vector<std::uint8_t> bytes; // length, then offsets
        const char* text;
        int enabledOffsets;
    };
    // Byte 30 is the length and bytes 31 on hold the offsets, and a case writes only as many
    // offsets as it lists. So the last case keeps bytes 32 and 33 from the second (13, 128,
    // spelled "C") and bytes 34 and 35 from the first (5, 7). A length of 200 still spells and
    // enables only twelve notes.
    const Case cases[] = {
        {{5, 0, 2, 4, 5, 7}, "C  D  E  F  G  ", 5},
        // Stored bytes past the names are spelled as the sliders show them.
        {{3, 255, 13, 128}, "C  C  C  ", 3},
        {{0, 11}, "B  ", 0},
        {{200, 1}, "C#  C  C  F  G  F  F#  G  G#  A  A#  B  ", 12},
    };
    for (const auto& c : cases)
    {
        global()[30] = c.bytes[0];
        for (size_t k = 1; k < c.bytes.size(); ++k)
            global()[30 + k] = c.bytes[k];
        // Refresh spells the scale from the stored bytes without writing them back, so
        // out-of-range bytes stay in storage.
        scale.refresh();
        EXPECT_EQ(scale.getScaleText(), c.text) << (int) c.bytes[0];
        for (int k = 1; k <= 12; ++k)
            EXPECT_EQ(scale.findWidget("Note Offset" + juce::String(k))->isEnabled(), k <= c.enabledOffsets)
                << (int) c.bytes[0] << "/" << k;
    }
    // The stored bytes stay until a slider moves; then it writes at once.
    EXPECT_EQ(global()[30], 200);
    global()[32] = 255;
    scale.refresh();
    EXPECT_EQ(global()[32], 255);
    slide(*dynamic_cast<juce::Slider*>(scale.findWidget("Note Offset2")), 9);
    EXPECT_EQ(global()[32], 9);
    // Length 2 spells offsets 1 and 9, "C#" and "A"; like all global writes it leaves no undo
    // step.
    slide(*dynamic_cast<juce::Slider*>(scale.findWidget("Length")), 2);
    EXPECT_EQ(global()[30], 2);
    EXPECT_EQ(scale.getScaleText(), "C#  A  ");
    EXPECT_FALSE(undo().canUndo());
    // noteName spells 0..11 as the twelve names and gives "C" for anything outside them, from -1
    // up to 255.
    const std::pair<int, const char*> names[] = {{-1, "C"}, {0, "C"}, {1, "C#"}, {11, "B"}, {12, "C"}, {255, "C"}};
    for (const auto& [offset, name] : names)
        EXPECT_EQ(FaskoUserScaleEditComponent::noteName(offset), name) << offset;
}
} // namespace fasko_pages_test
