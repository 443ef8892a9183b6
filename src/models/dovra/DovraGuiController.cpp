/*
 * Defines the Dovra panel. It lists three cells in control order, each with a position and a maker
 * for its cell, and page makers indexed by edit type. Slot 0 of the pages is null because edit
 * type 0 has no page. Both arrays must stay aligned with edit types 1 to 3: Common, Keyboard and
 * Mod Wheel.
 */
#include "models/dovra/DovraGuiController.h"

#include "models/dovra/DovraCommonEditComponent.h"
#include "models/dovra/DovraCommonParameterDisplayOperator.h"
#include "models/dovra/DovraKeyboardEditComponent.h"
#include "models/dovra/DovraKeyboardParameterDisplayOperator.h"
#include "models/dovra/DovraModWheelEditComponent.h"
#include "models/dovra/DovraModWheelParameterDisplayOperator.h"

namespace
{
// clang-format off
// In control order: Common, Keyboard, Mod Wheel.
constexpr ControllerPanelCell cells[] = {
    { 61,  20, makeDisplayOperator<DovraCommonParameterDisplayOperator> },
    { 335, 118, makeDisplayOperator<DovraKeyboardParameterDisplayOperator> },
    { 61,  70, makeDisplayOperator<DovraModWheelParameterDisplayOperator> },
};
// By edit type: none, Common, Keyboard, Mod Wheel.
constexpr ControllerPanel::PageMaker pages[] = {
    nullptr,
    makeEditPage<DovraCommonEditComponent>,
    makeEditPage<DovraKeyboardEditComponent>,
    makeEditPage<DovraModWheelEditComponent>,
};
// clang-format on
} // namespace

// One static layout is shared by every controller instance.
const ControllerPanel DovraGuiController::layout{"DovraPanel", 4, 4, 1, cells, pages};

// Passes the shared static layout to the base controller.
DovraGuiController::DovraGuiController(StringTable* stringTable) : ControllerGuiController(stringTable, layout)
{
}
