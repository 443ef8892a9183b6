/*
 * Checks the joystick axis, joystick button and sustain-button edit pages of the Hestra and Nembra
 * models against one table of cases. Each PageCase names the model, a maker that builds the page
 * from a selection, the control it edits (edit type, group, element), its child widgets in child
 * order with their bounds, and its two assign-type texts. A test makes a PageBench for the model
 * and stores parameter values for a group. It then selects one or two controls, builds the page,
 * and checks what the page shows, what picks, slides and wheel moves write, and which undo steps
 * they leave.
 */
#include "KeyboardPageTesting.h"
#include "PageExtras.h"

#include "base/ColorTable.h"
#include "editor/ParameterSlider.h"
#include "editor/WheelSupportedComboBox.h"
#include "models/hestra/HestraData.h"
#include "models/nembra/NembraData.h"

#include <gtest/gtest.h>

#include <functional>

using namespace keyboard_test;

namespace
{
using Selection = juce::Array<ParameterInformation*>;

// Controls {edit type, group, element} of both panels.
const ParameterInformation upper{3, 2, 0}, lower{4, 3, 0}, joystickButton{5, 4, 0}, sustainButton{5, 5, 0},
    sustainOnItsOwnType{6, 5, 0};

// boxes[i] is the bounds of the widget named fieldOrder[i].
struct PageCase
{
    const char* title;
    const char* model;
    PageMaker make;
    ParameterInformation control;
    // This is child order, not parameter number. Nembra's button pages put ButtonBehavior last,
    // though it is parameter 2 and sits at y 88, between CcNumber and OffValue.
    std::vector<juce::String> fieldOrder;
    std::vector<juce::Rectangle<int>> boxes; // in field order
    juce::StringArray assignItems;
};

// Hestra pages place their widgets at x 138 (the sustain page at 128) and Nembra pages at x 180.
// Nembra's two axis pages offer "Disable" and "Enable", while every other page offers "No Assign"
// and "Control Change".
std::vector<PageCase> pageCases()
{
    using R = juce::Rectangle<int>;
    const juce::StringArray noAssign{"No Assign", "Control Change"}, disable{"Disable", "Enable"};
    return {
        {"HestraUpper",
         "Hestra",
         maker<HestraJoystickUpperEditComponent>(),
         upper,
         {"AssignType", "CcNumber", "CenterValue", "TopValue"},
         {R(138, 24, 150, 24), R(138, 56, 104, 24), R(138, 88, 104, 24), R(138, 120, 104, 24)},
         noAssign},
        {"HestraLower",
         "Hestra",
         maker<HestraJoystickLowerEditComponent>(),
         lower,
         {"AssignType", "CcNumber", "CenterValue", "BottomValue"},
         {R(138, 24, 150, 24), R(138, 56, 104, 24), R(138, 88, 104, 24), R(138, 120, 104, 24)},
         noAssign},
        {"HestraButton",
         "Hestra",
         maker<HestraJoystickButtonEditComponent>(),
         joystickButton,
         {"AssignType", "CcNumber", "ButtonBehavior", "OffValue", "OnValue"},
         {R(138, 24, 150, 24), R(138, 56, 104, 24), R(138, 88, 104, 24), R(138, 120, 104, 24),
          R(138, 150, 104, 24)},
         noAssign},
        {"HestraSustain",
         "Hestra",
         maker<HestraSustainButtonEditComponent>(),
         sustainOnItsOwnType,
         {"AssignType", "CcNumber", "ButtonBehavior", "OffValue", "OnValue"},
         {R(128, 24, 150, 24), R(128, 56, 104, 24), R(128, 88, 104, 24), R(128, 120, 104, 24),
          R(128, 150, 104, 24)},
         noAssign},
        {"NembraUpper",
         "Nembra",
         maker<NembraJoystickUpperEditComponent>(),
         upper,
         {"AssignType", "CcNumber", "CenterValue", "TopValue"},
         {R(180, 24, 150, 24), R(180, 56, 104, 24), R(180, 88, 104, 24), R(180, 120, 104, 24)},
         disable},
        {"NembraLower",
         "Nembra",
         maker<NembraJoystickLowerEditComponent>(),
         lower,
         {"AssignType", "CcNumber", "CenterValue", "BottomValue"},
         {R(180, 24, 150, 24), R(180, 56, 104, 24), R(180, 88, 104, 24), R(180, 120, 104, 24)},
         disable},
        {"NembraButton",
         "Nembra",
         maker<NembraJoystickButtonEditComponent>(),
         joystickButton,
         {"AssignType", "CcNumber", "OffValue", "OnValue", "ButtonBehavior"},
         {R(180, 24, 150, 24), R(180, 56, 104, 24), R(180, 120, 104, 24), R(180, 152, 104, 24),
          R(180, 88, 104, 24)},
         noAssign},
        {"NembraSustain",
         "Nembra",
         maker<NembraSustainButtonEditComponent>(),
         sustainOnItsOwnType,
         {"AssignType", "CcNumber", "OffValue", "OnValue", "ButtonBehavior"},
         {R(180, 24, 150, 24), R(180, 56, 104, 24), R(180, 120, 104, 24), R(180, 152, 104, 24),
          R(180, 88, 104, 24)},
         noAssign},
    };
}

// The cases are built once into a function-local static, so the returned reference stays valid
// across tests. An unknown title throws.
const PageCase& pageCase(const char* title)
{
    static const auto cases = pageCases();
    for (const auto& c : cases)
        if (juce::String(c.title) == title)
            return c;
    throw std::runtime_error("no page case");
}

// Every page: its size, its widgets in field order at their boxes, the
// item texts, the parameter each widget shows; opening writes nothing.
TEST(JoystickPages, LayoutItemsAndShownParametersOfEveryPage)
{
    for (const auto& c : pageCases())
    {
        SCOPED_TRACE(c.title);
        PageBench bench(c.model);
        const int group = c.control.group;
        // Parameter 0 gets 1, selecting the second assign item. Each later parameter gets 10 times
        // its number, except parameter 2 of five-widget pages, which gets 1. A four-widget page
        // thus shows CcNumber 10, CenterValue 20 and its top or bottom value 30; a five-widget
        // page shows CcNumber 10, "Toggle", OffValue 30 and OnValue 40.
        bench.store(group, 0, 0, 1);
        for (int parameter = 1; parameter < (int) c.fieldOrder.size(); ++parameter)
            bench.store(group, 0, parameter, parameter == 2 && c.fieldOrder.size() == 5 ? 1 : 10 * parameter);

        auto page = c.make(bench.select({c.control}));
        EXPECT_EQ(page->getWidth(), 480);
        EXPECT_EQ(page->getHeight(), 250);
        // The page has exactly one child per field, so no other child components exist.
        ASSERT_EQ(page->getNumChildComponents(), (int) c.fieldOrder.size());
        for (int i = 0; i < (int) c.fieldOrder.size(); ++i)
        {
            auto* child = page->getChildComponent(i);
            EXPECT_EQ(child->getName(), c.fieldOrder[(size_t) i]);
            EXPECT_EQ(child->getBounds(), c.boxes[(size_t) i]) << c.fieldOrder[(size_t) i];
            EXPECT_TRUE(child->isEnabled());
        }
        // Item ids start at 1, so index 1 has id 2, and a stored 1 selects index 1.
        auto& assign = widget<juce::ComboBox>(*page, "AssignType");
        ASSERT_EQ(assign.getNumItems(), 2);
        EXPECT_EQ(assign.getItemText(0), c.assignItems[0]);
        EXPECT_EQ(assign.getItemText(1), c.assignItems[1]);
        EXPECT_EQ(assign.getItemId(1), 2);
        EXPECT_EQ(assign.getText(), c.assignItems[1]);
        EXPECT_EQ(widget<juce::Slider>(*page, "CcNumber").getValue(), 10.0);
        if (c.fieldOrder.size() == 5)
        {
            auto& behavior = widget<juce::ComboBox>(*page, "ButtonBehavior");
            EXPECT_EQ(behavior.getItemText(0), "Momentary");
            // Parameter 2's stored 1 selects the second behaviour item.
            EXPECT_EQ(behavior.getText(), "Toggle");
            EXPECT_EQ(widget<juce::Slider>(*page, "OffValue").getValue(), 30.0);
            EXPECT_EQ(widget<juce::Slider>(*page, "OnValue").getValue(), 40.0);
        }
        else
        {
            EXPECT_EQ(widget<juce::Slider>(*page, "CenterValue").getValue(), 20.0);
            EXPECT_EQ(widget<juce::Slider>(*page, c.fieldOrder[3]).getValue(), 30.0);
            // The top and bottom sliders end at 127.
            EXPECT_EQ(widget<juce::Slider>(*page, c.fieldOrder[3]).getMaximum(), 127.0);
        }
        PageBench::settle();
        // No undo step exists after building and settling, so opening the page wrote nothing.
        EXPECT_FALSE(bench.undo().canUndo());
    }
}

// The assign type enables the rest: choosing the second item writes 1 and
// the refresh enables; the first item disables again. A disabled widget
// ignores the wheel.
TEST(JoystickPages, AssignTypeGatesTheOtherWidgets)
{
    for (const auto* title : {"HestraUpper", "NembraLower", "HestraSustain"})
    {
        SCOPED_TRACE(title);
        const auto& c = pageCase(title);
        PageBench bench(c.model);
        const int group = c.control.group;
        // Assign 0 selects the first item, which disables every child after AssignType, child 0.
        bench.store(group, 0, 0, 0);
        bench.store(group, 0, 1, 7);
        auto page = c.make(bench.select({c.control}));
        auto& assign = widget<WheelSupportedComboBox>(*page, "AssignType");
        auto& cc = widget<ParameterSlider>(*page, "CcNumber");
        EXPECT_EQ(assign.getText(), c.assignItems[0]);
        for (int i = 1; i < page->getNumChildComponents(); ++i)
            EXPECT_FALSE(page->getChildComponent(i)->isEnabled()) << i;
        EXPECT_EQ(cc.getValue(), 7.0); // a disabled widget still shows its value

        // A disabled slider ignores the wheel: the value stays 7 and no undo step appears.
        wheel(cc, 1.0f);
        EXPECT_EQ(bench.value(group, 0, 1), 7);
        EXPECT_FALSE(bench.undo().canUndo());

        // Picking index 1 writes 1, and the page then enables every other widget.
        pick(assign, 1);
        EXPECT_EQ(bench.value(group, 0, 0), 1);
        for (int i = 1; i < page->getNumChildComponents(); ++i)
            EXPECT_TRUE(page->getChildComponent(i)->isEnabled()) << i;
        wheel(cc, 1.0f);
        // A positive wheel delta on the enabled slider raises the value by one, from 7 to 8.
        EXPECT_EQ(bench.value(group, 0, 1), 8);
        wheel(assign, 1.0f); // up: back to the first item
        EXPECT_EQ(bench.value(group, 0, 0), 0);
        EXPECT_FALSE(cc.isEnabled());
    }
}

// Both buttons on one page: a disagreement leaves the widget as built, and
// every change goes to both controls as one undo step.
TEST(JoystickPages, BothButtonsSelectedTogether)
{
    for (const auto* title : {"HestraButton", "NembraButton"})
    {
        SCOPED_TRACE(title);
        const auto& c = pageCase(title);
        PageBench bench(c.model);
        // Group 4 holds assign 1 and group 5 holds 0. They disagree, so AssignType selects nothing
        // and the other widgets stay disabled.
        bench.store(4, 0, 0, 1);
        bench.store(5, 0, 0, 0);
        auto page = c.make(bench.select({joystickButton, sustainButton}));
        auto& assign = widget<juce::ComboBox>(*page, "AssignType");
        EXPECT_EQ(assign.getSelectedItemIndex(), -1);
        EXPECT_EQ(assign.getText(), "");
        for (const auto* name : {"CcNumber", "ButtonBehavior", "OffValue", "OnValue"})
            EXPECT_FALSE(page->findWidget(name)->isEnabled()) << name;

        // One pick writes 1 to both groups.
        pick(assign, 1);
        EXPECT_EQ(bench.value(4, 0, 0), 1);
        EXPECT_EQ(bench.value(5, 0, 0), 1);
        EXPECT_TRUE(page->findWidget("OnValue")->isEnabled());
        // One undo returns group 5 to 0 and leaves group 4 at the 1 it already had, so the pick
        // was a single step. After the refresh the two disagree: the combo keeps its text, but
        // OnValue is disabled again.
        bench.undo().undo();
        PageBench::settle();
        EXPECT_EQ(bench.value(4, 0, 0), 1);
        EXPECT_EQ(bench.value(5, 0, 0), 0);
        EXPECT_EQ(assign.getText(), c.assignItems[1]); // the selection disagrees again: kept
        EXPECT_FALSE(page->findWidget("OnValue")->isEnabled());
    }
}

TEST(JoystickPages, AgreeingAssignWithDifferentNumbersKeepsTheSliderAsBuilt)
{
    PageBench bench("Hestra");
    // Both assigns are 1, so everything is enabled. CcNumber differs (64 against 65), so its
    // slider shows the 0 it was built with, while OnValue (parameter 4) agrees at 100 and is
    // shown.
    bench.store(4, 0, 0, 1);
    bench.store(5, 0, 0, 1);
    bench.store(4, 0, 1, 64);
    bench.store(5, 0, 1, 65);
    bench.store(4, 0, 4, 100);
    bench.store(5, 0, 4, 100);
    HestraJoystickButtonEditComponent page(bench.select({joystickButton, sustainButton}));
    auto& cc = widget<juce::Slider>(page, "CcNumber");
    EXPECT_TRUE(cc.isEnabled());
    EXPECT_EQ(cc.getValue(), 0.0);
    EXPECT_EQ(widget<juce::Slider>(page, "OnValue").getValue(), 100.0);

    // Each slide writes both groups as its own undo step. The first undo takes 21 back to 20, the
    // second restores 64 and 65, and then no step remains.
    slide(cc, 20.0);
    EXPECT_EQ(bench.value(4, 0, 1), 20);
    EXPECT_EQ(bench.value(5, 0, 1), 20);
    EXPECT_EQ(cc.getValue(), 20.0);
    slide(cc, 21.0);
    bench.undo().undo();
    PageBench::settle();
    EXPECT_EQ(cc.getValue(), 20.0);
    bench.undo().undo();
    PageBench::settle();
    EXPECT_EQ(bench.value(4, 0, 1), 64);
    EXPECT_EQ(bench.value(5, 0, 1), 65);
    EXPECT_EQ(cc.getValue(), 20.0); // disagreement again: kept
    EXPECT_FALSE(bench.undo().canUndo());
}

// Bytes from a device or a file can hold what the page does not offer.
TEST(JoystickPages, OutOfRangeStoredValuesAreShownButNotWritten)
{
    for (const auto* title : {"HestraUpper", "NembraButton"})
    {
        SCOPED_TRACE(title);
        const auto& c = pageCase(title);
        PageBench bench(c.model);
        const int group = c.control.group;
        // Assign 2 has no item, so nothing is selected, yet CcNumber stays enabled. CcNumber's 200
        // is shown as 127, the top of its range. Neither 200 nor parameter 2's 255 is rewritten by
        // the refresh.
        bench.store(group, 0, 0, 2);
        bench.store(group, 0, 1, 200);
        bench.store(group, 0, 2, 255);
        auto page = c.make(bench.select({c.control}));
        auto& assign = widget<juce::ComboBox>(*page, "AssignType");
        EXPECT_EQ(assign.getSelectedItemIndex(), -1);
        EXPECT_EQ(assign.getText(), "");
        auto& cc = widget<juce::Slider>(*page, "CcNumber");
        EXPECT_TRUE(cc.isEnabled());
        EXPECT_EQ(cc.getValue(), 127.0);
        EXPECT_EQ(cc.getTextFromValue(cc.getValue()), "127");
        PageBench::settle();
        EXPECT_EQ(bench.value(group, 0, 1), 200);
        EXPECT_EQ(bench.value(group, 0, 2), 255);
        EXPECT_FALSE(bench.undo().canUndo());
    }
}

// The sustain button's control opens the Joystick Button page, which then
// edits group 5; the page for edit type 6 does the same with its own layout.
TEST(JoystickPages, SustainButtonPagesWriteGroupFive)
{
    struct Case
    {
        const char* title;
        ParameterInformation control;
    };
    for (const auto& [title, control] :
         {Case{"HestraButton", sustainButton}, Case{"NembraButton", sustainButton},
          Case{"HestraSustain", sustainOnItsOwnType}, Case{"NembraSustain", sustainOnItsOwnType}})
    {
        SCOPED_TRACE(title);
        const auto& c = pageCase(title);
        PageBench bench(c.model);
        bench.store(4, 0, 0, 1);
        bench.store(5, 0, 0, 1);
        // Group 4's off value is 5 and group 5's is 6. The page shows 6, so both sustain controls
        // make the page read and write group 5.
        bench.store(4, 0, 3, 5);
        bench.store(5, 0, 3, 6);
        auto page = c.make(bench.select({control}));
        auto& off = widget<juce::Slider>(*page, "OffValue");
        EXPECT_EQ(off.getValue(), 6.0);
        // The slide lands in group 5 only; group 4 keeps its 5.
        slide(off, 90.0);
        EXPECT_EQ(bench.value(5, 0, 3), 90);
        EXPECT_EQ(bench.value(4, 0, 3), 5);
        pick(widget<juce::ComboBox>(*page, "ButtonBehavior"), 1);
        EXPECT_EQ(bench.value(5, 0, 2), 1);
        // The last step's description is the one these page writes record.
        EXPECT_EQ(bench.undo().getUndoDescription(), "SetParameterByEditPage");
    }
}

// Several parameters of every selected control in one step, in the order
// given; one undo takes all of them back.
TEST(JoystickPages, SetParametersWritesEverythingAsOneUndoStep)
{
    PageBench bench("Nembra");
    bench.store(4, 0, 3, 1);
    bench.store(5, 0, 3, 2);
    bench.store(4, 0, 4, 3);
    bench.store(5, 0, 4, 4);
    NembraJoystickButtonEditComponent page(bench.select({joystickButton, sustainButton}));
    // Two parameters for each of two controls make four actions in the current transaction,
    // written in the order given.
    page.setParameters({{3, 50}, {4, 60}});
    EXPECT_EQ(bench.undo().getNumActionsInCurrentTransaction(), 4);
    for (int group : {4, 5})
    {
        EXPECT_EQ(bench.value(group, 0, 3), 50);
        EXPECT_EQ(bench.value(group, 0, 4), 60);
    }
    PageBench::settle();
    EXPECT_EQ(widget<juce::Slider>(page, "OnValue").getValue(), 60.0);
    // A single undo restores all four earlier values: 1, 2, 3 and 4.
    bench.undo().undo();
    EXPECT_EQ(bench.value(4, 0, 3), 1);
    EXPECT_EQ(bench.value(5, 0, 3), 2);
    EXPECT_EQ(bench.value(4, 0, 4), 3);
    EXPECT_EQ(bench.value(5, 0, 4), 4);
    EXPECT_FALSE(bench.undo().canUndo());

    // An empty list records no undo step.
    page.setParameters({});
    EXPECT_FALSE(bench.undo().canUndo());
}

// A picture of each page on the editor's background: every widget is drawn.
TEST(JoystickPages, SnapshotsDrawEveryWidget)
{
    for (const auto& c : pageCases())
    {
        PageBench bench(c.model);
        auto page = c.make(bench.select({c.control}));
        // Draws the page under its title and lists any widgets found undrawn. The test passes on
        // an empty list and otherwise prints the names.
        const auto undrawn = undrawnWidgets(*page, snapshotPage(*page, c.title));
        EXPECT_TRUE(undrawn.isEmpty()) << undrawn.joinIntoString(", ");
    }
}
} // namespace
