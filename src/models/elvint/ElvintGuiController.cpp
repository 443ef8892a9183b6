/*
 * Defines the Elvint panel's static layout and builds each controller on it. The layout rests on
 * two file-local tables: cell positions with their display operator makers, and edit-page makers
 * indexed by edit type, where edit type 0 has no page.
 */
#include "models/elvint/ElvintGuiController.h"

#include "models/elvint/ElvintCcKeyEditComponent.h"
#include "models/elvint/ElvintCcKeysParameterDisplayOperator.h"
#include "models/elvint/ElvintCommonEditComponent.h"
#include "models/elvint/ElvintCommonParameterDisplayOperator.h"
#include "models/elvint/ElvintKeyboardEditComponent.h"
#include "models/elvint/ElvintKeyboardParameterDisplayOperator.h"
#include "models/elvint/ElvintPitchEditComponent.h"
#include "models/elvint/ElvintPitchParameterDisplayOperator.h"

namespace
{
// clang-format off
// In control order: Common, Keyboard, Pitch Button, Sustain Button, Mod Button.
constexpr ControllerPanelCell cells[] = {
    { 58,  50, makeDisplayOperator<ElvintCommonParameterDisplayOperator> },
    { 370, 112, makeDisplayOperator<ElvintKeyboardParameterDisplayOperator> },
    { 40,  130, makeDisplayOperator<ElvintPitchParameterDisplayOperator> },
    { 88,  94, makeDisplayOperator<ElvintCcKeysParameterDisplayOperator> },
    { 88,  130, makeDisplayOperator<ElvintCcKeysParameterDisplayOperator> },
};
// By edit type: none, Common, Keyboard, Keys, Pitch.
constexpr ControllerPanel::PageMaker pages[] = {
    nullptr,
    makeEditPage<ElvintCommonEditComponent>,
    makeEditPage<ElvintKeyboardEditComponent>,
    makeEditPage<ElvintCcKeyEditComponent>,
    makeEditPage<ElvintPitchEditComponent>,
};
// clang-format on
} // namespace

// One static layout serves every controller; its cells and pages arrays are constexpr at namespace
// scope, so they live for the whole program.
const ControllerPanel ElvintGuiController::layout{"elvintPanel", 6, 5, 2, cells, pages};

// Only the string table differs between instances; the layout is always the shared one.
ElvintGuiController::ElvintGuiController(StringTable* stringTable)
    : ControllerGuiController(stringTable, layout)
{
}
