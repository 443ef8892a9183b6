#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace tessary_editor::orlisk
{
// The Orlisk menus: File, Edit, Communication and Help, every item a command
// of the application's command manager.
class Orlisk_MenuBarModel : public juce::MenuBarModel
{
public:
    juce::StringArray getMenuBarNames() override;
    juce::PopupMenu getMenuForIndex(int index, const juce::String& name) override;
    void menuItemSelected(int, int) override {}
    void menuBarActivated(bool) override {}
};
} // namespace tessary_editor::orlisk
