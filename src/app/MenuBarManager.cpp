/*
 * Builds the classic editor's menu bar from items of the application command manager. There are
 * four menus named by localised texts, and each menu's items are chosen by its index and, for File
 * and Communication, by whether the model has only one scene. Because command items are run by the
 * command manager, selecting an item needs no code here. A small built-in table supplies English
 * and Japanese texts for the application menu when no installed translation knows the key.
 * rebuildMacAppMenu tells the host's bar that those texts may have changed.
 */
#include "app/MenuBarManager.h"

#include "app/ActionManager.h"
#include "app/Host.h"
#include "base/CZQBResource.h"
#include "base/PlatformLanguage.h"

using tessary_editor::platform::PlatformLanguage;

namespace
{
// One application-menu text: the look-up key, then UTF-8 fallback texts in English and Japanese.
struct AppMenuText
{
    const char* key;
    const char* english;
    const char* japanese;
};

// clang-format off
constexpr AppMenuText appMenuTexts[] = {
    { "Mac_Menu_Services",    "Services",                  "サービス" },
    { "Mac_Menu_Hide",        "Hide VEXLO Tessary Editor", "VEXLO Tessary Editor を隠す" },
    { "Mac_Menu_Hide_Others", "Hide Others",               "ほかを隠す" },
    { "Mac_Menu_Show_All",    "Show All",                  "すべて表示" },
    { "Mac_Menu_Quit",        "Quit VEXLO Tessary Editor", "VEXLO Tessary Editor を終了" },
};
// clang-format on

bool isLocaleJapanese()
{
    // Compares against exactly "ja", so any other code the platform returns, a regional form
    // included, gives the English texts.
    return PlatformLanguage::getLocaleLanguageCode() == "ja";
}
} // namespace

MenuBarManager::MenuBarManager(juce::ApplicationCommandManager& commands) : commandManager(commands) {}
MenuBarManager::~MenuBarManager() = default;

juce::StringArray MenuBarManager::getMenuBarNames()
{
    // The order here fixes the indexes that getMenuForIndex switches on: 0 File, 1 Edit, 2
    // Communication, 3 Help.
    return {getLocalisedText("Menu_Category_File"), getLocalisedText("Menu_Category_Edit"),
            getLocalisedText("Menu_Category_Communication"), getLocalisedText("Menu_Category_Help")};
}

juce::PopupMenu MenuBarManager::getMenuForIndex(int topLevelMenuIndex, const juce::String&)
{
    juce::PopupMenu menu;
    // Read on every build, so the items follow the model that is current when the menu opens.
    const bool oneScene = ActionManager::isOneSceneModel();
    // Each item takes its text, shortcut and enabled state from the command manager's registered
    // command info.
    auto add = [&](juce::CommandID id) { menu.addCommandItem(&commandManager, id); };

    switch (topLevelMenuIndex)
    {
    case 0:
        add(ActionManager::deviceSelect);
        menu.addSeparator();
        add(ActionManager::fileNew);
        add(ActionManager::fileOpen);
        add(ActionManager::fileSave);
        add(ActionManager::fileSaveAs);
        // The scene-data file items appear only for models that are not one-scene; Communication
        // below follows the same rule.
        if (!oneScene)
        {
            add(ActionManager::fileLoadSceneData);
            add(ActionManager::fileSaveSceneData);
        }
        // Quit closes the File menu, after a separator.
        appendApplicationMenuItems(menu, &commandManager);
        break;
    case 1:
        add(ActionManager::editUndo);
        add(ActionManager::editRedo);
        menu.addSeparator();
        add(ActionManager::editCut);
        add(ActionManager::editCopy);
        add(ActionManager::editPaste);
        add(ActionManager::editClear);
        menu.addSeparator();
        add(ActionManager::preferences);
        break;
    case 2:
        add(ActionManager::receiveSceneSet);
        add(ActionManager::writeSceneSet);
        if (!oneScene)
        {
            menu.addSeparator();
            add(ActionManager::receiveSceneData);
            add(ActionManager::writeSceneData);
        }
        break;
    case 3:
        add(ActionManager::showAboutPage);
        add(ActionManager::showWebPage);
        break;
    // An unknown index gives an empty menu.
    default:
        break;
    }
    return menu;
}

// Empty because command items are dispatched by the command manager, not through this callback.
void MenuBarManager::menuItemSelected(int, int) {}

juce::String getApplicationMenuText(const juce::String& key)
{
    // A linear search of the five table entries. A key outside the table falls through to a plain
    // translation.
    for (const auto& text : appMenuTexts)
    {
        if (key != text.key)
            continue;
        // The installed translations decide when they know the key; our own
        // table covers a run without them.
        auto translated = juce::translate(key);
        // juce::translate returns the key unchanged when no translation exists, so a different
        // string means one was found. For example, "Mac_Menu_Quit" with no translations installed
        // gives "Quit VEXLO Tessary Editor", or the Japanese text under a "ja" locale.
        if (translated != key)
            return translated;
        // The table literals are UTF-8 bytes, so they are converted with fromUTF8 to keep the
        // Japanese characters intact.
        return juce::String::fromUTF8(isLocaleJapanese() ? text.japanese : text.english);
    }
    return juce::translate(key);
}

void appendApplicationMenuItems(juce::PopupMenu& menu, juce::ApplicationCommandManager* commandManager)
{
    // Without a command manager the menu is left unchanged.
    if (commandManager == nullptr)
        return;
    menu.addSeparator();
    menu.addCommandItem(commandManager, ActionManager::quitApplication,
                        getApplicationMenuText("Mac_Menu_Quit"));
}

// Does nothing when there is no host or the host has no menu-bar manager.
void rebuildMacAppMenu()
{
    // The application menu is part of the bar's first menu here, built each
    // time it opens; the bar only needs to learn that its texts may differ.
    if (auto* host = Host::getInstance())
        if (auto* menuBar = host->getMenuBarManager())
            menuBar->menuItemsChanged();
}
