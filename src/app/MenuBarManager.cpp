#include "app/MenuBarManager.h"

MenuBarManager::MenuBarManager(juce::ApplicationCommandManager& manager) : commandManager(manager) {}
MenuBarManager::~MenuBarManager() = default;

juce::StringArray MenuBarManager::getMenuBarNames()
{
    return {};
}
juce::PopupMenu MenuBarManager::getMenuForIndex(int, const juce::String&)
{
    return {};
}
void MenuBarManager::menuItemSelected(int, int) {}

void rebuildMacAppMenu() {}
