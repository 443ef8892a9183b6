/*
 * Assembles the Hestra's control panel and hands it to the generic GUI controller. The cells array
 * places one display-operator factory per control at a panel position, in control order. The pages
 * array is indexed by edit type; entry 0 is null, so edit type 0 opens no page. Both arrays and
 * the panel name go into one static ControllerPanel, which each HestraGuiController passes, with
 * its string table, to ControllerGuiController.
 */
#include "models/hestra/HestraGuiController.h"

#include "models/hestra/HestraArpeggiatorEditComponent.h"
#include "models/hestra/HestraArpeggiatorParameterDisplayOperator.h"
#include "models/hestra/HestraCommonEditComponent.h"
#include "models/hestra/HestraCommonParameterDisplayOperator.h"
#include "models/hestra/HestraJoystickButtonEditComponent.h"
#include "models/hestra/HestraJoystickButtonParameterDisplayOperator.h"
#include "models/hestra/HestraJoystickLowerEditComponent.h"
#include "models/hestra/HestraJoystickLowerParameterDisplayOperator.h"
#include "models/hestra/HestraJoystickUpperEditComponent.h"
#include "models/hestra/HestraJoystickUpperParameterDisplayOperator.h"
#include "models/hestra/HestraKeyboardEditComponent.h"
#include "models/hestra/HestraKeyboardParameterDisplayOperator.h"
#include "models/hestra/HestraSustainButtonEditComponent.h"
#include "models/hestra/HestraSustainButtonParameterDisplayOperator.h"

namespace
{
// clang-format off
// In control order: Common, Keyboard, Joystick Upper, Joystick Lower,
// Joystick Button, Sustain Button, Arpeggiator.
constexpr ControllerPanelCell cells[] = {
    { 80,  20, makeDisplayOperator<HestraCommonParameterDisplayOperator> },
    { 300, 145, makeDisplayOperator<HestraKeyboardParameterDisplayOperator> },
    { 40,  57, makeDisplayOperator<HestraJoystickUpperParameterDisplayOperator> },
    { 40,  115, makeDisplayOperator<HestraJoystickLowerParameterDisplayOperator> },
    { 10,  86, makeDisplayOperator<HestraJoystickButtonParameterDisplayOperator> },
    { 62,  178, makeDisplayOperator<HestraSustainButtonParameterDisplayOperator> },
    { 20,  178, makeDisplayOperator<HestraArpeggiatorParameterDisplayOperator> },
};
// By edit type: none, Common, Keyboard, Joystick Upper, Joystick Lower,
// Joystick Button, Sustain Button, Arpeggiator.
constexpr ControllerPanel::PageMaker pages[] = {
    nullptr,
    makeEditPage<HestraCommonEditComponent>,
    makeEditPage<HestraKeyboardEditComponent>,
    makeEditPage<HestraJoystickUpperEditComponent>,
    makeEditPage<HestraJoystickLowerEditComponent>,
    makeEditPage<HestraJoystickButtonEditComponent>,
    makeEditPage<HestraSustainButtonEditComponent>,
    makeEditPage<HestraArpeggiatorEditComponent>,
};
// clang-format on
} // namespace

// A cell's index in cells is its control, and a page's index in pages is its edit type, so
// inserting or reordering an entry moves every later control or page; the three numbers go to
// ControllerPanel as they stand.
const ControllerPanel HestraGuiController::layout{"HestraPanel", 5, 8, 1, cells, pages};

// Every instance shares the one static layout; only the string table differs between them.
HestraGuiController::HestraGuiController(StringTable* stringTable)
    : ControllerGuiController(stringTable, layout)
{
}
