// The Jelbor's program chooser on the embedded program lists and on tables of
// other shapes: numbering across categories, the categorised popup and what
// a press, a pick and the wheel do.

#include "ControllerPageTesting.h"
#include "DriveTesting.h"

#include "PopupMenuTesting.h"
#include "support/ControllerTesting.h"

#include "support/MessagePump.h"
#include "support/ScopedStringTable.h"

#include "base/StringTable.h"
#include "models/jelbor/JelborProgramComboBox.h"

#include <gtest/gtest.h>

namespace jelbor_program_chooser_test
{
// Listener that counts comboBoxChanged calls, so tests can tell whether a menu pick reached the
// chooser's listeners and how many times.
class ChangeCounter : public juce::ComboBox::Listener
{
public:
    void comboBoxChanged(juce::ComboBox*) override { ++changes; }
    int changes = 0;
};

// Every item of a menu with its sub-menu's place: (sub-menu, id, text).
struct MenuItem
{
    // Top-level position of the sub-menu that holds the item; it indexes the names that itemsOf
    // collects.
    int subMenu;
    int id;
    juce::String text;
};

// Flattens a two-level popup. Every top-level entry's text is appended to subMenuNames whether or
// not it has a sub-menu, so a sub-menu's index equals its entry's top-level position. Only the
// items inside sub-menus are returned, in menu order, and deeper levels are not walked. The names
// are appended to whatever the caller passes in.
std::vector<MenuItem> itemsOf(const juce::PopupMenu& menu, juce::StringArray& subMenuNames)
{
    std::vector<MenuItem> items;
    for (juce::PopupMenu::MenuItemIterator top(menu); top.next();)
    {
        const auto& entry = top.getItem();
        subMenuNames.add(entry.text);
        if (entry.subMenu == nullptr)
            continue;
        for (juce::PopupMenu::MenuItemIterator inner(*entry.subMenu); inner.next();)
            items.push_back({subMenuNames.size() - 1, inner.getItem().itemID, inner.getItem().text});
    }
    return items;
}

class JelborProgramChooser : public ::testing::Test
{
protected:
    // Declared before strings, so it is constructed before the table and destroyed after it.
    tessary_test::ScopedStringTable language;
    StringTable strings{"IvraneParameterStrings"};
};

TEST_F(JelborProgramChooser, ProgramsAreNumberedOnAcrossTheEightCategories)
{
    ASSERT_TRUE(strings.isLoaded());
    // Each category's first number is one more than the previous category's last. KEYBOARDS starts
    // at 39 after PIANO/EP's 38, and DRS/HIT/SE ends at 399 + 114 - 1 = 512.
    const struct
    {
        const char* category;
        int count, first, last;
    } table[] = {
        {"PIANO/EP", 38, 1, 38},    {"KEYBOARDS", 41, 39, 79},     {"STR/CHOR", 43, 80, 122},
        {"BRS/WIND", 58, 123, 180}, {"GTR/PLUCKED", 41, 181, 221}, {"BASS", 39, 222, 260},
        {"SYNTH", 138, 261, 398},   {"DRS/HIT/SE", 114, 399, 512},
    };
    JelborProgramComboBox chooser("programs", &strings);
    ASSERT_EQ(chooser.getNumItems(), 512);
    for (int c = 0; c < 8; ++c)
    {
        const auto& row = table[c];
        SCOPED_TRACE(row.category);
        EXPECT_EQ(strings.getString("Category", c), row.category);
        EXPECT_EQ(jelborProgramCountInCategory(&strings, c), row.count);
        const auto firstName = jelborProgramNameInCategory(&strings, c, 0);
        const auto lastName = jelborProgramNameInCategory(&strings, c, row.count - 1);
        EXPECT_TRUE(firstName.isNotEmpty());
        // A name within a category equals the flat ProgramName entry at its program number minus
        // one, so the category order fixes the global numbering.
        EXPECT_EQ(firstName, strings.getString("ProgramName", row.first - 1));
        EXPECT_EQ(lastName, strings.getString("ProgramName", row.last - 1));
        // The item id equals the program number and the item index is one less. The text is the
        // number padded to three digits in brackets, then a space and the name: "[039] " for the
        // first KEYBOARDS program.
        EXPECT_EQ(chooser.getItemId(row.first - 1), row.first);
        EXPECT_EQ(chooser.getItemText(row.first - 1),
                  juce::String::formatted("[%03d] ", row.first) + firstName);
        EXPECT_EQ(chooser.getItemText(row.last - 1), juce::String::formatted("[%03d] ", row.last) + lastName);
        // One past a category's end is nothing, not the next category's first.
        EXPECT_EQ(jelborProgramNameInCategory(&strings, c, row.count), "");
        EXPECT_EQ(jelborProgramNameInCategory(&strings, c, -1), "");
    }
    // Categories outside 0 to 7 and a null table give 0 programs and empty names rather than
    // throwing. An item index past the last item gives an empty text.
    EXPECT_EQ(jelborProgramCountInCategory(&strings, 8), 0);
    EXPECT_EQ(jelborProgramCountInCategory(&strings, -1), 0);
    EXPECT_EQ(jelborProgramNameInCategory(&strings, 8, 0), "");
    EXPECT_EQ(jelborProgramNameInCategory(&strings, 1000, 0), "");
    EXPECT_EQ(jelborProgramCountInCategory(nullptr, 0), 0);
    EXPECT_EQ(jelborProgramNameInCategory(nullptr, 0, 0), "");
    EXPECT_EQ(chooser.getItemText(512), "");

    // The names are short, and none is there twice.
    juce::StringArray names;
    for (int i = 0; i < 512; ++i)
    {
        const auto name = strings.getString("ProgramName", i);
        // Every name is at most 13 characters and none repeats among the 512.
        EXPECT_LE(name.length(), 13) << name;
        EXPECT_FALSE(names.contains(name)) << name;
        names.add(name);
    }

    // Without a table there is nothing to choose.
    JelborProgramComboBox empty("programs", nullptr);
    // With a null table the chooser has no items and its category menu is empty.
    EXPECT_EQ(empty.getNumItems(), 0);
    EXPECT_EQ(empty.createCategoryMenu().getNumItems(), 0);
}

TEST_F(JelborProgramChooser, ThePopupHoldsOneSubMenuPerCategoryWithTheChoosersOwnItems)
{
    JelborProgramComboBox chooser("programs", &strings);
    juce::StringArray subMenus;
    // itemsOf fills subMenus with the top-level entry texts.
    const auto items = itemsOf(chooser.createCategoryMenu(), subMenus);
    EXPECT_EQ(subMenus, (juce::StringArray{"PIANO/EP", "KEYBOARDS", "STR/CHOR", "BRS/WIND", "GTR/PLUCKED",
                                           "BASS", "SYNTH", "DRS/HIT/SE"}));
    ASSERT_EQ(items.size(), 512u);
    // Each item picks the chooser's own item of the same text.
    for (size_t i = 0; i < items.size(); ++i)
    {
        // The menu ids run from 1 to 512 in menu order, the same ids as the chooser's items, so
        // each menu result names the chooser item with the same text.
        EXPECT_EQ(items[i].id, (int) i + 1);
        EXPECT_EQ(items[i].text, chooser.getItemText(chooser.indexOfItemId(items[i].id)));
    }
    // A category's own list is keyed by its text with "/" removed, so "PIANO/EP" reads "PIANOEP".
    // The next test builds its table the same way.
    EXPECT_EQ(items.front().text, "[001] " + strings.getString("PIANOEP", 0));
    int synth = 0;
    for (const auto& item : items)
        if (item.subMenu == 6)
        {
            // SYNTH is sub-menu 6, and its ids run without gaps from 261.
            EXPECT_EQ(item.id, 261 + synth);
            ++synth;
        }
    EXPECT_EQ(synth, 138);
}

TEST_F(JelborProgramChooser, ATableOfOtherCategoriesShapesTheChooser)
{
    // Ten categories, one without programs and one whose list is missing.
    juce::String xml = "<Strings><Category>";
    // The table is built as XML in three parts: the Category list, one list per category, then
    // ProgramName holding every name.
    const char* categories[] = {"A/B", "C", "D", "E", "F", "G", "H", "I", "J/K/L", "M"};
    // counts[3] is never used because E's list is skipped. The table therefore holds 3 + 0 + 2 + 1
    // + 1 + 1 + 1 + 4 + 2 = 15 names.
    const int counts[] = {3, 0, 2, 1, 1, 1, 1, 1, 4, 2};
    for (int c = 0; c < 10; ++c)
        xml << "<Item_" << c << " Text=\"" << categories[c] << "\"/>";
    xml << "</Category>";
    juce::StringArray every;
    for (int c = 0; c < 10; ++c)
    {
        if (c == 3)
            continue; // "E" has no list
        // Element names drop "/" because XML element names cannot hold it, while item texts keep
        // it. J/K/L's list is <JKL>, holding "J/K/L0" to "J/K/L3".
        xml << "<" << juce::String(categories[c]).removeCharacters("/") << ">";
        for (int j = 0; j < counts[c]; ++j)
        {
            const auto name = juce::String(categories[c]) + juce::String(j);
            xml << "<Item_" << j << " Text=\"" << name << "\"/>";
            every.add(name);
        }
        xml << "</" << juce::String(categories[c]).removeCharacters("/") << ">";
    }
    xml << "<ProgramName>";
    // ProgramName lists every name in category order, which is the sequence the chooser numbers.
    for (int i = 0; i < every.size(); ++i)
        xml << "<Item_" << i << " Text=\"" << every[i] << "\"/>";
    xml << "</ProgramName></Strings>";
    StringTable other(juce::parseXML(xml));
    ASSERT_TRUE(other.isLoaded());

    EXPECT_EQ(jelborProgramCountInCategory(&other, 0), 3);
    EXPECT_EQ(jelborProgramCountInCategory(&other, 1), 0);
    // A category whose list is absent counts 0 programs, as C does with an empty list.
    EXPECT_EQ(jelborProgramCountInCategory(&other, 3), 0);
    EXPECT_EQ(jelborProgramCountInCategory(&other, 8), 4);
    EXPECT_EQ(jelborProgramNameInCategory(&other, 8, 3), "J/K/L3");
    // Category 10 is past the ten entries, so it counts 0.
    EXPECT_EQ(jelborProgramCountInCategory(&other, 10), 0);

    JelborProgramComboBox chooser("programs", &other);
    EXPECT_EQ(chooser.getNumItems(), every.size());
    juce::StringArray subMenus;
    const auto items = itemsOf(chooser.createCategoryMenu(), subMenus);
    // All ten categories appear as top-level entries, including the two without programs.
    EXPECT_EQ(subMenus, juce::StringArray(categories, 10));
    ASSERT_EQ((int) items.size(), every.size());
    for (size_t i = 0; i < items.size(); ++i)
    {
        EXPECT_EQ(items[i].id, (int) i + 1);
        EXPECT_EQ(items[i].text, chooser.getItemText((int) i));
    }
    // The last category, past the eighth, starts where the ninth ended.
    EXPECT_EQ(items.back().subMenu, 9);
    // The categories before M hold 3 + 0 + 2 + 0 + 1 + 1 + 1 + 1 + 4 = 13 programs. M's two items
    // are therefore 14 and 15, and the last text is "[015] M1".
    EXPECT_EQ(items.back().text, juce::String::formatted("[%03d] M1", every.size()));
}

class ChooserWindow : public JelborProgramChooser
{
protected:
    // The window shows holder without owning it, so holder and chooser stay fixture members.
    // addToDesktop gives the window a peer, so simulated presses and popup menus have a screen
    // position.
    ChooserWindow()
    {
        window.setContentNonOwned(&holder, false);
        holder.setSize(300, 120);
        holder.addAndMakeVisible(chooser);
        chooser.setBounds(20, 20, 150, 24);
        chooser.addListener(&counter);
        // Away from the corner where the pointer rests while menus are open.
        window.setTopLeftPosition(400, 100);
        window.setVisible(true);
        window.addToDesktop();
    }
    // Closes any menu still open and pumps, so the menu windows go before the chooser and the
    // window. The members are destroyed after this body, in reverse declaration order.
    ~ChooserWindow() override
    {
        juce::PopupMenu::dismissAllActiveMenus();
        tessary_test::pumpMessages(20);
    }

    juce::DocumentWindow window{"chooser", juce::Colours::darkgrey, 0};
    juce::Component holder;
    JelborProgramComboBox chooser{"programs", &strings};
    ChangeCounter counter;
};

TEST_F(ChooserWindow, APressOpensTheCategoriesAndAPickSelectsItsProgram)
{
    // Any button opens the popup at once.
    for (auto buttons : {juce::ModifierKeys::leftButtonModifier, juce::ModifierKeys::rightButtonModifier})
    {
        tessary_test::pressOn(chooser, juce::ModifierKeys(buttons));
        ASSERT_TRUE(tessary_test::waitForMenuWindows(1));
        // Escape closes the menu. Waiting until no menu window is left keeps the next press from
        // landing on a menu that is still open.
        tessary_test::pressOnMenu(juce::KeyPress::escapeKey);
        ASSERT_TRUE(tessary_test::pumpUntil([] { return tessary_test::openMenuWindows().empty(); }));
    }
    EXPECT_EQ(counter.changes, 0) << "dismissing changes nothing";
    // Nothing was ever selected, so the id is still 0.
    EXPECT_EQ(chooser.getSelectedId(), 0);

    // The first program of "SYNTH" is [261].
    tessary_test::pressOn(chooser);
    // Sub-menu 6, item 0, is SYNTH's first program, id 261. The change arrives through the message
    // loop, so the test pumps until the counter moves.
    ASSERT_TRUE(tessary_test::pickFromSubMenu(6, 0));
    ASSERT_TRUE(tessary_test::pumpUntil([&] { return counter.changes == 1; }));
    EXPECT_EQ(chooser.getSelectedId(), 261);
    EXPECT_EQ(chooser.getText(), "[261] " + strings.getString("SYNTH", 0));

    // The last program of "DRS/HIT/SE" is the 512th.
    tessary_test::pressOn(chooser);
    // Sub-menu 7, item 113, is 399 + 113 = program 512, item index 511.
    ASSERT_TRUE(tessary_test::pickFromSubMenu(7, 113));
    ASSERT_TRUE(tessary_test::pumpUntil([&] { return counter.changes == 2; }));
    EXPECT_EQ(chooser.getSelectedItemIndex(), 511);

    // The wheel steps to the neighbours and stops at the ends.
    controller_test::wheel(chooser, 1.0f);
    // From id 512 a positive delta moves back to 511. The two negative deltas reach 512 and then
    // stay there, since no item follows it, so three of the four wheel moves change the selection.
    EXPECT_EQ(chooser.getSelectedId(), 511);
    controller_test::wheel(chooser, -1.0f);
    controller_test::wheel(chooser, -1.0f);
    EXPECT_EQ(chooser.getSelectedId(), 512);
    EXPECT_EQ(counter.changes, 4);
}

TEST_F(ChooserWindow, AChooserDeletedWhileItsMenuIsOpenDropsThePick)
{
    // A second chooser in the same holder, owned by a unique_ptr so it can be destroyed while its
    // menu is open.
    auto doomed = std::make_unique<JelborProgramComboBox>("doomed", &strings);
    holder.addAndMakeVisible(*doomed);
    doomed->setBounds(20, 60, 150, 24);
    ChangeCounter doomedCounter;
    doomed->addListener(&doomedCounter);
    doomed->showPopup();
    ASSERT_TRUE(tessary_test::waitForMenuWindows(1));
    // Down highlights a category and Right opens its sub-menu, which makes two menu windows.
    tessary_test::pressOnMenu(juce::KeyPress::downKey);
    tessary_test::pressOnMenu(juce::KeyPress::rightKey);
    ASSERT_TRUE(tessary_test::waitForMenuWindows(2));
    // The chooser is destroyed while both menus are open. Return then picks in the sub-menu, and
    // neither counter may see a change.
    doomed.reset();
    tessary_test::pressOnMenu(juce::KeyPress::returnKey);
    tessary_test::pumpMessages(60);
    EXPECT_EQ(doomedCounter.changes, 0);
    EXPECT_EQ(counter.changes, 0);
}
} // namespace jelbor_program_chooser_test
