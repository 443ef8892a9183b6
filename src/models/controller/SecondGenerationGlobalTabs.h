/*
 * Holds constexpr layout data for the second-generation global tabs: the fixed tab size and the
 * captions and widgets of the USB and battery power columns. A model gets its captions from
 * powerCaptions and its widgets from powerWidgets, then joins them with globalTab into a
 * Tab::Layout. A layout holds spans into those arrays rather than copies, so the arrays must
 * outlive it. Captions and widgets are matched up only through their bounds.
 */
#pragma once

#include "models/controller/ControllerGlobalTab.h"

#include <array>
#include <span>

// The global tabs of the second-generation controllers: 540 x 300, and the
// USB and battery columns of LED and power settings.
namespace second_generation
{
using Tab = ControllerGlobalTab;

// Every layout built by globalTab shares this 540 by 300 size.
constexpr int globalTabWidth = 540;
constexpr int globalTabHeight = 300;

// The spans are stored as given, so the caller's arrays must live as long as the layout does.
constexpr Tab::Layout globalTab(std::span<const Tab::Caption> captions, std::span<const Tab::Widget> widgets)
{
    return {globalTabWidth, globalTabHeight, captions, widgets};
}

// The power-save caption names what the battery's first setting does.
constexpr std::array<Tab::Caption, 9> powerCaptions(const char* powerSaveCaption)
{
    // Two 15-point left-aligned headings plus seven item captions. The power-save caption sits
    // alone at row 36, and the other rows sit at 86, 136 and 186 in both columns.
    return {{
        {"USB", {14, 6, 85, 24}, 15.0f, Tab::Align::left},
        {"Auto LED Off", {0, 86, 150, 24}},
        {"LED Brightness", {0, 136, 150, 24}},
        {"LED Illumination", {0, 186, 150, 24}},
        {"Battery", {279, 6, 90, 24}, 15.0f, Tab::Align::left},
        {powerSaveCaption, {270, 36, 150, 24}},
        {"Auto LED Off", {270, 86, 150, 24}},
        {"LED Brightness", {270, 136, 150, 24}},
        {"LED Illumination", {270, 186, 150, 24}},
    }};
}

// The two columns' parameters.
struct PowerParameters
{
    // The parameter number of each setting, passed unchanged to its widget.
    int usbAutoLedOff, usbBrightness, usbIllumination;
    int batteryPowerSave, batteryAutoLedOff, batteryBrightness, batteryIllumination;
};

// The five battery power-save choices, indexed in order by the stored value.
inline constexpr const char* powerSaveItems[] = {"Disable", "30 min", "1 hour", "2 hours", "4 hours"};

// Brightness is stored as 0 to 2 and shown as 1 to 3.
constexpr std::array<Tab::Widget, 7> powerWidgets(const PowerParameters& p)
{
    using Kind = Tab::WidgetKind;
    // Uses the on/off item list shared with the form pages.
    constexpr std::span<const char* const> onOff = ControllerFormPage::enableItems;
    // The widgets are listed in a different order from the captions. Each one lines up with its
    // caption by its y position: a widget at x 164 fills the USB column and one at x 434 fills the
    // battery column.
    return {{
        {Kind::choice, "USBLEDIllumination", p.usbIllumination, {164, 186, 88, 24}, onOff},
        {.kind = Kind::value,
         .name = "USBLEDBrightness",
         .parameter = p.usbBrightness,
         .bounds = {164, 136, 88, 24},
         .minimum = 1,
         .maximum = 3,
         .toShown = Tab::plusOne,
         .toValue = Tab::minusOne},
        {Kind::choice, "USBAutoLEDOff", p.usbAutoLedOff, {164, 86, 88, 24}, onOff},
        {Kind::choice, "BatteryAutoPowerSave", p.batteryPowerSave, {434, 36, 88, 24}, powerSaveItems},
        {Kind::choice, "BatteryLEDIllumination", p.batteryIllumination, {434, 186, 88, 24}, onOff},
        {.kind = Kind::value,
         .name = "BatteryLEDBrightness",
         .parameter = p.batteryBrightness,
         .bounds = {434, 136, 88, 24},
         .minimum = 1,
         .maximum = 3,
         .toShown = Tab::plusOne,
         .toValue = Tab::minusOne},
        {Kind::choice, "BatteryAutoLEDOff", p.batteryAutoLedOff, {434, 86, 88, 24}, onOff},
    }};
}
} // namespace second_generation
