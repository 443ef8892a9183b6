#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace tessary_editor::quarro
{
// The Quarro window's 25 commands: ids, names, default keys, when each is
// enabled, and what each runs.
class ApplicationCommandTarget : public juce::ApplicationCommandTarget
{
public:
    enum CommandIds
    {
        selectDevice = 256,
        newDocument,
        openDocument,
        saveDocument,
        saveDocumentAs,
        importProgram,
        exportProgram,
        importUserUnit,
        exportUserUnit,
        quit,
        undo,
        redo,
        clear,
        preferences,
        receiveAllData,
        sendAllData,
        receivePrograms,
        writePrograms,
        receiveAllPrograms,
        writeAllPrograms,
        receiveUserUnit,
        sendUserUnit,
        receiveGlobals,
        writeGlobals,
        about,
    };

    juce::ApplicationCommandTarget* getNextCommandTarget() override;
    void getAllCommands(juce::Array<juce::CommandID>& commands) override;
    void getCommandInfo(juce::CommandID commandID, juce::ApplicationCommandInfo& result) override;
    bool perform(const InvocationInfo& info) override;

    // The command's enable rule alone (the About and no-window rule apart).
    static bool isCommandEnabled(int commandID);

    // Import Program: the file's first 504 bytes into the lowest selected
    // row, or the first empty slot, as one undo step.
    static void importProgramFile(const juce::File& file);
    // Clear: the selected programs or user slots, as one undo step.
    static void clearSelection();
};

// The menu bar while the Quarro window is shown: File, Edit, Communication and Help.
class Quarro_MenuBarModel : public juce::MenuBarModel
{
public:
    Quarro_MenuBarModel() = default;
    juce::StringArray getMenuBarNames() override;
    juce::PopupMenu getMenuForIndex(int topLevelMenuIndex, const juce::String& menuName) override;
    void menuItemSelected(int, int) override {}
    void menuBarActivated(bool) override {}
};

// The six predicates of the enable rules.
bool isFXEditorShown();
bool isCurrentProgramUnset();
bool selectedProgramNeedsWrite();
bool hasPendingUserSlots();
bool anyProgramNeedsWrite();
bool canWriteGlobalData();
} // namespace tessary_editor::quarro
