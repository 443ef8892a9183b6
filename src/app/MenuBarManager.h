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

// Replaces the items of the application menu (the first menu of the bar)
// with translated ones when the locale's language is Japanese.
void rebuildMacAppMenu();
