/*
 * Defines the Nembra's page layouts and its control panel as compile-time data in namespace
 * nembra. In each form page, caption i sits at the same y as field i, and each field names its
 * kind, widget, parameter and box; the keyboard, arpeggiator and battery pages fill their own
 * layout types. These exported layouts are the template arguments of the ModelPage aliases in
 * NembraData.h, which the pages table builds. The arpeggiator rows end at y 216 + 24 = 240, inside
 * the 250-pixel height of the other pages.
 */
#include "models/nembra/NembraPages.h"

#include "models/nembra/NembraData.h"

namespace nembra
{
namespace
{
using Kind = ControllerFormPage::FieldKind;

// clang-format off
constexpr ControllerFormPage::Caption commonCaptions[] = {{"MIDI Channel", {16, 24, 160, 24}}};
// The common page has a single channel field on parameter 0, level with its caption at y 24.
constexpr ControllerFormPage::Field commonFields[] = {
    {ControllerFormPage::FieldKind::channel, "MidiChannel", 0, {180, 24, 104, 24}}};

// Captions, then kind, widget, parameter, box and items in field order.
constexpr ControllerFormPage::Caption upperCaptions[] = {
    {"Assign Type", {16, 24, 160, 24}},
    {"Control Change Number", {16, 56, 160, 24}},
    {"Center Value", {16, 88, 160, 24}},
    {"Top Value", {16, 120, 160, 24}},
};
// Fields step 32 pixels from y 24 to 120, each level with the caption of the same index; field 0
// is the Assign Type choice over enableItems, and fields 1 to 3 edit parameters 1 to 3.
constexpr ControllerFormPage::Field upperFields[] = {
    {Kind::choice, "AssignType", 0, {180, 24, 150, 24}, ControllerFormPage::enableItems},
    {Kind::value, "CcNumber", 1, {180, 56, 104, 24}},
    {Kind::value, "CenterValue", 2, {180, 88, 104, 24}},
    {Kind::value, "TopValue", 3, {180, 120, 104, 24}},
};
// The lower direction repeats the upper layout; only the last caption and widget, Bottom Value,
// differ.
constexpr ControllerFormPage::Caption lowerCaptions[] = {
    {"Assign Type", {16, 24, 160, 24}},
    {"Control Change Number", {16, 56, 160, 24}},
    {"Center Value", {16, 88, 160, 24}},
    {"Bottom Value", {16, 120, 160, 24}},
};
constexpr ControllerFormPage::Field lowerFields[] = {
    {Kind::choice, "AssignType", 0, {180, 24, 150, 24}, ControllerFormPage::enableItems},
    {Kind::value, "CcNumber", 1, {180, 56, 104, 24}},
    {Kind::value, "CenterValue", 2, {180, 88, 104, 24}},
    {Kind::value, "BottomValue", 3, {180, 120, 104, 24}},
};
// Captions follow field order, not screen order: Button Behavior is listed last, yet it sits at y
// 88, between the CC number at 56 and Off Value at 120.
constexpr ControllerFormPage::Caption buttonCaptions[] = {
    {"Assign Type", {16, 24, 160, 24}},
    {"Control Change Number", {16, 56, 160, 24}},
    {"Off Value", {16, 120, 160, 24}},
    {"On Value", {16, 152, 160, 24}},
    {"Button Behavior", {16, 88, 160, 24}},
};
// Parameters run 0, 1, 3, 4, 2 in array order, so the third number in each entry, not its
// position, is the parameter; Assign Type uses noAssignItems here instead of enableItems.
constexpr ControllerFormPage::Field buttonFields[] = {
    {Kind::choice, "AssignType", 0, {180, 24, 150, 24}, ControllerFormPage::noAssignItems},
    {Kind::value, "CcNumber", 1, {180, 56, 104, 24}},
    {Kind::value, "OffValue", 3, {180, 120, 104, 24}},
    {Kind::value, "OnValue", 4, {180, 152, 104, 24}},
    {Kind::choice, "ButtonBehavior", 2, {180, 88, 104, 24}, ControllerFormPage::behaviorItems},
};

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

// Positional order is width, height, labelsLeftAligned, captions and fields, the same order the
// joystick pages name.
extern constexpr ControllerFormPage::Layout commonPage{480, 250, true, commonCaptions, commonFields};

// Curve 8 is the constant curve; the three captions line up with the transpose, velocity curve and
// constant velocity boxes at y 24, 56 and 88.
extern constexpr KeyboardKeyboardEditPage::Layout keyboardPage{
    .curveItems = KeyboardKeyboardEditPage::eightCurves,
    .constantCurve = 8,
    .captions = {{{16, 24, 160, 24}, {16, 56, 160, 24}, {16, 88, 160, 24}}},
    .transpose = {180, 24, 104, 24},
    .velocityCurve = {180, 56, 104, 24},
    .constVelocity = {180, 88, 104, 24},
    .labelsLeftAligned = true,
    .width = 480,
    .height = 250,
};

// gateField 0 points at the Assign Type choice, field 0 of upperFields.
extern constexpr ControllerFormPage::Layout joystickUpperPage{.width = 480,
                                                              .height = 250,
                                                              .labelsLeftAligned = true,
                                                              .captions = upperCaptions,
                                                              .fields = upperFields,
                                                              .gateField = 0};
extern constexpr ControllerFormPage::Layout joystickLowerPage{.width = 480,
                                                              .height = 250,
                                                              .labelsLeftAligned = true,
                                                              .captions = lowerCaptions,
                                                              .fields = lowerFields,
                                                              .gateField = 0};
// The button page also gates on field 0, its Assign Type choice over noAssignItems.
extern constexpr ControllerFormPage::Layout joystickButtonPage{.width = 480,
                                                               .height = 250,
                                                               .labelsLeftAligned = true,
                                                               .captions = buttonCaptions,
                                                               .fields = buttonFields,
                                                               .gateField = 0};

// clang-format off
// Boxes by row: type, BPM, resolution, octave range, key sync, swing, MIDI clock.
extern constexpr KeyboardArpeggiatorEditPage::Layout arpeggiatorPage{
    {"Octave 1", "Octave 2", "Octave 3", "Octave 4"},
    true,
    {{{16, 24, 160, 24},
     {16, 56, 160, 24},
     {16, 88, 160, 24},
     {16, 120, 160, 24},
     {16, 152, 160, 24},
     {16, 184, 160, 24},
     {16, 216, 160, 24}}},
    {{{180, 24, 150, 24},
     {180, 56, 104, 24},
     {180, 88, 150, 24},
     {180, 120, 104, 24},
     {180, 152, 104, 24},
     {180, 184, 104, 24},
     {180, 216, 104, 24}}},
};
// clang-format on

extern const KeyboardBatteryEditPage::Layout batteryPage{
    // Group 7 is the Wireless group, whose rows in NembraModelSpec.cpp hold the auto power off,
    // battery type, device name and encryption bytes.
    wirelessGroup,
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

// Cells and pages repeat the tables of NembraGuiController.cpp as separate objects. 9 counts the
// pages entries, edit types 0 to 8. Edit types 5 and 6 both build
// NembraJoystickButtonEditComponent, since the sustain page is an alias of it, and the sustain
// cell is the same KeyboardButtonCell<true> as the joystick button cell.
extern constexpr ControllerPanel panel{"NembraPanel", numDisplayTypes, 9, 1, cells, pages};
} // namespace nembra
