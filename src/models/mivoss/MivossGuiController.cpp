/*
 * Lays out the Mivoss panel as constexpr data. There are five cells, each with a position and a
 * factory for its display operator, and a table of page makers indexed by edit type. Slot 0 of
 * that table is empty, because edit type 0 opens no page. The controller class passes this single
 * static layout, with its string table, to ControllerGuiController, which builds cells and pages
 * from it.
 */
#include "models/mivoss/MivossGuiController.h"

#include "models/mivoss/MivossBatteryEditComponent.h"
#include "models/mivoss/MivossBatteryParameterDisplayOperator.h"
#include "models/mivoss/MivossCommonEditComponent.h"
#include "models/mivoss/MivossCommonParameterDisplayOperator.h"
#include "models/mivoss/MivossKeyboardEditComponent.h"
#include "models/mivoss/MivossKeyboardParameterDisplayOperator.h"
#include "models/mivoss/MivossModWheelEditComponent.h"
#include "models/mivoss/MivossModWheelParameterDisplayOperator.h"
#include "models/mivoss/MivossPedalEditComponent.h"
#include "models/mivoss/MivossPedalParameterDisplayOperator.h"

namespace
{
// clang-format off
// In control order: Common, Keyboard, Mod Wheel, Assignable Switch, Wireless.
constexpr ControllerPanelCell cells[] = {
    { 67,  14, makeDisplayOperator<MivossCommonParameterDisplayOperator> },
    { 333, 118, makeDisplayOperator<MivossKeyboardParameterDisplayOperator> },
    { 67,  70, makeDisplayOperator<MivossModWheelParameterDisplayOperator> },
    { 17,  14, makeDisplayOperator<MivossPedalParameterDisplayOperator> },
    { 117, 14, makeDisplayOperator<MivossBatteryParameterDisplayOperator> },
};
// By edit type: none, Common, Keyboard, Mod Wheel, Pedal, Battery.
constexpr ControllerPanel::PageMaker pages[] = {
    nullptr,
    makeEditPage<MivossCommonEditComponent>,
    makeEditPage<MivossKeyboardEditComponent>,
    makeEditPage<MivossModWheelEditComponent>,
    makeEditPage<MivossPedalEditComponent>,
    makeEditPage<MivossBatteryEditComponent>,
};
// clang-format on
} // namespace

// The arguments are the panel picture name, 4 display types, 6 edit types and display type 1 shown
// first. The count of 6 equals the length of pages, slot 0 included. The last two arguments are
// the cells and the pages, and no global page is given.
const ControllerPanel MivossGuiController::layout{"MivossPanel", 4, 6, 1, cells, pages};

// Every controller shares the one static layout; only the string table varies.
MivossGuiController::MivossGuiController(StringTable* stringTable)
    : ControllerGuiController(stringTable, layout)
{
}
