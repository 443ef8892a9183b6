/*
 * Describes the menu bar as a fixed table of four menus, each a title key and a list of command
 * ids in which 0 marks a separator. getMenuBarNames translates the titles in table order.
 * getMenuForIndex builds the chosen menu from the application's command manager, which supplies
 * each item's text, key and enabled state.
 */
#include "orlisk/gui/Orlisk_MenuBarModel.h"

#include "orlisk/core/ApplicationServices.h"
#include "orlisk/core/Commands.h"

#include <array>
#include <vector>

namespace tessary_editor::orlisk
{
namespace
{
using namespace command;
// Command ids must therefore never be 0, or that command would show as a separator.
constexpr int separator = 0;

struct Menu
{
    const char* titleKey;
    std::vector<int> items;
};

// Quit has no menu of its own on macOS; here the first menu carries it, as
// every application menu item does on this platform.
const std::array<Menu, 4>& menus()
{
    // The static table is built once on first use and shared by both methods, so menu index i
    // always names and fills the same menu.
    static const std::array<Menu, 4> table{{
        {"orlisk_menu_title_file",
         {selectDevice, separator, newDocument, open, save, saveAs, separator, loadProjectFile, saveCurrentProject,
          separator, loadScaleFile, saveCurrentScale, separator, loadControlMappingFile, saveCurrentControlMapping,
          separator, quit}},
        {"orlisk_menu_title_edit",
         {undo, redo, separator, cut, copy, paste, clear, separator, resetAllProjects, resetCurrentProject, separator,
          resetAllScales, resetCurrentScale, separator, resetAllControlMappings, resetCurrentControlMapping, separator,
          preferences}},
        {"orlisk_menu_title_communication",
         {receiveAll, writeAll, separator, receiveAllProjects, writeAllProjects, receiveCurrentProject,
          writeCurrentProject, separator, receiveAllScales, writeAllScales, receiveCurrentScale, writeCurrentScale,
          separator, receiveAllControlMappings, writeAllControlMappings, receiveCurrentControlMapping,
          writeCurrentControlMapping, separator, receiveGlobals, writeGlobals}},
        {"orlisk_menu_title_help", {about}},
    }};
    return table;
}
} // namespace

juce::StringArray Orlisk_MenuBarModel::getMenuBarNames()
{
    juce::StringArray names;
    for (const auto& menu : menus())
        names.add(juce::translate(menu.titleKey));
    return names;
}

juce::PopupMenu Orlisk_MenuBarModel::getMenuForIndex(int index, const juce::String&)
{
    juce::PopupMenu menu;
    auto* commands = ApplicationServices::get().getCommandManager();
    // An out-of-range index or a missing command manager yields an empty menu rather than a
    // failure.
    if (index < 0 || index >= (int) menus().size() || commands == nullptr)
        return menu;
    for (int id : menus()[(std::size_t) index].items)
    {
        if (id == separator)
            menu.addSeparator();
        else
            menu.addCommandItem(commands, id);
    }
    return menu;
}
} // namespace tessary_editor::orlisk
