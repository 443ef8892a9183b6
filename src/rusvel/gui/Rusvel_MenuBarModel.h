#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace tessary_editor::rusvel
{
// The Rusvel commands as the command manager's first target.
class ApplicationCommandTarget : public juce::ApplicationCommandTarget
{
public:
    juce::ApplicationCommandTarget* getNextCommandTarget() override;
    void getAllCommands(juce::Array<juce::CommandID>& commands) override;
    void getCommandInfo(juce::CommandID id, juce::ApplicationCommandInfo& info) override;
    bool perform(const juce::ApplicationCommandTarget::InvocationInfo& info) override;
};

// File, Edit, Communication and Help menus of the Rusvel window.
class Rusvel_MenuBarModel : public juce::MenuBarModel
{
public:
    explicit Rusvel_MenuBarModel(juce::ApplicationCommandManager* commands = nullptr) : commandManager(commands) {}

    juce::StringArray getMenuBarNames() override;
    juce::PopupMenu getMenuForIndex(int index, const juce::String& name) override;
    void menuItemSelected(int, int) override {}
    void menuBarActivated(bool) override {}

private:
    juce::ApplicationCommandManager* commandManager;
};
} // namespace tessary_editor::rusvel
