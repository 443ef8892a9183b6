/*
 * Holds the static layout of the Mivoss battery page and a constructor that hands the selection
 * and that layout to KeyboardBatteryEditPage.
 */
#include "models/mivoss/MivossBatteryEditComponent.h"

// The leading 4 fills the slot that batteryPage fills with wirelessGroup. The page is 400 by 250,
// and the note box at y 194 sits below the last row at 144.
const KeyboardBatteryEditPage::Layout MivossBatteryEditComponent::layout{
    4,
    400,
    250,
    "Advertisement Name",
    {"Auto Power Off", {16, 24, 160, 24}, {180, 24, 96, 24}},
    {"Battery Type", {16, 64, 160, 24}, {180, 64, 96, 24}},
    {"Device Name", {16, 104, 160, 24}, {180, 104, 152, 24}},
    {"Connection Type", {16, 144, 160, 24}, {180, 144, 96, 24}},
    "These parameters are available only on Mivoss.",
    {16, 194, 376, 30},
};

MivossBatteryEditComponent::MivossBatteryEditComponent(const juce::Array<ParameterInformation*>& selection)
    : KeyboardBatteryEditPage(selection, layout)
{
}
