// The Jelbor global page: its five tabs and buttons, the MIDI and Sound tabs'
// choices and the favourites' program choosers.

#include "KeyboardPageTesting.h"

#include "support/MessageLog.h"
#include "support/TestEditor.h"

#include "editor/WheelSupportedComboBox.h"
#include "models/ivrane/IvraneGlobalEditComponent.h"
#include "models/jelbor/JelborGlobalEditComponent.h"
#include "models/jelbor/JelborGlobalFavoriteEditComponent.h"
#include "models/jelbor/JelborProgramComboBox.h"

#include <gtest/gtest.h>

using keyboard_test::pick;

namespace jelbor_global_pages_test
{
ControllerGlobalTab& tabOf(JelborGlobalEditComponent& page, int index)
{
    return *dynamic_cast<ControllerGlobalTab*>(page.getTabs().getTabContentComponent(index));
}

juce::ComboBox& chooserOf(JelborGlobalEditComponent& page, int tab, const char* name)
{
    auto* box = dynamic_cast<juce::ComboBox*>(tabOf(page, tab).findWidget(name));
    if (box == nullptr)
        throw std::runtime_error(std::string("no chooser ") + name);
    return *box;
}

juce::StringArray itemsOf(const juce::ComboBox& box)
{
    juce::StringArray items;
    for (int i = 0; i < box.getNumItems(); ++i)
        items.add(box.getItemText(i));
    return items;
}

const juce::StringArray soundTargets{"Off",    "Pitch Bend", "Modulation", "Expression",   "Cutoff",
                                     "Resonance", "Attack",  "Decay",      "Release",      "MFx1",
                                     "MFx2",   "Pan",        "Porta On/Off", "Porta Time"};

TEST(JelborGlobalPage, FiveTabsAboveFiveButtonsAndTheTabsChoicesWhereThePageSays)
{
    tessary_test::TestEditor editor;
    JelborGlobalEditComponent page;
    EXPECT_EQ(page.getWidth(), 600);
    EXPECT_EQ(page.getHeight(), 400);
    auto& tabs = page.getTabs();
    EXPECT_EQ(tabs.getBounds(), juce::Rectangle<int>(20, 20, 550, 300));
    EXPECT_EQ(tabs.getTabNames(), (juce::StringArray{"MIDI", "Velocity", "Common", "Favorite", "Sound"}));
    EXPECT_EQ(tabs.getCurrentTabIndex(), 0);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(tabs.getTabBackgroundColour(i), juce::Colour(0xff2d2d2d)) << i;
    EXPECT_NE(dynamic_cast<JelborGlobalGlobalMIDIEditComponent*>(tabs.getTabContentComponent(0)), nullptr);
    EXPECT_NE(dynamic_cast<IvraneGlobalVelocityEditComponent*>(tabs.getTabContentComponent(1)), nullptr);
    EXPECT_NE(dynamic_cast<IvraneGlobalScaledChord_EditComponent*>(tabs.getTabContentComponent(2)), nullptr);
    EXPECT_NE(dynamic_cast<JelborGlobalFavoriteEditComponent*>(tabs.getTabContentComponent(3)), nullptr);
    EXPECT_NE(dynamic_cast<JelborGlobalSoundEditComponent*>(tabs.getTabContentComponent(4)), nullptr);
    // Each tab edits its own group.
    const int groups[] = {0, 1, 2, 3, 4};
    const int editTypes[] = {14, 15, 16, 18, 19};
    for (int i = 0; i < 5; ++i)
    {
        const auto* information = tabOf(page, i).getInformation();
        ASSERT_NE(information, nullptr);
        EXPECT_EQ(*information, ParameterInformation(editTypes[i], groups[i], 0)) << i;
    }
    const int xs[] = {74, 162, 266, 354, 441};
    int i = 0;
    for (const auto* name : {"Receive", "Write", "Open", "Save", "Close"})
    {
        auto* button = page.getButton(name);
        ASSERT_NE(button, nullptr) << name;
        EXPECT_EQ(button->getBounds(), juce::Rectangle<int>(xs[i++], 350, 80, 24)) << name;
        EXPECT_EQ(button->getButtonText(), name);
    }

    // name, tab, bounds, items
    juce::StringArray channels;
    for (int channel = 1; channel <= 16; ++channel)
        channels.add(juce::String(channel));
    const struct
    {
        int tab;
        const char* name;
        juce::Rectangle<int> bounds;
        juce::StringArray items;
    } choosers[] = {
        {0, "MidiChannel", {212, 44, 88, 24}, channels},
        {0, "MidiRouting", {212, 118, 88, 24}, {"Controller", "MIDI I/F"}},
        {0, "MidiClockSource", {212, 162, 88, 24}, {"Auto", "Internal", "Ext. USB"}},
        {0, "MidiLocalControl", {212, 218, 88, 24}, {"Off", "On"}},
        {4, "TouchScaleY", {232, 45, 120, 24}, soundTargets},
        {4, "TouchControlX", {232, 85, 120, 24}, soundTargets},
        {4, "TouchControlY", {232, 125, 120, 24}, soundTargets},
    };
    for (const auto& c : choosers)
    {
        auto& box = chooserOf(page, c.tab, c.name);
        EXPECT_NE(dynamic_cast<WheelSupportedComboBox*>(&box), nullptr) << c.name;
        EXPECT_EQ(box.getBounds(), c.bounds) << c.name;
        EXPECT_EQ(itemsOf(box), c.items) << c.name;
        EXPECT_EQ(box.getItemId(0), 1) << c.name;
        EXPECT_FALSE(box.isTextEditable()) << c.name;
        EXPECT_EQ(box.getTextWhenNoChoicesAvailable(), "(no choices)") << c.name;
    }

    // The favourites: two columns of eight choosers.
    auto& favorites = dynamic_cast<JelborGlobalFavoriteEditComponent&>(tabOf(page, 3));
    const int rowTops[] = {32, 62, 92, 122, 152, 183, 212, 242};
    for (int k = 0; k < 16; ++k)
    {
        auto& box = favorites.getChooser(k);
        EXPECT_EQ(box.getName(), "new combo box");
        EXPECT_EQ(box.getBounds(), juce::Rectangle<int>(k < 8 ? 86 : 350, rowTops[k % 8], 150, 24)) << k;
        EXPECT_FALSE(box.isTextEditable());
    }
}

TEST(JelborGlobalPage, WithoutAnEnvironmentTheTabsShowTheirFirstItemsAndWriteNothing)
{
    tessary_test::TestEditor editor;
    editor.replaceDeviceEnvironment(nullptr);
    JelborGlobalEditComponent page;
    EXPECT_EQ(chooserOf(page, 0, "MidiChannel").getText(), "1");
    EXPECT_EQ(chooserOf(page, 0, "MidiLocalControl").getText(), "Off");
    EXPECT_EQ(chooserOf(page, 4, "TouchControlY").getText(), "Off");
    // No table to read the programs from: an empty chooser.
    auto& favorites = dynamic_cast<JelborGlobalFavoriteEditComponent&>(tabOf(page, 3));
    EXPECT_EQ(favorites.getChooser(0).getNumItems(), 0);
    tessary_test::pumpMessages(40);
    tessary_test::MessageLog log;
    pick(chooserOf(page, 4, "TouchControlY"), 13);
    pick(chooserOf(page, 0, "MidiLocalControl"), 1);
    EXPECT_EQ(log.count(Message4Param::dataChanged), 0);
}
} // namespace jelbor_global_pages_test
