#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// The edit commands that the scene row and the control lists take while they
// have the focus; the application's command table uses the same ids.
namespace EditCommands
{
enum : juce::CommandID
{
    cut = 0x202,
    copy = 0x203,
    paste = 0x204,
    clear = 0x205,
};

// A command's localised name and category and its default key (none for 0).
void setCommandInfo(juce::ApplicationCommandInfo& info, const juce::String& nameKey,
                    const juce::String& categoryKey, int keyCode, juce::ModifierKeys modifiers);
} // namespace EditCommands

// What the editor's GUI bases need of the application's commands and
// windows. The host implements it next to its EditorContext; get() finds it
// there, so a context without it (tests of the lower layers) leaves the
// components without commands.
class MasterConnectionManager;

class EditorCommandContext
{
public:
    virtual ~EditorCommandContext() = default;

    virtual juce::ApplicationCommandManager* getCommandManager() const = 0;
    // The target that takes the commands a focused component passes on.
    virtual juce::ApplicationCommandTarget* getApplicationCommandTarget() const = 0;
    // True while a transfer, a dialog or a page blocks the commands.
    virtual bool areCommandsBlocked() const = 0;
    // Opens the global-data page over the editor.
    virtual void showGlobalEditOverlay() = 0;
    // What the global-data page offers: the transfers of the current device's
    // global data (a write asks first when the write warning is on) and its
    // settings files through the file dialogs.
    virtual void receiveGlobalData() = 0;
    virtual void writeGlobalData() = 0;
    virtual void openGlobalDataFile() = 0;
    virtual void saveGlobalDataFile() = 0;
    // The application's transfer client and the lock of its ports; null
    // without an editor.
    virtual MasterConnectionManager* getConnectionManager() const { return nullptr; }

    static EditorCommandContext* get();
};
