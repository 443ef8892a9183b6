/*
 * Describes the Nembra's control panel and hands it to the generic controller GUI. The panel
 * bundles eight cells, each with two coordinates and a factory that makes its display operator,
 * and a page table indexed by edit type, in which slot 0 is nullptr, so edit type 0 has no page
 * maker. The included headers supply the cell and page classes that these factories build.
 */
#include "models/nembra/NembraGuiController.h"

#include "models/nembra/NembraArpeggiatorEditComponent.h"
#include "models/nembra/NembraArpeggiatorParameterDisplayOperator.h"
#include "models/nembra/NembraBatteryEditComponent.h"
#include "models/nembra/NembraBatteryParameterDisplayOperator.h"
#include "models/nembra/NembraCommonEditComponent.h"
#include "models/nembra/NembraCommonParameterDisplayOperator.h"
#include "models/nembra/NembraJoystickButtonEditComponent.h"
#include "models/nembra/NembraJoystickButtonParameterDisplayOperator.h"
#include "models/nembra/NembraJoystickLowerEditComponent.h"
#include "models/nembra/NembraJoystickLowerParameterDisplayOperator.h"
#include "models/nembra/NembraJoystickUpperEditComponent.h"
#include "models/nembra/NembraJoystickUpperParameterDisplayOperator.h"
#include "models/nembra/NembraKeyboardEditComponent.h"
#include "models/nembra/NembraKeyboardParameterDisplayOperator.h"
#include "models/nembra/NembraSustainButtonEditComponent.h"
#include "models/nembra/NembraSustainButtonParameterDisplayOperator.h"

namespace
{
// clang-format off
// In control order: Common, Keyboard, Joystick Upper, Joystick Lower,
// Joystick Button, Sustain Button, Arpeggiator, Wireless.
constexpr ControllerPanelCell cells[] = {
    { 80,  20, makeDisplayOperator<NembraCommonParameterDisplayOperator> },
    { 298, 145, makeDisplayOperator<NembraKeyboardParameterDisplayOperator> },
    { 45,  55, makeDisplayOperator<NembraJoystickUpperParameterDisplayOperator> },
    { 45,  113, makeDisplayOperator<NembraJoystickLowerParameterDisplayOperator> },
    { 10,  85, makeDisplayOperator<NembraJoystickButtonParameterDisplayOperator> },
    { 64,  178, makeDisplayOperator<NembraSustainButtonParameterDisplayOperator> },
    { 24,  178, makeDisplayOperator<NembraArpeggiatorParameterDisplayOperator> },
    { 10,  20, makeDisplayOperator<NembraBatteryParameterDisplayOperator> },
};
// By edit type: none, Common, Keyboard, Joystick Upper, Joystick Lower,
// Joystick Button, Sustain Button, Arpeggiator, Battery.
constexpr ControllerPanel::PageMaker pages[] = {
    nullptr,
    makeEditPage<NembraCommonEditComponent>,
    makeEditPage<NembraKeyboardEditComponent>,
    makeEditPage<NembraJoystickUpperEditComponent>,
    makeEditPage<NembraJoystickLowerEditComponent>,
    makeEditPage<NembraJoystickButtonEditComponent>,
    makeEditPage<NembraSustainButtonEditComponent>,
    makeEditPage<NembraArpeggiatorEditComponent>,
    makeEditPage<NembraBatteryEditComponent>,
};
// clang-format on
} // namespace

// 5 matches nembra::numDisplayTypes and 9 is the number of entries in pages, edit types 0 to 8, so
// keep it in step when adding a page. NembraPages.cpp builds nembra::panel from an identical copy
// of these tables, but the two are separate objects, so a change to one leaves the other as it
// was.
const ControllerPanel NembraGuiController::layout{"NembraPanel", 5, 9, 1, cells, pages};

// Passes the string table and the one shared static layout to the generic controller base.
NembraGuiController::NembraGuiController(StringTable* stringTable)
    : ControllerGuiController(stringTable, layout)
{
}
