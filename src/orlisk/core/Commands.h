#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>

namespace tessary_editor::orlisk
{
// Command ids 256-297 of the module's menus and shortcuts.
namespace command
{
enum Id
{
    selectDevice = 256,
    newDocument,
    open,
    save,
    saveAs,
    loadProjectFile,
    saveCurrentProject,
    loadScaleFile,
    saveCurrentScale,
    loadControlMappingFile,
    saveCurrentControlMapping,
    quit,
    undo,
    redo,
    cut,
    copy,
    paste,
    clear,
    resetAllProjects,
    resetCurrentProject,
    resetAllScales,
    resetCurrentScale,
    resetAllControlMappings,
    resetCurrentControlMapping,
    preferences,
    receiveAll,
    writeAll,
    receiveAllProjects,
    writeAllProjects,
    receiveCurrentProject,
    writeCurrentProject,
    receiveAllScales,
    writeAllScales,
    receiveCurrentScale,
    writeCurrentScale,
    receiveAllControlMappings,
    writeAllControlMappings,
    receiveCurrentControlMapping,
    writeCurrentControlMapping,
    receiveGlobals,
    writeGlobals,
    about,
};
constexpr int first = selectDevice;
constexpr int last = about;

struct Description
{
    int id;
    const char* key;
    // Character code of the key (8 for Clear), 0 without a shortcut.
    int keyCode;
    bool shift;
};

// Every command in id order, with its text key and default shortcut.
const std::array<Description, 42>& descriptions();
} // namespace command

// The module's commands: described, enabled by the shown page, the host's
// selections and the known MIDI ports, and performed through the module's
// operations.
class ApplicationCommandTarget : public juce::ApplicationCommandTarget
{
public:
    juce::ApplicationCommandTarget* getNextCommandTarget() override;
    void getAllCommands(juce::Array<juce::CommandID>& commands) override;
    void getCommandInfo(juce::CommandID id, juce::ApplicationCommandInfo& info) override;
    bool perform(const InvocationInfo& info) override;

    // The enabling rule of a command at this moment.
    static bool isEnabled(int id);
    // Whether the MIDI ports to the device are known (manual ports set, or a
    // device with both port names).
    static bool portsKnown();
};
} // namespace tessary_editor::orlisk
