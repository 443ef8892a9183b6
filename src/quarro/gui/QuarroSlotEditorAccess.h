#pragma once

#include "quarro/core/ApplicationHost.h"
#include "quarro/gui/Quarro_FXParameterEditMainComponent.h"

// What the FX slot editor's parts read of the module: the core's FX editor,
// the current program and the slot the FX editor shows.
namespace tessary_editor::quarro::slot_editor
{
inline fx::data::FXEditor& fxEditor()
{
    return ApplicationHost::getInstance()->fxEditor;
}

inline int programIndex()
{
    return ApplicationHost::getInstance()->currentProgramIndex;
}

// A copy of the program being edited (program 0, with its line, when none is).
inline data::Quarro_ProgramData programCopy()
{
    return currentEditProgram();
}

inline int shownSlot()
{
    return Quarro_FXParameterEditMainComponent::getShownSlot();
}

inline bool isShownSlotValid()
{
    const int s = shownSlot();
    return s >= 0 && s <= 3;
}
} // namespace tessary_editor::quarro::slot_editor
