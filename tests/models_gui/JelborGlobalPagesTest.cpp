// The Jelbor global page: its five tabs and buttons, the MIDI and Sound tabs'
// choices and the favourites' program choosers.

#include "ControllerPageTesting.h"
#include "GlobalPageTesting.h"

#include "support/ControllerTesting.h"

#include "support/MessageLog.h"
#include "support/TestEditor.h"

#include "base/StringTable.h"
#include "editor/WheelSupportedComboBox.h"
#include "framework/DeviceEnvironmentFactory.h"
#include "framework/GlobalData.h"
#include "framework/GlobalParameterDataAccessor.h"
#include "framework/GuiController.h"
#include "midi/DeviceId.h"
#include "models/jelbor/JelborGlobalEditComponent.h"
#include "models/jelbor/JelborModelSpec.h"
#include "models/jelbor/JelborModule.h"
#include "models/jelbor/JelborProgramComboBox.h"
#include "models/padkeyboard/IvraneGlobalEditComponent.h"

#include <gtest/gtest.h>

using controller_test::pick;

namespace jelbor_global_pages_test
{
// Returns tab `index`'s content as a ControllerGlobalTab. The dynamic_cast yields null for any
// other content, so the dereference assumes the content is one.
ControllerGlobalTab& tabOf(JelborGlobalEditComponent& page, int index)
{
    return *dynamic_cast<ControllerGlobalTab*>(page.getTabs().getTabContentComponent(index));
}

// Looks the chooser up by widget name within one tab only, so the same name on another tab is not
// found. A missing name or a widget that is not a ComboBox throws, which fails the calling test
// with the name rather than with a null reference.
juce::ComboBox& chooserOf(JelborGlobalEditComponent& page, int tab, const char* name)
{
    auto* box = dynamic_cast<juce::ComboBox*>(tabOf(page, tab).findWidget(name));
    if (box == nullptr)
        throw std::runtime_error(std::string("no chooser ") + name);
    return *box;
}

// Collects the item texts in item order, so comparing with an expected StringArray checks both the
// texts and their order.
juce::StringArray itemsOf(const juce::ComboBox& box)
{
    juce::StringArray items;
    for (int i = 0; i < box.getNumItems(); ++i)
        items.add(box.getItemText(i));
    return items;
}

// The fourteen targets every Sound tab chooser offers, in item order. A chooser's item index is
// also the byte it writes: picking index 13 stores 13 and shows "Porta Time".
const juce::StringArray soundTargets{"Off",       "Pitch Bend", "Modulation",   "Expression", "Cutoff",
                                     "Resonance", "Attack",     "Decay",        "Release",    "MFx1",
                                     "MFx2",      "Pan",        "Porta On/Off", "Porta Time"};

TEST(JelborGlobalPage, FiveTabsAboveFiveButtonsAndTheTabsChoicesWhereThePageSays)
{
    tessary_test::TestEditor editor;
    JelborGlobalEditComponent page;
    EXPECT_EQ(page.getWidth(), 600);
    EXPECT_EQ(page.getHeight(), 400);
    auto& tabs = page.getTabs();
    // The tabs span x 20 to 570 and y 20 to 320, which leaves the row at y 350 free for the
    // buttons.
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
    // Tab i edits group i with element 0; only the edit type varies from tab to tab.
    const int editTypes[] = {14, 15, 16, 18, 19};
    for (int i = 0; i < 5; ++i)
    {
        const auto* information = tabOf(page, i).getInformation();
        ASSERT_NE(information, nullptr);
        EXPECT_EQ(*information, ParameterInformation(editTypes[i], groups[i], 0)) << i;
    }
    // Left edges of the buttons. All five are 80 by 24 on one row at y 350, so these x values
    // alone fix the row's spacing.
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
    // The MIDI channel items are the texts "1" to "16", so item index i shows channel i + 1. The
    // index is also the byte written: index 15 stores 15 and shows "16".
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
    // Every MIDI and Sound chooser is a WheelSupportedComboBox whose ids start at 1, so item index
    // i has id i + 1. None accepts typed text.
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
    // Slot k sits in column k / 8 (x 86 or x 350) and row k % 8; for example, slot 13 is at (350,
    // 183). The rows step 30 pixels apart except for one 31-pixel step.
    const int rowTops[] = {32, 62, 92, 122, 152, 183, 212, 242};
    for (int k = 0; k < 16; ++k)
    {
        auto& box = favorites.getChooser(k);
        // All sixteen choosers share one name, so they are reached by slot through getChooser
        // rather than by a name lookup.
        EXPECT_EQ(box.getName(), "new combo box");
        EXPECT_EQ(box.getBounds(), juce::Rectangle<int>(k < 8 ? 86 : 350, rowTops[k % 8], 150, 24)) << k;
        EXPECT_FALSE(box.isTextEditable());
    }
}

TEST(JelborGlobalPage, WithoutAnEnvironmentTheTabsShowTheirFirstItemsAndWriteNothing)
{
    tessary_test::TestEditor editor;
    // With no environment there is no global data, so each chooser falls back to its first item.
    // Local control shows "Off" here, while the device default shown in a later test is "On".
    editor.replaceDeviceEnvironment(nullptr);
    JelborGlobalEditComponent page;
    EXPECT_EQ(chooserOf(page, 0, "MidiChannel").getText(), "1");
    EXPECT_EQ(chooserOf(page, 0, "MidiLocalControl").getText(), "Off");
    EXPECT_EQ(chooserOf(page, 4, "TouchControlY").getText(), "Off");
    // No table to read the programs from: an empty chooser.
    auto& favorites = dynamic_cast<JelborGlobalFavoriteEditComponent&>(tabOf(page, 3));
    // Without an environment the favourites have no string table to read, so their choosers are
    // built empty.
    EXPECT_EQ(favorites.getChooser(0).getNumItems(), 0);
    // Pumping first drains the messages from building the page, so the log created next sees only
    // what the picks cause.
    tessary_test::pumpMessages(40);
    tessary_test::MessageLog log;
    pick(chooserOf(page, 4, "TouchControlY"), 13);
    pick(chooserOf(page, 0, "MidiLocalControl"), 1);
    // No dataChanged broadcast follows the picks: with no environment there is no data to write.
    EXPECT_EQ(log.count(Message4Param::dataChanged), 0);
}

// On the Jelbor's own environment --------------------------------------------------------

using Bytes = tessary_test::GlobalPageBench::Bytes;

class JelborGlobalPages : public ::testing::Test, protected tessary_test::GlobalPageBench
{
protected:
    // The bench is built with the Jelbor module before this body runs, so the page constructed
    // here reads that environment's global data.
    JelborGlobalPages() : GlobalPageBench(jelborModule)
    {
        page = std::make_unique<JelborGlobalEditComponent>();
    }

    // Dereferences the current environment's string table. It is valid only while the bench's
    // environment is installed.
    const StringTable& strings() const { return *editor.getDeviceEnvironment()->getStringTable(); }
    JelborGlobalFavoriteEditComponent& favorites() const
    {
        return dynamic_cast<JelborGlobalFavoriteEditComponent&>(tabOf(*page, 3));
    }
    juce::ComboBox& chooser(int tab, const char* name) const { return chooserOf(*page, tab, name); }
    // Copies the device's default global image and overwrites the listed byte positions, each
    // value cut to a uint8. For example, {{16, 1}} gives the default image with byte 16 set to 1.
    Bytes defaultWith(std::initializer_list<std::pair<int, int>> values) const
    {
        Bytes image(jelbor::defaultGlobal().begin(), jelbor::defaultGlobal().end());
        for (const auto& [byte, value] : values)
            image[(size_t) byte] = (std::uint8_t) value;
        return image;
    }
    // Returns to the default image between cases of a loop. initialise restores the data and the
    // modified flag is cleared. The broadcast plus the pump then makes the page refresh to the
    // restored bytes, so the next pick starts from the shown defaults rather than from the
    // previous case.
    void startOver()
    {
        global().initialise();
        document().setGlobalModified(false);
        postBroadcastMessage(Message4Param::dataChanged);
        tessary_test::pumpMessages(40);
    }

    std::unique_ptr<JelborGlobalEditComponent> page;
};

TEST_F(JelborGlobalPages, ANewEnvironmentShowsTheDevicesDefaults)
{
    // The image equals the unmodified default, so every text checked below comes from that image.
    ASSERT_EQ(bytes(), defaultWith({}));
    EXPECT_EQ(chooser(0, "MidiChannel").getText(), "1");
    EXPECT_EQ(chooser(0, "MidiRouting").getText(), "Controller");
    EXPECT_EQ(chooser(0, "MidiClockSource").getText(), "Auto");
    EXPECT_EQ(chooser(0, "MidiLocalControl").getText(), "On");
    EXPECT_EQ(chooser(4, "TouchScaleY").getText(), "Cutoff");
    EXPECT_EQ(chooser(4, "TouchControlX").getText(), "Resonance");
    EXPECT_EQ(chooser(4, "TouchControlY").getText(), "Cutoff");

    // SET A F1 is the first synth, F2 the first piano; every slot as the default image holds it.
    EXPECT_EQ(favorites().getChooser(0).getText(), "[261] " + strings().getString("SYNTH", 0));
    EXPECT_EQ(favorites().getChooser(1).getText(), "[001] " + strings().getString("PIANOEP", 0));
    // Selected item indices, each one less than the program number: 260 is [261], the first SYNTH
    // program, and 0 is [001], the first PIANO/EP program.
    const int defaults[] = {260, 0, 4, 38, 79, 82, 122, 128, 180, 182, 221, 243, 265, 268, 272, 398};
    for (int k = 0; k < 16; ++k)
    {
        EXPECT_EQ(favorites().getChooser(k).getSelectedItemIndex(), defaults[k]) << k;
        // Each favourite offers all 512 programs, whatever category its default is in.
        EXPECT_EQ(favorites().getChooser(k).getNumItems(), 512);
    }
    EXPECT_FALSE(document().isGlobalModified());

    // The look-ups on the current environment read its table.
    EXPECT_EQ(jelborProgramCountInCategory(6), 138);
    // Without a table argument the look-ups read the current environment's table. Category 6 is
    // SYNTH with 138 programs. In category 7, index 113 is program 512 (ProgramName item 511), and
    // index 114 is past the end, so it gives an empty name.
    EXPECT_EQ(jelborProgramNameInCategory(7, 113), strings().getString("ProgramName", 511));
    EXPECT_EQ(jelborProgramNameInCategory(7, 114), "");
}

TEST_F(JelborGlobalPages, EveryChoiceOfTheMidiAndSoundTabsWritesItsByteAtOnceWithoutAnUndoStep)
{
    const struct
    {
        int tab;
        const char* name;
        int chosen, byte;
    } cases[] = {
        {0, "MidiChannel", 15, 0},      {0, "MidiRouting", 1, 16}, {0, "MidiClockSource", 2, 17},
        {0, "MidiLocalControl", 0, 24}, {4, "TouchScaleY", 0, 96}, {4, "TouchControlX", 1, 97},
        {4, "TouchControlY", 13, 98},
    };
    // The chosen item index is the stored value: MidiChannel index 15 writes 15 to byte 0. Each
    // pick must set the modified flag and broadcast dataChanged exactly once.
    for (const auto& c : cases)
    {
        startOver();
        tessary_test::MessageLog log;
        pick(chooser(c.tab, c.name), c.chosen);
        EXPECT_EQ(bytes(), defaultWith({{c.byte, c.chosen}})) << c.name;
        EXPECT_TRUE(document().isGlobalModified()) << c.name;
        EXPECT_EQ(log.count(Message4Param::dataChanged), 1) << c.name;
    }
    // The loop's last case leaves TouchControlY at index 13, and no later case resets it.
    EXPECT_EQ(chooser(4, "TouchControlY").getText(), "Porta Time");
    // Writes from these tabs leave the undo history empty.
    EXPECT_FALSE(editor.getUndoManager()->canUndo());
}

TEST_F(JelborGlobalPages, StoredValuesWithoutAnItemLeaveTheChoiceEmptyUntilAChoice)
{
    // Each row stores a value at a byte and gives the text the chooser must show. A value with no
    // item at that index shows an empty text: 16 for the sixteen channels, 2 for the two
    // local-control items, 255 for the fourteen targets. Values 15 and 13 still name items.
    expectShown(
        {
            {0, "MidiChannel", 0, 16, ""},
            {0, "MidiChannel", 0, 15, "16"},
            {0, "MidiRouting", 16, 5, ""},
            {0, "MidiClockSource", 17, 3, ""},
            {0, "MidiLocalControl", 24, 2, ""},
            {4, "TouchScaleY", 96, 14, ""},
            {4, "TouchControlX", 97, 255, ""},
            {4, "TouchControlY", 98, 13, "Porta Time"},
        },
        [this](int tab, const char* name) -> juce::ComboBox& { return chooser(tab, name); });
    // A refresh after each store must not write back a value of its own in place of one it cannot
    // show.
    EXPECT_FALSE(document().isGlobalModified()) << "a refresh writes nothing";

    // A routing of 5 from the device: a choice writes 0 or 1 again.
    store({{16, 5}});
    // Byte 16 keeps the stored 5 until a pick; each pick then writes its own index, first 1 and
    // then 0.
    pick(chooser(0, "MidiRouting"), 1);
    EXPECT_EQ(global().getData()[16], 1);
    pick(chooser(0, "MidiRouting"), 0);
    EXPECT_EQ(global().getData()[16], 0);
}

TEST_F(JelborGlobalPages, AFavouriteShowsOnlyAnIndexThatNamesAProgram)
{
    // slot, low, high, shown index (-1: none)
    const struct
    {
        int slot, low, high, shown;
    } cases[] = {
        {0, 0xFF, 0x01, 511}, {0, 0x00, 0x02, -1},   {3, 0x58, 0x02, -1}, {15, 0xFF, 0xFF, -1},
        {8, 0x00, 0x00, 0},   {15, 0x8E, 0x01, 398}, {7, 0x05, 0x80, -1},
    };
    for (const auto& c : cases)
    {
        startOver();
        // Slot k keeps its program index in two bytes, the low byte at 64 + 2k and the high byte
        // at 65 + 2k; slot 15 uses bytes 94 and 95.
        store({{64 + 2 * c.slot, c.low}, {65 + 2 * c.slot, c.high}});
        auto& box = favorites().getChooser(c.slot);
        // Worked indices. 0xFF + 256 * 0x01 = 511, the last item. 0x00, 0x02 gives 512, one past
        // the 512 items (0 to 511), so nothing is selected. 0x58, 0x02 gives 600. 0x8E, 0x01 gives
        // 398. 0x05, 0x80 gives 32773.
        const int index = c.low + 256 * c.high;
        SCOPED_TRACE(index);
        EXPECT_EQ(box.getSelectedItemIndex(), c.shown);
        if (c.shown < 0)
            EXPECT_EQ(box.getText(), "");
        else
            EXPECT_EQ(box.getText(), box.getItemText(c.shown));
        // What is stored stays as it is.
        auto* accessor = editor.getDeviceEnvironment()->getGlobalParameterDataAccessor();
        // The accessor reads group 3, the Favorite tab's group, at parameters 2k and 2k + 1 for
        // slot k. These are the same two bytes stored above, left unchanged by the refresh.
        EXPECT_EQ(accessor->getValue(&global(), 3, 0, 2 * c.slot), c.low);
        EXPECT_EQ(accessor->getValue(&global(), 3, 0, 2 * c.slot + 1), c.high);
        EXPECT_FALSE(document().isGlobalModified());
    }
}

TEST_F(JelborGlobalPages, AFavouritePickWritesBothBytesOfItsSlot)
{
    const struct
    {
        int slot, index;
    } cases[] = {{0, 511}, {5, 0}, {8, 255}, {15, 256}, {9, 300}};
    for (const auto& c : cases)
    {
        startOver();
        // A slot holding a number past the programs takes a pick as any other.
        store({{64 + 2 * c.slot, 0x58}, {65 + 2 * c.slot, 0x02}});
        // 0x58 + 256 * 0x02 = 600, past the programs. The flag is cleared after the store so that
        // the modified flag checked below can only come from the pick.
        document().setGlobalModified(false);
        tessary_test::MessageLog log;
        auto& box = favorites().getChooser(c.slot);
        box.setSelectedItemIndex(c.index, juce::sendNotificationSync);
        tessary_test::pumpMessages(40);
        // The low byte is index & 0xFF and the high byte index >> 8. For example, 300 gives 44 and
        // 1, 256 gives 0 and 1, and 511 gives 255 and 1.
        EXPECT_EQ(bytes(), defaultWith({{64 + 2 * c.slot, c.index & 0xFF}, {65 + 2 * c.slot, c.index >> 8}}))
            << c.slot;
        EXPECT_TRUE(document().isGlobalModified());
        // There are two dataChanged broadcasts because the pick writes the two bytes separately.
        EXPECT_EQ(log.count(Message4Param::dataChanged), 2) << "one per byte";
        EXPECT_EQ(box.getSelectedItemIndex(), c.index);
    }
    EXPECT_FALSE(editor.getUndoManager()->canUndo());

    // The wheel steps to the next program and writes it.
    startOver();
    auto& first = favorites().getChooser(0);
    // Slot 0 starts at index 260 ([261]). A negative wheel delta moves to the next item, index
    // 261, which is stored as low 261 & 0xFF = 5 and high 1 and shown as "[262]".
    controller_test::wheel(first, -1.0f);
    tessary_test::pumpMessages(40);
    EXPECT_EQ(global().getData()[64], 5);
    EXPECT_EQ(global().getData()[65], 1);
    EXPECT_EQ(first.getText().substring(0, 5), "[262]");
}

TEST_F(JelborGlobalPages, CloseAsksForTheOverlayToGoAndNothingElse)
{
    // Drains the messages left from setting up, so the log below counts only what the click
    // causes.
    tessary_test::pumpMessages(40);
    tessary_test::MessageLog log;
    page->getButton("Close")->triggerClick();
    tessary_test::pumpMessages(40);
    // The click posts only the overlay-close request; the global data stays at its defaults.
    EXPECT_EQ(log.count(Message4Param::closeGlobalOverlay), 1);
    EXPECT_EQ(log.count(Message4Param::dataChanged), 0);
    EXPECT_EQ(bytes(), defaultWith({}));
}

TEST_F(JelborGlobalPages, TheGuiControllerOpensThisPage)
{
    // The unique_ptr takes the component that createGlobalEditComponent returns and deletes it at
    // the end of the test.
    std::unique_ptr<juce::Component> opened(
        editor.getDeviceEnvironment()->getGuiController()->createGlobalEditComponent());
    EXPECT_NE(dynamic_cast<JelborGlobalEditComponent*>(opened.get()), nullptr);
}
} // namespace jelbor_global_pages_test
