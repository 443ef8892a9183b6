// The pages of keys and buttons that send control changes (Ambrel, Elvint)
// and Elvint's pitch button page.

#include "KeyboardPageTesting.h"
#include "PageExtras.h"

#include "base/MessageEngine.h"
#include "editor/ParameterSlider.h"
#include "editor/WheelSupportedComboBox.h"
#include "models/ambrel/AmbrelData.h"
#include "models/elvint/ElvintData.h"

#include <gtest/gtest.h>

#include <functional>

using namespace keyboard_test;

namespace
{
// One row per page: model picks the PageBench, title names the trace and snapshot, control is the
// single selected control, and widgets gives each child's name, bounds and combo items in creation
// order.
struct CcKeyPageSpec
{
    const char* model;
    const char* title;
    PageMaker make;
    ParameterInformation control;
    int width;
    int height;
    std::vector<WidgetSpec> widgets; // in creation order
};

// Item lists shared by the rows; the pitch page's response box uses the same four speeds as the
// Elvint switch speed.
std::vector<CcKeyPageSpec> ccKeyPageSpecs()
{
    const juce::StringArray onOff{"Disable", "Enable"};
    const juce::StringArray behaviour{"Momentary", "Toggle"};
    const juce::StringArray speeds{"Immediate", "Fast", "Normal", "Slow"};
    return {
        {"Ambrel",
         "AmbrelCcKey",
         maker<AmbrelCcKeyEditComponent>(),
         {3, 3, 0},
         480,
         250,
         {{"AssignType", {129, 24, 150, 24}, onOff},
          {"CcNumber", {128, 96, 104, 24}, {}},
          {"OffValue", {128, 128, 104, 24}, {}},
          {"OnValue", {128, 160, 104, 24}, {}},
          {"KeyBehavior", {128, 56, 150, 24}, behaviour}}},
        {"Elvint",
         "ElvintCcKey",
         maker<ElvintCcKeyEditComponent>(),
         {3, 2, 0},
         480,
         250,
         {{"AssignType", {155, 25, 96, 24}, onOff},
          {"CcNumber", {155, 95, 96, 24}, {}},
          {"OffValue", {155, 165, 96, 24}, {}},
          {"OnValue", {155, 130, 96, 24}, {}},
          {"Button Behavior", {155, 60, 96, 24}, behaviour},
          {"Switch Speed", {155, 200, 96, 24}, speeds}}},
        {"Elvint",
         "ElvintPitch",
         maker<ElvintPitchEditComponent>(),
         {4, 4, 0},
         400,
         200,
         {{"Pitch Bend Response", {155, 25, 96, 24}, speeds}}},
    };
}

TEST(CcKeyPages, SizesWidgetsInOrderBoundsItemsAndPicture)
{
    for (const auto& spec : ccKeyPageSpecs())
    {
        SCOPED_TRACE(spec.title);
        PageBench bench(spec.model);
        // The page's size is checked as constructed, before any bounds are set on it.
        auto page = spec.make(bench.select({spec.control}));
        EXPECT_EQ(page->getWidth(), spec.width);
        EXPECT_EQ(page->getHeight(), spec.height);
        expectWidgets(*page, spec.widgets, 20);
        // Moving the page changes only its position, so its first child must keep the bounds from
        // the table.
        page->setBounds(page->getBounds().withPosition(7, 9)); // resized keeps the layout
        EXPECT_EQ(page->getChildComponent(0)->getBounds(), spec.widgets[0].bounds);

        // Captions are painted white on the left of the widgets.
        const auto image = snapshotPage(*page, spec.title);
        // The rectangle ends at x 128, left of every row's first widget, so only captions can put
        // near-white pixels there.
        EXPECT_GT(countPixelsNear(image, {10, 24, 118, 26}, juce::Colours::white, 40), 20);
        // Building and painting the page leaves no undo step.
        EXPECT_FALSE(bench.undo().canUndo());
    }
}

// Two controls whose assign types a test sets apart, plus the names of the widgets that follow the
// assign type.
struct GatedControls
{
    const char* model;
    ParameterInformation first;
    ParameterInformation second;
    std::vector<const char*> gated;
    PageMaker make;
};

std::vector<GatedControls> gatedSelections()
{
    // The first row selects two keys of group 3, elements 4 and 17; the other rows select one
    // control from group 2 and one from group 3.
    return {
        {"Ambrel",
         {3, 3, 4},
         {3, 3, 17},
         {"CcNumber", "OffValue", "OnValue", "KeyBehavior"},
         maker<AmbrelCcKeyEditComponent>()},
        {"Ambrel",
         {3, 2, 0},
         {3, 3, 0},
         {"CcNumber", "OffValue", "OnValue", "KeyBehavior"},
         maker<AmbrelCcKeyEditComponent>()},
        {"Elvint",
         {3, 2, 0},
         {3, 3, 0},
         {"CcNumber", "OffValue", "OnValue", "Button Behavior", "Switch Speed"},
         maker<ElvintCcKeyEditComponent>()},
    };
}

// True when every named widget's enabled state equals enabled, so passing false checks that all
// are disabled.
bool allEnabled(const ControllerEditPage& page, const std::vector<const char*>& names, bool enabled)
{
    for (const auto* name : names)
        if (page.findWidget(name)->isEnabled() != enabled)
            return false;
    return true;
}

TEST(CcKeyPages, MixedAssignTypesDisableAllButTheAssignBoxUntilEnableIsChosen)
{
    for (const auto& s : gatedSelections())
    {
        SCOPED_TRACE(s.model);
        PageBench bench(s.model);
        // First control on Disable (0), second on Enable (1), and a value at parameter 4 of the
        // first so its survival can be checked.
        bench.store(s.first.group, s.first.element, 0, 0);
        bench.store(s.second.group, s.second.element, 0, 1);
        bench.store(s.first.group, s.first.element, 4, 90);
        auto page = s.make(bench.select({s.first, s.second}));
        auto& assign = widget<juce::ComboBox>(*page, "AssignType");
        EXPECT_EQ(assign.getSelectedItemIndex(), -1);
        EXPECT_TRUE(assign.isEnabled());
        EXPECT_TRUE(allEnabled(*page, s.gated, false));

        pick(assign, 1); // "Enable"
        EXPECT_EQ(bench.value(s.first.group, s.first.element, 0), 1);
        EXPECT_EQ(bench.value(s.second.group, s.second.element, 0), 1);
        // One transaction holding one action per control.
        EXPECT_EQ(bench.undo().getUndoDescriptions(), juce::StringArray("SetParameterByEditPage"));
        EXPECT_EQ(bench.undo().getNumActionsInCurrentTransaction(), 2);
        EXPECT_TRUE(allEnabled(*page, s.gated, true));

        // "Disable" greys the rest out and keeps their values.
        pick(assign, 0);
        // Disable greys out the gated widgets but leaves the first control's parameter 4 at 90.
        EXPECT_TRUE(allEnabled(*page, s.gated, false));
        EXPECT_EQ(bench.value(s.first.group, s.first.element, 4), 90);
        EXPECT_EQ(bench.value(s.first.group, s.first.element, 0), 0);

        // Two undos revert Disable and then Enable, back to 0 and 1, which disagree again.
        bench.undo().undo();
        bench.undo().undo();
        PageBench::settle();
        EXPECT_EQ(bench.value(s.first.group, s.first.element, 0), 0);
        EXPECT_EQ(bench.value(s.second.group, s.second.element, 0), 1);
        EXPECT_EQ(assign.getText(), "Disable"); // disagreeing again: the box keeps what it showed
        EXPECT_TRUE(allEnabled(*page, s.gated, false));
        EXPECT_FALSE(bench.undo().canUndo()); // refreshes wrote nothing
    }
}

TEST(CcKeyPages, DisagreeingCcNumbersShowNoNumberAndATypedNumberGoesToEveryKey)
{
    PageBench bench("Ambrel");
    for (int key : {2, 3})
        bench.store(3, key, 0, 1);
    // Both keys are assigned but carry CC numbers 5 and 9.
    bench.store(3, 2, 1, 5);
    bench.store(3, 3, 1, 9);
    AmbrelCcKeyEditComponent page(bench.select({{3, 3, 2}, {3, 3, 3}}));
    auto& cc = widget<ParameterSlider>(page, "CcNumber");
    // Disagreeing numbers leave the text empty and the slider at 0.
    EXPECT_EQ(textOf(cc), "");
    EXPECT_EQ(cc.getValue(), 0.0);
    EXPECT_TRUE(cc.isEnabled());

    // Another change makes a refresh; the box stays empty and keeps its value.
    pick(widget<juce::ComboBox>(page, "KeyBehavior"), 1);
    EXPECT_EQ(textOf(cc), "");
    EXPECT_EQ(cc.getValue(), 0.0);
    // The refresh did not write the slider's 0 back over the stored 5.
    EXPECT_EQ(bench.value(3, 2, 1), 5);

    typeNumber(cc, "33");
    EXPECT_EQ(bench.value(3, 2, 1), 33);
    EXPECT_EQ(bench.value(3, 3, 1), 33);
    EXPECT_EQ(textOf(cc), "33");
    // The typed number writes both keys in one transaction; with the behaviour pick before it, two
    // steps are on the stack.
    EXPECT_EQ(bench.undo().getNumActionsInCurrentTransaction(), 2);
    EXPECT_EQ(bench.undo().getUndoDescriptions().size(), 2);
    EXPECT_EQ(bench.undo().getUndoDescription(), "SetParameterByEditPage");

    // Outside the range: the box limits the number before writing it.
    typeNumber(cc, "200");
    // 200 is limited to 127 before it is written.
    EXPECT_EQ(bench.value(3, 2, 1), 127);
    EXPECT_EQ(cc.getValue(), 127.0);
}

TEST(CcKeyPages, OutOfRangeBytesFromAFileAreShownLimitedAndLeftAlone)
{
    struct Case
    {
        const char* model;
        ParameterInformation control;
        const char* name;
        int parameter;
        int stored;
        PageMaker make;
    };
    // Each case stores a value above 127 in one parameter: 200, 128 and 255.
    const Case cases[] = {
        {"Ambrel", {3, 3, 24}, "OnValue", 4, 200, maker<AmbrelCcKeyEditComponent>()},
        {"Ambrel", {3, 2, 0}, "CcNumber", 1, 128, maker<AmbrelCcKeyEditComponent>()},
        {"Elvint", {3, 3, 0}, "OffValue", 3, 255, maker<ElvintCcKeyEditComponent>()},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        PageBench bench(c.model);
        bench.store(c.control.group, c.control.element, 0, 1);
        bench.store(c.control.group, c.control.element, c.parameter, c.stored);
        ASSERT_EQ(bench.value(c.control.group, c.control.element, c.parameter), c.stored);
        auto page = c.make(bench.select({c.control}));
        auto& box = widget<juce::Slider>(*page, c.name);
        // The slider shows 127 while the byte keeps the stored value.
        EXPECT_EQ(box.getValue(), 127.0);
        pick(widget<juce::ComboBox>(*page, "AssignType"), 1); // the same item: no change
        PageBench::settle();
        EXPECT_EQ(bench.value(c.control.group, c.control.element, c.parameter), c.stored);
        EXPECT_FALSE(bench.undo().canUndo());

        // A real edit replaces the out-of-range byte.
        slide(box, 126);
        EXPECT_EQ(bench.value(c.control.group, c.control.element, c.parameter), 126);
    }
}

TEST(CcKeyPages, UnknownAssignTypeShowsAnEmptyBoxAndEnablesTheRest)
{
    for (const auto& s : gatedSelections())
    {
        SCOPED_TRACE(s.model);
        PageBench bench(s.model);
        // Assign type 2 matches neither item of the box, and parameter 2 = 1 sets the behaviour to
        // Toggle.
        bench.store(s.first.group, s.first.element, 0, 2);
        bench.store(s.first.group, s.first.element, 2, 1);
        auto page = s.make(bench.select({s.first}));
        auto& assign = widget<juce::ComboBox>(*page, "AssignType");
        EXPECT_EQ(assign.getSelectedItemIndex(), -1);
        EXPECT_EQ(assign.getText(), "");
        // Unlike disagreeing types, an unknown assign type leaves every gated widget enabled.
        EXPECT_TRUE(allEnabled(*page, s.gated, true));
        EXPECT_EQ(widget<juce::ComboBox>(*page, s.gated[3]).getText(), "Toggle");
        EXPECT_EQ(bench.value(s.first.group, s.first.element, 0), 2);
        EXPECT_FALSE(bench.undo().canUndo());
    }
}

TEST(CcKeyPages, ElvintSwitchSpeedAndOnOffValuesWriteTheirOwnParameters)
{
    PageBench bench("Elvint");
    // The selected button is enabled, and group 2 element 0 gets a value that must survive the
    // edits.
    bench.store(3, 0, 0, 1);
    bench.store(2, 0, 5, 1);
    ElvintCcKeyEditComponent page(bench.select({{3, 3, 0}}));
    pick(widget<juce::ComboBox>(page, "Switch Speed"), 3);
    slide(widget<juce::Slider>(page, "OnValue"), 100);
    slide(widget<juce::Slider>(page, "OffValue"), 7);
    // Switch speed is parameter 5, on value 4, off value 3, and each edit is its own undo step.
    EXPECT_EQ(bench.value(3, 0, 5), 3);
    EXPECT_EQ(bench.value(3, 0, 4), 100);
    EXPECT_EQ(bench.value(3, 0, 3), 7);
    EXPECT_EQ(bench.undo().getUndoDescriptions().size(), 3);
    EXPECT_EQ(bench.value(2, 0, 5), 1); // the unselected button stays as it was
}

TEST(CcKeyPages, PitchPageShowsAndWritesTheResponse)
{
    PageBench bench("Elvint");
    // A stored 2 shows as "Normal", the third speed.
    bench.store(4, 0, 0, 2);
    ElvintPitchEditComponent page(bench.select({{4, 4, 0}}));
    auto& response = widget<juce::ComboBox>(page, "Pitch Bend Response");
    EXPECT_EQ(response.getText(), "Normal");
    EXPECT_TRUE(response.isEnabled());
    EXPECT_FALSE(bench.undo().canUndo());

    pick(response, 3);
    EXPECT_EQ(bench.value(4, 0, 0), 3);
    EXPECT_EQ(bench.undo().getUndoDescription(), "SetParameterByEditPage");
    bench.undo().undo();
    PageBench::settle();
    EXPECT_EQ(response.getText(), "Normal");

    // A value outside the four speeds is written outside the page and shows only after the
    // broadcast refreshes it: no item selected, and the stored 9 is left alone.
    bench.store(4, 0, 0, 9); // from a file
    postBroadcastMessage(1);
    PageBench::settle();
    EXPECT_EQ(response.getSelectedItemIndex(), -1);
    EXPECT_EQ(bench.value(4, 0, 0), 9);
}
} // namespace
