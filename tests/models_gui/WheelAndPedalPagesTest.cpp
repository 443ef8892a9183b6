// The mod wheel page of Dovra and Mivoss and Mivoss's pedal page.

#include "KeyboardPageTesting.h"
#include "PageExtras.h"

#include "base/MessageEngine.h"
#include "editor/ParameterSlider.h"
#include "editor/WheelSupportedComboBox.h"
#include "models/dovra/DovraModWheelEditComponent.h"
#include "models/mivoss/MivossModWheelEditComponent.h"
#include "models/mivoss/MivossPedalEditComponent.h"

#include <gtest/gtest.h>

#include <functional>

using namespace keyboard_test;

namespace
{
// Expected shape of one page. `model` picks the bench's model. `title` names the trace and the
// snapshot. `control` is the address handed to `select`. `width` and `height` are the page size,
// and `textBoxHeight` is passed to `expectWidgets` for every widget.
struct WheelPageSpec
{
    const char* model;
    const char* title;
    PageMaker make;
    ParameterInformation control;
    int width;
    int height;
    int textBoxHeight;
    std::vector<WidgetSpec> widgets; // in creation order
};

// Two wheel pages and one pedal page. The enable test skips the pedal spec by its title suffix.
// Each widget row gives a name, bounds and combo items; number sliders give no items.
std::vector<WheelPageSpec> wheelPageSpecs()
{
    // Item 0 is "Disable" and item 1 is "Enable", so `pick(assign, 1)` turns the wheel on.
    const juce::StringArray onOff{"Disable", "Enable"};
    // Mivoss's TopValue sits above BottomValue (y 104 against 144), even though BottomValue is
    // created first.
    return {
        {"Dovra",
         "DovraModWheel",
         maker<DovraModWheelEditComponent>(),
         {3, 2, 0},
         480,
         250,
         20,
         {{"AssignType", {128, 24, 150, 24}, onOff},
          {"CcNumber", {128, 56, 104, 24}, {}},
          {"BottomValue", {128, 88, 104, 24}, {}},
          {"TopValue", {128, 120, 104, 24}, {}}}},
        {"Mivoss",
         "MivossModWheel",
         maker<MivossModWheelEditComponent>(),
         {3, 2, 0},
         400,
         200,
         24,
         {{"AssignType", {180, 24, 96, 24}, onOff},
          {"CcNumber", {180, 64, 100, 24}, {}},
          {"BottomValue", {180, 144, 100, 24}, {}},
          {"TopValue", {180, 104, 100, 24}, {}}}},
        {"Mivoss",
         "MivossPedal",
         maker<MivossPedalEditComponent>(),
         {4, 3, 0},
         400,
         200,
         24,
         {{"CcNumber", {180, 24, 100, 24}, {}}, {"PedalPolarity", {180, 64, 96, 24}, {"Auto", "-", "+"}}}},
    };
}

TEST(WheelAndPedalPages, SizesWidgetsInOrderBoundsItemsAndPicture)
{
    for (const auto& spec : wheelPageSpecs())
    {
        SCOPED_TRACE(spec.title);
        PageBench bench(spec.model);
        auto page = spec.make(bench.select({spec.control}));
        EXPECT_EQ(page->getWidth(), spec.width);
        EXPECT_EQ(page->getHeight(), spec.height);
        expectWidgets(*page, spec.widgets, spec.textBoxHeight);
        const auto image = snapshotPage(*page, spec.title);
        // At least 21 near-white pixels, within a tolerance of 40, must show in the first caption
        // row left of the widgets.
        EXPECT_GT(countPixelsNear(image, {16, 24, 96, 24}, juce::Colours::white, 40), 20);
        // Building and drawing a page must record no undo step.
        EXPECT_FALSE(bench.undo().canUndo());
    }
}

// Dovra's captions end at the widgets, Mivoss's start at the left margin.
TEST(WheelAndPedalPages, CaptionsAreRightJustifiedOnDovraAndLeftJustifiedOnMivoss)
{
    // Finds the horizontal span of bright caption text. It scans each column top to bottom and
    // treats the first pixel brighter than 0.8 as ink for that column.
    auto inkColumns = [](const juce::Image& image, juce::Rectangle<int> area)
    {
        juce::Range<int> columns;
        for (int x = area.getX(); x < area.getRight(); ++x)
            for (int y = area.getY(); y < area.getBottom(); ++y)
                if (image.getPixelAt(x, y).getBrightness() > 0.8f)
                {
                    // The first inked column starts a one-wide range, and later inked columns
                    // stretch its end.
                    columns = columns.isEmpty() ? juce::Range<int>(x, x + 1) : columns.getUnionWith(x);
                    // One bright pixel settles the column, so the scan moves on to the next
                    // column.
                    break;
                }
        return columns;
    };
    {
        PageBench bench("Dovra");
        DovraModWheelEditComponent page(bench.select({{3, 2, 0}}));
        const auto ink = inkColumns(snapshotPage(page, "DovraModWheel"), {16, 56, 96, 24}); // "CC Number"
        // The area spans x 16 to 112. Ink starting past 30 and reaching past 100 means the text
        // hugs the widget side.
        EXPECT_GT(ink.getStart(), 30);
        EXPECT_GT(ink.getEnd(), 100);
    }
    {
        PageBench bench("Mivoss");
        MivossPedalEditComponent page(bench.select({{4, 3, 0}}));
        const auto ink = inkColumns(snapshotPage(page, "MivossPedal"), {16, 64, 160, 24}); // "Polarity"
        // Ink starting before 20 and ending before 100 means the text starts at the left margin of
        // a 160-wide area.
        EXPECT_LT(ink.getStart(), 20);
        EXPECT_LT(ink.getEnd(), 100);
    }
}

TEST(WheelAndPedalPages, WheelEnableGatesTheNumberBoxesAndKeepsTheirValues)
{
    for (const auto& spec : wheelPageSpecs())
    {
        // The pedal page has no AssignType box, so it is skipped.
        if (juce::String(spec.title).endsWith("Pedal"))
            continue;
        SCOPED_TRACE(spec.title);
        PageBench bench(spec.model);
        // The wheel bytes are: slot 0 assign (0 = disabled), slot 1 CC number, slot 2 bottom
        // value, slot 3 top value.
        bench.store(2, 0, 0, 0);
        bench.store(2, 0, 1, 11);
        bench.store(2, 0, 2, 22);
        bench.store(2, 0, 3, 33);
        auto page = spec.make(bench.select({spec.control}));
        auto& assign = widget<juce::ComboBox>(*page, "AssignType");
        auto numberBoxesEnabled = [&](bool enabled)
        {
            for (const auto* name : {"CcNumber", "BottomValue", "TopValue"})
                if (page->findWidget(name)->isEnabled() != enabled)
                    return false;
            return true;
        };
        EXPECT_EQ(assign.getText(), "Disable");
        EXPECT_TRUE(numberBoxesEnabled(false));
        // A disabled box still shows its stored value.
        EXPECT_EQ(widget<juce::Slider>(*page, "BottomValue").getValue(), 22.0);

        pick(assign, 1);
        EXPECT_EQ(bench.value(2, 0, 0), 1);
        EXPECT_TRUE(numberBoxesEnabled(true));
        EXPECT_TRUE(assign.isEnabled());

        // The page does not order lower and upper value.
        slide(widget<juce::Slider>(*page, "BottomValue"), 100);
        slide(widget<juce::Slider>(*page, "TopValue"), 20);
        // Bottom 100 above top 20 is stored as typed, with no swap or clamp.
        EXPECT_EQ(bench.value(2, 0, 2), 100);
        EXPECT_EQ(bench.value(2, 0, 3), 20);

        pick(assign, 0);
        EXPECT_TRUE(numberBoxesEnabled(false));
        // Disabling leaves the number bytes as they were.
        EXPECT_EQ(bench.value(2, 0, 1), 11);
        EXPECT_EQ(bench.value(2, 0, 2), 100);
        EXPECT_EQ(bench.value(2, 0, 3), 20);
        // Four steps, one undo entry each: enable, bottom, top, disable.
        EXPECT_EQ(bench.undo().getUndoDescriptions().size(), 4);
        for (const auto& description : bench.undo().getUndoDescriptions())
            EXPECT_EQ(description, "SetParameterByEditPage");

        // Undoing the last step re-enables the wheel, and `settle` lets the page redraw from the
        // restored byte.
        bench.undo().undo();
        PageBench::settle();
        EXPECT_EQ(assign.getText(), "Enable");
        EXPECT_TRUE(numberBoxesEnabled(true));
        EXPECT_EQ(bench.undo().getUndoDescriptions().size(), 3); // the refresh wrote nothing
    }
}

TEST(WheelAndPedalPages, NumbersAreLimitedToTheRangeAndStoredBytesAboveItAreLeftAlone)
{
    for (const auto* model : {"Dovra", "Mivoss"})
    {
        SCOPED_TRACE(model);
        PageBench bench(model);
        bench.store(2, 0, 0, 1);
        bench.store(2, 0, 3, 200); // from a file
        // The cast gives both branches of the conditional the same pointer type.
        auto page = std::unique_ptr<ControllerEditPage>(
            juce::String(model) == "Dovra"
                ? static_cast<ControllerEditPage*>(new DovraModWheelEditComponent(bench.select({{3, 2, 0}})))
                : new MivossModWheelEditComponent(bench.select({{3, 2, 0}})));
        auto& top = widget<juce::Slider>(*page, "TopValue");
        // The box clamps the stored 200 to 127 for display without writing it back, so no undo
        // step appears.
        EXPECT_EQ(top.getValue(), 127.0);
        EXPECT_EQ(bench.value(2, 0, 3), 200);
        EXPECT_FALSE(bench.undo().canUndo());

        // A typed 200 is clamped and stored as 127. Byte 3 is not rewritten by this edit.
        typeNumber(widget<juce::Slider>(*page, "CcNumber"), "200");
        EXPECT_EQ(bench.value(2, 0, 1), 127);
        EXPECT_EQ(bench.value(2, 0, 3), 200); // still untouched
        typeNumber(top, "64");
        EXPECT_EQ(bench.value(2, 0, 3), 64);
    }
}

TEST(WheelAndPedalPages, PedalPageShowsPolarityByPositionAndNothingIsDisabled)
{
    PageBench bench("Mivoss");
    bench.store(3, 0, 0, 64);
    // The polarity byte 2 maps to item index 2, which is "+" in the list Auto, -, +.
    bench.store(3, 0, 1, 2);
    MivossPedalEditComponent page(bench.select({{4, 3, 0}}));
    auto& polarity = widget<juce::ComboBox>(page, "PedalPolarity");
    auto& cc = widget<juce::Slider>(page, "CcNumber");
    EXPECT_EQ(polarity.getText(), "+");
    EXPECT_EQ(cc.getValue(), 64.0);
    EXPECT_TRUE(polarity.isEnabled());
    EXPECT_TRUE(cc.isEnabled());

    // Index 1 is "-" and is stored as byte 1.
    pick(polarity, 1);
    EXPECT_EQ(bench.value(3, 0, 1), 1);
    typeNumber(cc, "7");
    EXPECT_EQ(bench.value(3, 0, 0), 7);
    EXPECT_EQ(bench.undo().getUndoDescriptions().size(), 2);

    // A polarity byte above 2 from a file leaves the box empty and unchanged.
    bench.store(3, 0, 1, 3);
    // The broadcast and `settle` make the page reread its bytes. Byte 3 matches no item, so the
    // box shows no selection, writes nothing back and adds no undo step.
    postBroadcastMessage(1);
    PageBench::settle();
    EXPECT_EQ(polarity.getSelectedItemIndex(), -1);
    EXPECT_EQ(polarity.getText(), "");
    EXPECT_EQ(bench.value(3, 0, 1), 3);
    EXPECT_EQ(bench.undo().getUndoDescriptions().size(), 2);
}
} // namespace
