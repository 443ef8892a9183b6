/*
 * Describes the Nembra joystick's downward direction as a static layout of four rows, parameters 0
 * to 3, which the constructor passes to the generic joystick page.
 */
#include "models/nembra/NembraJoystickLowerEditComponent.h"

namespace
{
using Kind = KeyboardJoystickEditPage::WidgetKind;

// clang-format off
// kind, widget, parameter, caption, caption box, widget box
constexpr KeyboardJoystickEditPage::Row lowerRows[] = {
    {Kind::assignType, "AssignType", 0, "Assign Type", {16, 24, 160, 24}, {180, 24, 150, 24}},
    {Kind::value, "CcNumber", 1, "Control Change Number", {16, 56, 160, 24}, {180, 56, 104, 24}},
    {Kind::value, "CenterValue", 2, "Center Value", {16, 88, 160, 24}, {180, 88, 104, 24}},
    {Kind::value, "BottomValue", 3, "Bottom Value", {16, 120, 160, 24}, {180, 120, 104, 24}},
};
// clang-format on
} // namespace

// Rows stack 32 pixels apart from y 24 to 120, with captions at x 16 and widgets at x 180, so a
// fifth row would go at y 152.
const KeyboardJoystickEditPage::Layout NembraJoystickLowerEditComponent::layout{"Disable", "Enable", true,
                                                                                lowerRows};

NembraJoystickLowerEditComponent::NembraJoystickLowerEditComponent(
    const juce::Array<ParameterInformation*>& selection)
    : KeyboardJoystickEditPage(selection, layout)
{
}
