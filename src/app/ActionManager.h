#pragma once

#include "editor/EditorCommands.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

class DeviceEnvironment;

// Command target of the classic editor (controller models). Declares the
// commands, their names, keys and enabled states, and runs them.
class ActionManager : public juce::ApplicationCommandTarget
{
public:
    enum CommandIds : juce::CommandID
    {
        fileNew = 0x100,
        fileOpen = 0x101,
        fileSave = 0x102,
        fileSaveAs = 0x103,
        fileLoadSceneData = 0x104,
        fileSaveSceneData = 0x105,
        fileSaveSceneDumpSysEx = 0x106,
        fileSaveGlobalDumpSysEx = 0x107,
        editUndo = 0x200,
        editRedo = 0x201,
        editCut = EditCommands::cut,
        editCopy = EditCommands::copy,
        editPaste = EditCommands::paste,
        editClear = EditCommands::clear,
        receiveSceneSet = 0x300,
        writeSceneSet = 0x301,
        receiveSceneData = 0x302,
        writeSceneData = 0x303,
        receiveGlobalData = 0x304,
        writeGlobalData = 0x305,
        preferences = 0x400,
        deviceSelect = 0x401,
        showAboutPage = 0x402,
        showWebPage = 0x403,
        quitApplication = 0x1001,
    };

    ActionManager();
    ~ActionManager() override;

    juce::ApplicationCommandTarget* getNextCommandTarget() override;
    void getAllCommands(juce::Array<juce::CommandID>& commands) override;
    void getCommandInfo(juce::CommandID commandID, juce::ApplicationCommandInfo& result) override;
    bool perform(const InvocationInfo& info) override;

    bool isEditorShown() const { return editorShown; }
    void setEditorShown(bool shown) { editorShown = shown; }

    static void setCommandInfo(juce::ApplicationCommandInfo& info, const juce::String& nameKey,
                               const juce::String& categoryKey, int keyCode, juce::ModifierKeys modifiers);

    // File commands.
    void newSceneSet();
    void openSceneSetFile();
    void saveSceneSet();
    void saveSceneSetAs();
    void loadSceneDataFile();
    void saveSceneDataFile();
    void saveSceneDumpSysEx();
    void saveGlobalDumpSysEx();

    void showPreferences();
    void quit();

    // True when the current model has exactly one scene.
    static bool isOneSceneModel();

    // Replaces stopping the message loop at the end of quit(); for tests.
    static std::function<void()> quitHandler;

    // Whether every command but Preferences, About and Quit is disabled now.
    bool isBlocked() const;

private:
    bool editorShown = false;

    JUCE_DECLARE_NON_COPYABLE(ActionManager)
};
