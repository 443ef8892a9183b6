// The Ivrane global page on the model's own environment: its three tabs,
// what each shows of the stored bytes and what one choice writes.

#include "ControllerPageTesting.h"
#include "GlobalPageTesting.h"

#include "support/ControllerTesting.h"

#include "support/MessageLog.h"
#include "support/TestEditor.h"

#include "editor/ParameterSlider.h"
#include "editor/WheelSupportedComboBox.h"
#include "framework/DeviceEnvironmentFactory.h"
#include "framework/GlobalData.h"
#include "midi/DeviceId.h"
#include "models/ivrane/IvraneModule.h"
#include "models/padkeyboard/IvraneData.h"
#include "models/padkeyboard/IvraneGlobalEditComponent.h"

#include <gtest/gtest.h>

using controller_test::pick;
using controller_test::slide;

namespace ivrane_global_pages_test
{
using Bytes = std::vector<std::uint8_t>;

class IvraneGlobalPages : public ::testing::Test, protected tessary_test::GlobalPageBench
{
protected:
    // The page is built in the constructor body, after the GlobalPageBench base has put the
    // Ivrane's assembled environment into the editor, so its tabs are created over that
    // environment's global data.
    IvraneGlobalPages() : GlobalPageBench(ivraneModule) { page = std::make_unique<IvraneGlobalEditComponent>(); }

    ControllerGlobalTab& tab(int index) const
    {
        // Tab 0 is MIDI, 1 is Velocity and 2 is Common, the order ThreeTabsAndFiveButtons checks
        // in the tab names.
        return *dynamic_cast<ControllerGlobalTab*>(page->getTabs().getTabContentComponent(index));
    }
    juce::ComboBox& chooser(int tabIndex, const char* name) const
    {
        return *dynamic_cast<juce::ComboBox*>(tab(tabIndex).findWidget(name));
    }
    juce::Slider& slider(int tabIndex, const char* name) const
    {
        return *dynamic_cast<juce::Slider*>(tab(tabIndex).findWidget(name));
    }
    // The image after one choice: the default one with that byte changed.
    Bytes defaultWith(int byte, int value) const
    {
        // The expected image for one case. For example, defaultWith(0, 15) is the default image
        // with byte 0 set to 15, which is what choosing item 15 of MidiChannel should leave.
        Bytes image(ivrane::defaultGlobal().begin(), ivrane::defaultGlobal().end());
        image[(size_t) byte] = (std::uint8_t) value;
        return image;
    }

    // Held by pointer so that the last test can destroy it before it removes the editor's
    // environment.
    std::unique_ptr<IvraneGlobalEditComponent> page;
};

TEST_F(IvraneGlobalPages, ThreeTabsAndFiveButtons)
{
    EXPECT_EQ(page->getWidth(), 600);
    EXPECT_EQ(page->getHeight(), 400);
    EXPECT_EQ(page->getTabs().getTabNames(), (juce::StringArray{"MIDI", "Velocity", "Common"}));
    EXPECT_EQ(page->getTabs().getCurrentTabIndex(), 0);
    EXPECT_EQ(page->getTabs().getBounds(), juce::Rectangle<int>(20, 20, 550, 300));
    // These are the buttons' left edges, in the order of the names below. Each button sits at y
    // 350 and is 80 by 24.
    const int xs[] = {74, 162, 266, 354, 441};
    int i = 0;
    for (const auto* name : {"Receive", "Write", "Open", "Save", "Close"})
    {
        auto* button = page->getButton(name);
        ASSERT_NE(button, nullptr) << name;
        EXPECT_EQ(button->getBounds(), juce::Rectangle<int>(xs[i++], 350, 80, 24)) << name;
        EXPECT_EQ(button->getButtonText(), name);
    }

    // The defaults as the device's image holds them.
    EXPECT_EQ(chooser(0, "MidiChannel").getText(), "1");
    EXPECT_EQ(chooser(0, "MidiRouting").getText(), "Controller");
    EXPECT_EQ(chooser(0, "MidiClockSource").getText(), "Auto");
    EXPECT_EQ(chooser(1, "KeyVelocityCurve").getText(), "Curve4");
    EXPECT_EQ(chooser(1, "PadVelocityCurve").getText(), "Normal");
    EXPECT_EQ(slider(1, "NoteOnVelocity").getValue(), 100.0);
    EXPECT_EQ(chooser(2, "TouchPadRetrigger").getText(), "All");
    EXPECT_EQ(chooser(2, "Brightness").getText(), "5");
    EXPECT_EQ(chooser(2, "TapClick").getText(), "Enable");
    EXPECT_EQ(chooser(2, "AutoDisplayOff").getText(), "Enable");
    EXPECT_EQ(chooser(2, "ScrollDirection").getText(), "Normal");

    // Close asks the editor to take the page away, even with unsaved edits.
    pick(chooser(0, "MidiChannel"), 3);
    // Only closeGlobalOverlay is counted. Byte 0 still holding 3, the item index picked for
    // MidiChannel, shows that Close neither reverts nor refuses the unsaved edit.
    tessary_test::MessageLog log;
    page->getButton("Close")->triggerClick();
    tessary_test::pumpMessages(40);
    EXPECT_EQ(log.count(Message4Param::closeGlobalOverlay), 1);
    EXPECT_EQ(global().getData()[0], 3);
}

TEST_F(IvraneGlobalPages, EveryChoiceWritesItsByteAtOnceWithoutAnUndoStep)
{
    // tab, widget, item or value, byte, stored
    const struct
    {
        int tab;
        const char* name;
        // For a combo box, chosen is an item index. For a slider, it is the value set. Stored is
        // what the byte should then hold.
        int chosen, byte, stored;
    } cases[] = {
        {0, "MidiChannel", 15, 0, 15},      {0, "MidiRouting", 1, 16, 1},
        {0, "MidiClockSource", 3, 17, 3},   {1, "KeyVelocityCurve", 8, 8, 8},
        {1, "PadVelocityCurve", 3, 10, 3},  {2, "TouchPadRetrigger", 0, 32, 0},
        {2, "TapClick", 0, 40, 0},          {2, "ScrollDirection", 1, 41, 1},
        {2, "Brightness", 9, 56, 9},        {2, "AutoDisplayOff", 0, 57, 0},
        {1, "KeyConstVelocityValue", 64, 9, 64}, {1, "PadConstVelocityValue", 1, 11, 1},
        {1, "NoteOnVelocity", 127, 12, 127},
    };
    for (const auto& c : cases)
    {
        // Each case first restores the default image, clears the modified flag and broadcasts a
        // refresh. The earlier case's byte and widget state then cannot leak in, and the refresh
        // message is sent before the log starts counting.
        global().initialise();
        document().setGlobalModified(false);
        postBroadcastMessage(Message4Param::dataChanged);
        tessary_test::pumpMessages(40);
        tessary_test::MessageLog log;
        auto* widget = tab(c.tab).findWidget(c.name);
        ASSERT_NE(widget, nullptr) << c.name;
        // Combo boxes are picked by item index and sliders are slid to a value, so one table
        // covers both kinds of widget.
        if (auto* box = dynamic_cast<juce::ComboBox*>(widget))
            pick(*box, c.chosen);
        else
            slide(*dynamic_cast<juce::Slider*>(widget), c.chosen);
        tessary_test::pumpMessages(40);
        // The whole image is compared, so an edit that also touched a neighbouring byte would fail
        // here.
        EXPECT_EQ(bytes(), defaultWith(c.byte, c.stored)) << c.name;
        EXPECT_TRUE(document().isGlobalModified()) << c.name;
        // Exactly one dataChanged per edit is what lets the other tabs refresh.
        EXPECT_EQ(log.count(Message4Param::dataChanged), 1) << c.name;
    }
    // Global values are written directly: Edit > Undo has nothing to undo.
    EXPECT_FALSE(editor.getUndoManager()->canUndo());

    // The choices beyond the rows' first ranges show again after the refresh.
    pick(chooser(0, "MidiClockSource"), 3);
    tessary_test::pumpMessages(40);
    EXPECT_EQ(chooser(0, "MidiClockSource").getText(), "Ext. MIDI");
    pick(chooser(2, "TouchPadRetrigger"), 2);
    tessary_test::pumpMessages(40);
    EXPECT_EQ(chooser(2, "TouchPadRetrigger").getText(), "All");

    // Byte 48 (no tab edits it) stays as stored through every edit of the Common tab.
    store(48, 0x5A);
    // Item 1 is set on every Common chooser, each of which writes a nearby byte, while byte 48
    // must keep the value stored from outside.
    for (const auto* name : {"TouchPadRetrigger", "TapClick", "Brightness", "AutoDisplayOff", "ScrollDirection"})
        pick(chooser(2, name), 1);
    EXPECT_EQ(global().getData()[48], 0x5A);
}

TEST_F(IvraneGlobalPages, StoredValuesWithoutAnItemLeaveTheChoiceEmpty)
{
    // Each case starts from the default image. For example, MidiChannel with 16 in byte 0 has no
    // item and shows empty text, while 15 shows "16"; Brightness 9 shows "10".
    expectShown(
        {
            {0, "MidiChannel", 0, 16, ""},
            {0, "MidiChannel", 0, 15, "16"},
            {0, "MidiRouting", 16, 2, ""},
            {0, "MidiClockSource", 17, 4, ""},
            {1, "KeyVelocityCurve", 8, 9, ""},
            {1, "PadVelocityCurve", 10, 4, ""},
            {2, "Brightness", 56, 10, ""},
            {2, "Brightness", 56, 9, "10"},
            {2, "TouchPadRetrigger", 32, 3, ""},
            {2, "ScrollDirection", 41, 255, ""},
        },
        [this](int tab, const char* name) -> juce::ComboBox& { return chooser(tab, name); });
    // A refresh writes nothing.
    EXPECT_FALSE(document().isGlobalModified());
}

TEST_F(IvraneGlobalPages, ConstantVelocitiesFollowTheirCurves)
{
    auto& keyConst = slider(1, "KeyConstVelocityValue");
    auto& padConst = slider(1, "PadConstVelocityValue");
    // Both constant sliders are disabled on the default curves, while NoteOnVelocity does not
    // depend on a curve.
    EXPECT_FALSE(keyConst.isEnabled());
    EXPECT_FALSE(padConst.isEnabled());
    EXPECT_TRUE(slider(1, "NoteOnVelocity").isEnabled());
    EXPECT_EQ(keyConst.getValue(), 100.0) << "disabled, still showing the stored value";

    // Key curve item 8 enables only the key constant slider, and item 0 disables it again. The pad
    // slider follows its own curve, where item 3 enables it.
    pick(chooser(1, "KeyVelocityCurve"), 8);
    tessary_test::pumpMessages(40);
    EXPECT_TRUE(keyConst.isEnabled());
    EXPECT_FALSE(padConst.isEnabled());
    pick(chooser(1, "KeyVelocityCurve"), 0);
    tessary_test::pumpMessages(40);
    EXPECT_FALSE(keyConst.isEnabled());
    pick(chooser(1, "PadVelocityCurve"), 3);
    tessary_test::pumpMessages(40);
    EXPECT_TRUE(padConst.isEnabled());
    // The stored 4 has no item, so the chooser goes empty and the pad constant slider is disabled
    // as well.
    store(10, 4);
    EXPECT_EQ(chooser(1, "PadVelocityCurve").getText(), "");
    EXPECT_FALSE(padConst.isEnabled());

    // A stored 0 shows as 1 without a write; the first edit writes its value.
    store(9, 0);
    document().setGlobalModified(false);
    // The stored 0 is shown as 1, yet byte 9 and the modified flag stay untouched until the slider
    // is moved.
    EXPECT_EQ(keyConst.getValue(), 1.0);
    EXPECT_EQ(global().getData()[9], 0);
    EXPECT_FALSE(document().isGlobalModified());
    slide(keyConst, 2);
    EXPECT_EQ(global().getData()[9], 2);

    // An edit on one tab refreshes the others through the one message 1.
    store(0, 0);
    pick(chooser(1, "KeyVelocityCurve"), 8);
    // Byte 0 is changed without a broadcast. Only the dataChanged from the Brightness edit on the
    // Common tab can bring the MIDI tab to show "10".
    global().getData()[0] = 9;
    pick(chooser(2, "Brightness"), 2);
    tessary_test::pumpMessages(40);
    EXPECT_EQ(chooser(0, "MidiChannel").getText(), "10");
}

TEST_F(IvraneGlobalPages, WithoutGlobalDataTheTabsShowTheirFirstItemsAndWriteNothing)
{
    // The page goes first, then the environment is replaced by null. The bare page is then built
    // with no global data at all.
    page.reset();
    editor.replaceDeviceEnvironment(nullptr);
    IvraneGlobalEditComponent bare;
    auto* midi = dynamic_cast<ControllerGlobalTab*>(bare.getTabs().getTabContentComponent(0));
    auto* velocity = dynamic_cast<ControllerGlobalTab*>(bare.getTabs().getTabContentComponent(1));
    ASSERT_NE(midi, nullptr);
    ASSERT_NE(velocity, nullptr);
    EXPECT_EQ(dynamic_cast<juce::ComboBox*>(midi->findWidget("MidiChannel"))->getText(), "1");
    EXPECT_EQ(dynamic_cast<juce::ComboBox*>(midi->findWidget("MidiClockSource"))->getText(), "Auto");
    EXPECT_FALSE(velocity->findWidget("KeyConstVelocityValue")->isEnabled());
    EXPECT_FALSE(velocity->findWidget("PadConstVelocityValue")->isEnabled());
    // With no image, NoteOnVelocity shows 1 rather than the default image's 100.
    EXPECT_EQ(dynamic_cast<juce::Slider*>(velocity->findWidget("NoteOnVelocity"))->getValue(), 1.0);
    // A choice writes nothing, so no change is announced.
    tessary_test::pumpMessages(40);
    tessary_test::MessageLog log;
    pick(*dynamic_cast<juce::ComboBox*>(midi->findWidget("MidiChannel")), 5);
    EXPECT_EQ(log.count(Message4Param::dataChanged), 0);
}
} // namespace ivrane_global_pages_test
