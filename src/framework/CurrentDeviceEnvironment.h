#pragma once

#include <optional>

class DeviceEnvironment;

namespace juce
{
class UndoManager;
}

// The device environment the editor currently holds (EditorContext), or
// null when there is no editor or no environment yet. Objects that act on
// the document look it up each time they run instead of keeping a pointer.
DeviceEnvironment* getCurrentDeviceEnvironment();

// The undo manager of the editor's document; null without an editor.
juce::UndoManager* getEditorUndoManager();

// The model index of the current environment's device; nullopt without one.
std::optional<int> getCurrentModelIndex();
