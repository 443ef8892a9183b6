#pragma once

#include <juce_core/juce_core.h>

class DeviceEnvironment;
class GuiController;
class ParameterInformation;

namespace juce
{
class UndoManager;
}

// What the layers below the application need of the running editor: the
// device environment it currently holds, the undo manager of its document
// and the edit area of a new control selection. The host implements it and
// installs itself for its lifetime; tests install their own.
class EditorContext
{
public:
    virtual ~EditorContext() = default;

    virtual DeviceEnvironment* getCurrentEnvironment() const = 0;
    virtual juce::UndoManager* getUndoManager() const = 0;
    // While the classic editor is shown, its edit area shows the page of the
    // controls selected on controller (their common edit type).
    virtual void showEditPage(GuiController& controller, int commonEditType,
                              const juce::Array<ParameterInformation*>& selected) = 0;

    // The installed context; null before the host exists and after it has
    // gone. Message thread only.
    static EditorContext* get();
    // Installs context (null removes it); a context removes itself before it dies.
    static void install(EditorContext* context);
};
