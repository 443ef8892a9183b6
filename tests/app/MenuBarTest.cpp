/*
 * Checks the menu bar the host builds from its commands: which menus appear, the ids and
 * separators in each menu, some item texts, and how those texts follow the language settings. Each
 * test installs a model through the fixture, or none, and then reads menus through menus().
 * itemsOf flattens a menu into ids and textOf looks up one label. The parameterised suite sets the
 * two language fields in its constructor, so they are in place before SetUp and the test body run.
 */
#include "CommandsFixture.h"

using namespace commands_test;

namespace
{
// A menu as a list of command ids, 0 standing for a separator.
std::vector<int> itemsOf(const juce::PopupMenu& menu)
{
    // Walks only the top level, since MenuItemIterator searches submenus only when asked to; the
    // items of a submenu never show up in the list.
    std::vector<int> ids;
    for (juce::PopupMenu::MenuItemIterator it(menu); it.next();)
        ids.push_back(it.getItem().isSeparator ? 0 : it.getItem().itemID);
    return ids;
}

juce::String textOf(const juce::PopupMenu& menu, int id)
{
    for (juce::PopupMenu::MenuItemIterator it(menu); it.next();)
        if (it.getItem().itemID == id)
            return it.getItem().text;
    // An id that no item carries gives an empty String, so a missing item fails the comparison
    // instead of crashing the test.
    return {};
}

class MenuBarTest : public CommandsFixture
{
protected:
    // Dereferences the pointer without a check, so every test relies on the host having a menu bar
    // manager.
    MenuBarManager& menus() { return *host->getMenuBarManager(); }
};
} // namespace

TEST_F(MenuBarTest, FourMenusForAModelWithSeveralScenes)
{
    installBostin();
    EXPECT_EQ(menus().getMenuBarNames(), juce::StringArray({"File", "Edit", "Communication", "Help"}));

    // The bar's first menu ends with Quit, which a desktop keeps in its
    // application menu; About and Preferences stand once, in Help and Edit.
    EXPECT_EQ(itemsOf(menus().getMenuForIndex(0, "File")),
              (std::vector<int>{0x401, 0, 0x100, 0x101, 0x102, 0x103, 0x104, 0x105, 0, 0x1001}));
    EXPECT_EQ(itemsOf(menus().getMenuForIndex(1, "Edit")),
              (std::vector<int>{0x200, 0x201, 0, 0x202, 0x203, 0x204, 0x205, 0, 0x400}));
    EXPECT_EQ(itemsOf(menus().getMenuForIndex(2, "Communication")),
              (std::vector<int>{0x300, 0x301, 0, 0x302, 0x303}));
    EXPECT_EQ(itemsOf(menus().getMenuForIndex(3, "Help")), (std::vector<int>{0x402, 0x403}));
    // An index past the four menus yields an empty menu rather than an error.
    EXPECT_TRUE(itemsOf(menus().getMenuForIndex(4, "")).empty());

    auto file = menus().getMenuForIndex(0, "File");
    EXPECT_EQ(textOf(file, 0x100), "New");
    EXPECT_EQ(textOf(file, 0x1001), "Quit VEXLO Tessary Editor");
}

TEST_F(MenuBarTest, OneSceneModelsLoseTheSceneItems)
{
    installAmbrel();
    // Compared with the Bostin File menu, two of the six entries between the separators are gone,
    // so 10 entries become 8.
    EXPECT_EQ(itemsOf(menus().getMenuForIndex(0, "File")),
              (std::vector<int>{0x401, 0, 0x100, 0x101, 0x102, 0x103, 0, 0x1001}));
    auto communication = menus().getMenuForIndex(2, "Communication");
    // Only the first two entries remain, and the separator goes with the dropped pair rather than
    // being left dangling at the end.
    EXPECT_EQ(itemsOf(communication), (std::vector<int>{0x300, 0x301}));
    EXPECT_EQ(textOf(communication, 0x300), "Receive Scene Data");
    EXPECT_EQ(textOf(communication, 0x301), "Write Scene Data");
}

TEST_F(MenuBarTest, WithoutAnEnvironmentTheOptionalItemsAreShown)
{
    // No model is installed here, yet the list is the same as the one Bostin gets with its several
    // scenes.
    EXPECT_EQ(itemsOf(menus().getMenuForIndex(2, "Communication")),
              (std::vector<int>{0x300, 0x301, 0, 0x302, 0x303}));
}

// The string table follows the preferred language ("ja-JP" exactly), the
// application-menu texts follow the locale's language ("ja" exactly).
struct Languages
{
    const char* preferred;
    const char* locale;
    const char* fileMenu;
    const char* newItem;
    const char* quitItem;
};

class LanguageMenuBarTest : public MenuBarTest, public ::testing::WithParamInterface<Languages>
{
protected:
    LanguageMenuBarTest()
    {
        // Set in the constructor, which gtest runs before SetUp, so the fixture starts from these
        // two languages.
        preferredLanguage = GetParam().preferred;
        localeLanguage = GetParam().locale;
    }
};

TEST_P(LanguageMenuBarTest, MenuTexts)
{
    installBostin();
    const auto& p = GetParam();
    EXPECT_EQ(menus().getMenuBarNames()[0], juce::String::fromUTF8(p.fileMenu));
    // An empty name still gives the File menu, so the menu is chosen by its index.
    auto file = menus().getMenuForIndex(0, {});
    EXPECT_EQ(textOf(file, 0x100), juce::String::fromUTF8(p.newItem));
    EXPECT_EQ(textOf(file, 0x1001), juce::String::fromUTF8(p.quitItem));
}

// Row three shows the split: a bare "ja" preference misses the "ja-JP" table, so File and New stay
// English, while its "ja" locale still gives the Japanese quit text. Row two is the reverse case.
INSTANTIATE_TEST_SUITE_P(
    Languages, LanguageMenuBarTest,
    ::testing::Values(Languages{"ja-JP", "ja", "ファイル", "新規", "VEXLO Tessary Editor を終了"},
                      Languages{"ja-JP", "en", "ファイル", "新規", "Quit VEXLO Tessary Editor"},
                      Languages{"ja", "ja", "File", "New", "VEXLO Tessary Editor を終了"},
                      Languages{"en-US", "en", "File", "New", "Quit VEXLO Tessary Editor"}));
