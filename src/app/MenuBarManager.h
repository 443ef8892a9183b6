#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// Menu-bar model of the classic editor: four menus of command items.
class MenuBarManager : public juce::MenuBarModel
{
public:
    explicit MenuBarManager(juce::ApplicationCommandManager& commandManager);
    ~MenuBarManager() override;

    juce::StringArray getMenuBarNames() override;
    juce::PopupMenu getMenuForIndex(int topLevelMenuIndex, const juce::String& menuName) override;
    void menuItemSelected(int menuItemID, int topLevelMenuIndex) override;

private:
    juce::ApplicationCommandManager& commandManager;

    JUCE_DECLARE_NON_COPYABLE(MenuBarManager)
};

// Of the items that a desktop keeps in its application menu, Quit has no
// other menu here: it ends the bar's first menu (About is in Help,
// Preferences in Edit). Appends it.
void appendApplicationMenuItems(juce::PopupMenu& menu, juce::ApplicationCommandManager* commandManager);

// An application-menu text ("Mac_Menu_Quit", ...): the installed translation,
// else English or, when the locale's language is exactly "ja", Japanese.
juce::String getApplicationMenuText(const juce::String& key);

// Brings the application-menu items up to date after a menu bar was
// installed: the classic bar's first menu is rebuilt on its next opening.
void rebuildMacAppMenu();
