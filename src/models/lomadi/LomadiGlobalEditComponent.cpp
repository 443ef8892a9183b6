/*
 * Defines the Lomadi's two global tabs and its global page. The Common tab has its own caption and
 * widget tables, and the power tab comes from the shared second-generation helpers. The page lists
 * both tabs, each with the factory that builds it. Every widget names a global parameter and, for
 * choices, its items. The tabs are constexpr, so their layouts are fixed at compile time.
 */
#include "framework/ParameterInformation.h"
#include "models/controller/SecondGenerationGlobalTabs.h"
#include "models/lomadi/LomadiData.h"

// The tables' own helpers, apart from the scene pages' in the same build unit.
namespace lomadi::global_tabs
{
using Tab = ControllerGlobalTab;
using Kind = Tab::WidgetKind;

// The seven modes match the controller-mode row's range of 0 to 6.
constexpr const char* controllerModes[] = {"Assignable", "Cubase", "Digital Performer", "Live",
                                           "Pro Tools",  "SONAR",  "Studio One"};
// The two items match the battery choice.
constexpr const char* batteryTypes[] = {"Alkaline", "Ni-MH"};

constexpr Tab::Caption commonCaptions[] = {
    {"Global MIDI Channel", {48, 20, 150, 24}},
    {"Wireless Device Name", {40, 164, 150, 24}},
    {"Controller Mode", {48, 68, 150, 24}},
    {"Battery Type", {96, 116, 100, 24}},
    {"Use Scene Button as Scrub", {16, 212, 174, 24}},
};
// The device name has no single parameter index (-1), since in the global rows it spans 26
// character rows.
constexpr Tab::Widget commonWidgets[] = {
    {Kind::deviceName, "DeviceName", -1, {216, 166, 152, 24}},
    {Kind::channel, "MIDIChannel", globalChannel, {216, 22, 120, 24}},
    {Kind::choice, "ControllerMode", controllerMode, {216, 70, 120, 24}, controllerModes},
    {Kind::choice, "BatteryType", batteryType, {216, 118, 120, 24}, batteryTypes},
    {Kind::choice,
     "SceneButtonScrub",
     sceneButtonScrub,
     {216, 214, 120, 24},
     ControllerFormPage::enableItems},
};

constexpr auto powerCaptions = second_generation::powerCaptions("Auto Power Save");
// The USB column has no power-save setting (its byte has no widget).
constexpr auto powerWidgets = second_generation::powerWidgets({1, 2, 3, 4, 5, 6, 7});
} // namespace lomadi::global_tabs

namespace lomadi
{
// Both tabs are built by the same helper from a caption table and a widget table.
extern constexpr ControllerGlobalTab::Layout commonTab =
    second_generation::globalTab(global_tabs::commonCaptions, global_tabs::commonWidgets);
extern constexpr ControllerGlobalTab::Layout powerManagementTab =
    second_generation::globalTab(global_tabs::powerCaptions, global_tabs::powerWidgets);

// Each tab's second number matches one of the two global groups that hold rows: 0 for Common and 3
// for power management.
constexpr ControllerGlobalEditor::Tab globalTabs[] = {
    {"Common", 1, 0, makeGlobalTab<LomadiGlobalCommonEditComponent>},
    {"Power Management", 4, 3, makeGlobalTab<LomadiGlobalPowerManagementEditComponent>},
};
extern const ControllerGlobalEditor::Page globalPage{juce::Colour(0xff646464), {}, globalTabs};
} // namespace lomadi
