/*
 * Supplies the Rusvel commands to the JUCE command manager and builds the window's menu bar from
 * the command tables. Names, shortcuts and enabled state all come from describeCommand, and the
 * contents of each menu come from menuLayout.
 */
#include "rusvel/gui/Rusvel_MenuBarModel.h"

#include "rusvel/core/Commands.h"

namespace tessary_editor::rusvel
{
juce::ApplicationCommandTarget* ApplicationCommandTarget::getNextCommandTarget()
{
    return juce::JUCEApplication::getInstance();
}

void ApplicationCommandTarget::getAllCommands(juce::Array<juce::CommandID>& commands)
{
    // Every id in the inclusive range is offered, whether or not it has a name.
    for (int id = commands::firstCommand; id <= commands::lastCommand; ++id)
        commands.add(id);
}

void ApplicationCommandTarget::getCommandInfo(juce::CommandID id, juce::ApplicationCommandInfo& info)
{
    const auto description = commands::describeCommand(id);
    if (description.nameKey.isNotEmpty())
        info.setInfo(juce::translate(description.nameKey), {}, {}, 0);
    // A key of 0 means no shortcut; any shortcut always carries the command modifier, plus shift
    // when asked.
    if (description.key != 0)
        info.addDefaultKeypress(description.key, juce::ModifierKeys::commandModifier |
                                                     (description.shift ? juce::ModifierKeys::shiftModifier : 0));
    info.setActive(!description.disabled);
}

bool ApplicationCommandTarget::perform(const juce::ApplicationCommandTarget::InvocationInfo& info)
{
    return commands::performCommand(info.commandID);
}

juce::StringArray Rusvel_MenuBarModel::getMenuBarNames()
{
    juce::StringArray names;
    for (const auto& key : commands::menuBarNameKeys())
        names.add(juce::translate(key));
    return names;
}

juce::PopupMenu Rusvel_MenuBarModel::getMenuForIndex(int index, const juce::String&)
{
    juce::PopupMenu menu;
    const auto layout = commands::menuLayout();
    if (index < 0 || index >= int(layout.size()))
        return menu;
    for (int id : layout[size_t(index)])
    {
        // A 0 in the layout is a separator. Without a command manager, items show only the
        // translated name, and menuItemSelected in this model does nothing with them.
        if (id == 0)
            menu.addSeparator();
        else if (commandManager != nullptr)
            menu.addCommandItem(commandManager, id);
        else
            menu.addItem(id, juce::translate(commands::describeCommand(id).nameKey));
    }
    return menu;
}
} // namespace tessary_editor::rusvel
