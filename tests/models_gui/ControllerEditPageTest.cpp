#include "KeyboardPageTesting.h"

#include "editor/WheelSupportedComboBox.h"
#include "models/ambrel/AmbrelCommonEditComponent.h"

#include <gtest/gtest.h>

using namespace keyboard_test;

namespace
{
// Ambrel's Common page stands for every form page: channel boxes by
// position, refresh without writes, one undo step per choice.
TEST(ControllerEditPage, ShowsWritesAndUndoesByItemPosition)
{
    PageBench bench("Ambrel");
    bench.store(0, 0, 0, 5);
    AmbrelCommonEditComponent page(bench.select({{1, 0, 0}}));
    EXPECT_EQ(page.getWidth(), 400);
    EXPECT_EQ(page.getHeight(), 200);
    auto& channel = widget<juce::ComboBox>(page, "GlobalMidiChannel");
    EXPECT_EQ(channel.getText(), "6");
    EXPECT_EQ(channel.getBounds(), juce::Rectangle<int>(184, 24, 72, 24));
    EXPECT_EQ(bench.undo().getNumActionsInCurrentTransaction(), 0);
    EXPECT_FALSE(bench.undo().canUndo()); // opening wrote nothing

    pick(channel, 9);
    EXPECT_EQ(bench.value(0, 0, 0), 9);
    EXPECT_EQ(bench.undo().getUndoDescription(), "SetParameterByEditPage");
    pick(channel, 9); // the same item again is no change
    bench.undo().undo();
    PageBench::settle();
    EXPECT_EQ(bench.value(0, 0, 0), 5);
    EXPECT_EQ(channel.getText(), "6");
    EXPECT_FALSE(bench.undo().canUndo());
}

TEST(ControllerEditPage, ValueWithoutItemShowsNothingUntilTheUserChooses)
{
    PageBench bench("Ambrel");
    bench.store(0, 0, 0, 16);
    AmbrelCommonEditComponent page(bench.select({{1, 0, 0}}));
    auto& channel = widget<WheelSupportedComboBox>(page, "GlobalMidiChannel");
    EXPECT_EQ(channel.getSelectedItemIndex(), -1);
    EXPECT_EQ(channel.getText(), "");
    EXPECT_EQ(bench.value(0, 0, 0), 16);

    // A wheel step down from nothing selects the first item and writes it.
    wheel(channel, -1.0f);
    EXPECT_EQ(bench.value(0, 0, 0), 0);
    EXPECT_EQ(channel.getText(), "1");
}

TEST(ControllerEditPage, PitchBendSpeedBoxEndsWithASeparatorAndCaptionsArePainted)
{
    PageBench bench("Ambrel");
    AmbrelCommonEditComponent page(bench.select({{1, 0, 0}}));
    auto& speed = widget<juce::ComboBox>(page, "PitchBendSpeed");
    EXPECT_EQ(speed.getNumItems(), 4);
    EXPECT_EQ(speed.getItemText(3), "4");
    bool separatorLast = false;
    for (juce::PopupMenu::MenuItemIterator items(*speed.getRootMenu()); items.next();)
        separatorLast = items.getItem().isSeparator;
    EXPECT_TRUE(separatorLast);

    // The captions are white text on a transparent page.
    auto image = page.createComponentSnapshot(page.getLocalBounds(), true, 1.0f);
    int white = 0;
    for (int y = 24; y < 48; ++y)
        for (int x = 16; x < 168; ++x)
            white += image.getPixelAt(x, y).getBrightness() > 0.8f ? 1 : 0;
    EXPECT_GT(white, 30);
    EXPECT_EQ(image.getPixelAt(2, 190).getAlpha(), 0);
}
} // namespace
