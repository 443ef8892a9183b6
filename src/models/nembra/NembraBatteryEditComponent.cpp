/*
 * Defines the Nembra battery page as a static layout, which the constructor hands to the generic
 * battery page.
 */
#include "models/nembra/NembraBatteryEditComponent.h"

// 7 is the Wireless group, nembra::wirelessGroup; the page is 480 by 250, with caption and box
// pairs 32 pixels apart.
const KeyboardBatteryEditPage::Layout NembraBatteryEditComponent::layout{
    7,
    480,
    250,
    "new text editor",
    {"Auto Power Off", {16, 24, 160, 24}, {180, 24, 104, 24}},
    {"Battery Type", {16, 56, 160, 24}, {180, 56, 104, 24}},
    {"Device Name", {16, 88, 160, 24}, {180, 88, 150, 24}},
    // The box sits two pixels above its caption.
    {"Connection Type", {16, 120, 160, 24}, {180, 118, 104, 24}},
    nullptr,
    {},
};

NembraBatteryEditComponent::NembraBatteryEditComponent(const juce::Array<ParameterInformation*>& selection)
    : KeyboardBatteryEditPage(selection, layout)
{
}
