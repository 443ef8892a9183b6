/*
 * Describes the Hestra's panel and edit pages as compile-time tables for the shared
 * ControllerFormPage, KeyboardKeyboardEditPage and KeyboardArpeggiatorEditPage layouts. Each form
 * page pairs a caption table with a field table by position, and each field names its widget, the
 * parameter index it edits and its box. All four form layouts share one 480 by 250 size and set
 * gateField to 0. The panel's cells run in control order, one display-operator maker each, while
 * the page makers run by edit type, so slot 0 is null and each page must sit at its edit type's
 * index.
 */
#include "models/hestra/HestraPages.h"

#include "models/hestra/HestraData.h"

namespace hestra
{
namespace
{
using Kind = ControllerFormPage::FieldKind;

// clang-format off
// Captions, then kind, widget, parameter, box and items in field order.
constexpr ControllerFormPage::Caption upperCaptions[] = {
    {"Assign Type", {16, 24, 96, 24}},
    {"CC Number", {16, 56, 96, 24}},
    {"Center Value", {16, 88, 96, 24}},
    {"Top Value", {16, 120, 96, 24}},
};
// Parameters 0 to 3 follow the caption order. Only field 0 is a choice, filled from noAssignItems.
// Widget boxes start at x 138, 26 past the captions' right edge at 112 (16 + 96).
constexpr ControllerFormPage::Field upperFields[] = {
    {Kind::choice, "AssignType", 0, {138, 24, 150, 24}, ControllerFormPage::noAssignItems},
    {Kind::value, "CcNumber", 1, {138, 56, 104, 24}},
    {Kind::value, "CenterValue", 2, {138, 88, 104, 24}},
    {Kind::value, "TopValue", 3, {138, 120, 104, 24}},
};
// Matches the upper captions except the last, "Bottom Value".
constexpr ControllerFormPage::Caption lowerCaptions[] = {
    {"Assign Type", {16, 24, 96, 24}},
    {"CC Number", {16, 56, 96, 24}},
    {"Center Value", {16, 88, 96, 24}},
    {"Bottom Value", {16, 120, 96, 24}},
};
// Differs from upperFields only in the BottomValue widget at parameter 3.
constexpr ControllerFormPage::Field lowerFields[] = {
    {Kind::choice, "AssignType", 0, {138, 24, 150, 24}, ControllerFormPage::noAssignItems},
    {Kind::value, "CcNumber", 1, {138, 56, 104, 24}},
    {Kind::value, "CenterValue", 2, {138, 88, 104, 24}},
    {Kind::value, "BottomValue", 3, {138, 120, 104, 24}},
};
// Button Behavior starts at x 6 with width 106 so its right edge stays at 112 like the rest. The
// fifth row sits at y 150, 30 below the fourth instead of 32.
constexpr ControllerFormPage::Caption buttonCaptions[] = {
    {"Assign Type", {16, 24, 96, 24}},
    {"CC Number", {16, 56, 96, 24}},
    {"Button Behavior", {6, 88, 106, 24}},
    {"Off Value", {16, 120, 96, 24}},
    {"On Value", {16, 150, 96, 24}},
};
// Two choice fields: Assign Type at parameter 0 from noAssignItems and Button Behavior at
// parameter 2 from behaviorItems. Parameters run 0 to 4 in caption order.
constexpr ControllerFormPage::Field buttonFields[] = {
    {Kind::choice, "AssignType", 0, {138, 24, 150, 24}, ControllerFormPage::noAssignItems},
    {Kind::value, "CcNumber", 1, {138, 56, 104, 24}},
    {Kind::choice, "ButtonBehavior", 2, {138, 88, 104, 24}, ControllerFormPage::behaviorItems},
    {Kind::value, "OffValue", 3, {138, 120, 104, 24}},
    {Kind::value, "OnValue", 4, {138, 150, 104, 24}},
};
// The sustain button: the joystick button's form, placed a little further left.
constexpr ControllerFormPage::Caption sustainCaptions[] = {
    {"Assign Type", {16, 24, 96, 24}},
    {"CC Number", {16, 56, 96, 24}},
    {"Button Behavior", {16, 88, 96, 24}},
    {"Off Value", {16, 120, 96, 24}},
    {"On Value", {16, 150, 96, 24}},
};
// Same kinds, widgets, parameters and items as buttonFields, but at x 128, 16 past the caption
// edge at 112 instead of 26.
constexpr ControllerFormPage::Field sustainFields[] = {
    {Kind::choice, "AssignType", 0, {128, 24, 150, 24}, ControllerFormPage::noAssignItems},
    {Kind::value, "CcNumber", 1, {128, 56, 104, 24}},
    {Kind::choice, "ButtonBehavior", 2, {128, 88, 104, 24}, ControllerFormPage::behaviorItems},
    {Kind::value, "OffValue", 3, {128, 120, 104, 24}},
    {Kind::value, "OnValue", 4, {128, 150, 104, 24}},
};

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

// Holds the same eightCurves and 8 that HestraKeyboardEditComponent::pageLayout returns.
extern constexpr KeyboardKeyboardEditPage::Layout keyboardPage{KeyboardKeyboardEditPage::eightCurves, 8};
// gateField 0 names the Assign Type field by its index in upperFields. Captions are not
// left-aligned, and their right edges line up at 112.
extern constexpr ControllerFormPage::Layout joystickUpperPage{.width = 480,
                                                              .height = 250,
                                                              .labelsLeftAligned = false,
                                                              .captions = upperCaptions,
                                                              .fields = upperFields,
                                                              .gateField = 0};
// Same size, alignment and gate as the upper page; only its tables differ.
extern constexpr ControllerFormPage::Layout joystickLowerPage{.width = 480,
                                                              .height = 250,
                                                              .labelsLeftAligned = false,
                                                              .captions = lowerCaptions,
                                                              .fields = lowerFields,
                                                              .gateField = 0};
// Five rows; the lowest box ends at y 174 (150 + 24), inside the 250-high page.
extern constexpr ControllerFormPage::Layout joystickButtonPage{.width = 480,
                                                               .height = 250,
                                                               .labelsLeftAligned = false,
                                                               .captions = buttonCaptions,
                                                               .fields = buttonFields,
                                                               .gateField = 0};
// Same settings as the joystick button page; only the sustain tables and their x positions differ.
extern constexpr ControllerFormPage::Layout sustainButtonPage{.width = 480,
                                                              .height = 250,
                                                              .labelsLeftAligned = false,
                                                              .captions = sustainCaptions,
                                                              .fields = sustainFields,
                                                              .gateField = 0};

// clang-format off
// Boxes by row: type, BPM, resolution, octave range, key sync, swing, MIDI clock.
extern constexpr KeyboardArpeggiatorEditPage::Layout arpeggiatorPage{
    {"Octave1", "Octave2", "Octave3", "Octave4"},
    false,
    {{{0, 24, 112, 24},
     {16, 56, 96, 24},
     {16, 88, 96, 24},
     {16, 120, 96, 24},
     {16, 150, 96, 24},
     {16, 180, 96, 24},
     {16, 212, 96, 24}}},
    {{{138, 24, 150, 24},
     {138, 56, 104, 24},
     {138, 88, 150, 24},
     {138, 120, 104, 24},
     {138, 150, 104, 24},
     {138, 180, 104, 24},
     {138, 212, 104, 24}}},
};
// clang-format on

extern constexpr ControllerPanel panel{"HestraPanel", numDisplayTypes, 8, 1, cells, pages};
} // namespace hestra
