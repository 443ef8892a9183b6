#pragma once

#include <juce_core/juce_core.h>

#include <vector>

namespace tessary_editor::rusvel::commands
{
static constexpr int firstCommand = 256;
static constexpr int lastCommand = 278;

enum CommandId : int
{
    selectDevice = 256,
    newDocument = 257,
    openDocument = 258,
    saveDocument = 259,
    saveDocumentAs = 260,
    importProgram = 261,
    exportProgram = 262,
    importUserUnit = 263,
    exportUserUnit = 264,
    quit = 265,
    undo = 266,
    redo = 267,
    clear = 268,
    preferences = 269,
    receiveAll = 270,
    sendAll = 271,
    receiveCurrentProgram = 272,
    sendCurrentProgram = 273,
    receiveUserUnit = 274,
    sendUserUnit = 275,
    receiveGlobals = 276,
    writeGlobals = 277,
    about = 278,
};

// What the command target tells the command manager about one command.
struct CommandDescription
{
    juce::String nameKey;
    char key = 0; // lower-case letter or ','; 0 for none
    bool shift = false;
    bool disabled = false;
};

// The name key, default key and enabled state of a command at this moment.
CommandDescription describeCommand(int id);
// Runs a command; false for ids outside 256 to 278.
bool performCommand(int id);

// Ports known for the device (preferences or the device environment).
bool isConnected();
// The main component's tab, -1 without one.
int currentTab();

// The menus of the menu bar in order, each a list of ids with 0 for a separator.
std::vector<std::vector<int>> menuLayout();
juce::StringArray menuBarNameKeys();
} // namespace tessary_editor::rusvel::commands
