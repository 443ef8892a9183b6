/*
 * Describes the Mivoss pages and panel as constexpr data for the generic page classes. Caption and
 * field arrays feed the ControllerFormPage layouts, while the keyboard and battery pages fill
 * their own layout types. The panel ties five cells to page makers indexed by edit type. Helper
 * arrays stay in an anonymous namespace, and the layouts that MivossPages.h declares are defined
 * in mivoss so they link to those declarations.
 */
#include "models/mivoss/MivossPages.h"

#include "models/mivoss/MivossData.h"

namespace mivoss
{
namespace
{
using Kind = ControllerFormPage::FieldKind;
using Page = ControllerFormPage;

// Index 8 is the constant curve, as constantCurve in keyboardPage states. The model spec's
// velocity curve row runs from 0 to 8.
constexpr const char* curves[] = {"Velocity Curve 1", "Velocity Curve 2", "Velocity Curve 3",
                                  "Velocity Curve 4", "Velocity Curve 5", "Velocity Curve 6",
                                  "Velocity Curve 7", "Velocity Curve 8", "Const Velocity"};
// These three items cover the polarity row's values 0 to 2.
constexpr const char* polarityItems[] = {"Auto", "-", "+"};

// clang-format off
constexpr Page::Caption commonCaptions[] = {{"MIDI Channel", {16, 24, 160, 24}}};
// A field's third value is the row index within the page's group. Here 0 is the group's only row,
// the MIDI channel.
constexpr Page::Field commonFields[] = {{Kind::channel, "MidiChannel", 0, {180, 24, 96, 24}}};

// Captions pair with pedalFields by position, each at the same y as its box.
constexpr Page::Caption pedalCaptions[] = {
    {"Control Change Number", {16, 24, 160, 24}},
    {"Polarity", {16, 64, 160, 24}},
};
// kind, widget, parameter, box, items, text box height
constexpr Page::Field pedalFields[] = {
    {Kind::value, "CcNumber", 0, {180, 24, 100, 24}, {}, 24},
    {Kind::choice, "PedalPolarity", 1, {180, 64, 96, 24}, polarityItems},
};

// The upper value stands above the lower one.
constexpr Page::Caption modWheelCaptions[] = {
    {"Wheel Enable", {16, 24, 160, 24}},
    {"Control Change Number", {16, 64, 160, 24}},
    {"Lower Value", {16, 144, 160, 24}},
    {"Upper Value", {16, 104, 160, 24}},
};
// Parameter indices 0 to 3 follow the mod wheel rows in order: enable, CC number, bottom value,
// top value. The boxes put the top value, parameter 3, at y 104, above the bottom value at y 144.
constexpr Page::Field modWheelFields[] = {
    {Kind::choice, "AssignType", 0, {180, 24, 96, 24}, Page::enableItems},
    {Kind::value, "CcNumber", 1, {180, 64, 100, 24}, {}, 24},
    {Kind::value, "BottomValue", 2, {180, 144, 100, 24}, {}, 24},
    {Kind::value, "TopValue", 3, {180, 104, 100, 24}, {}, 24},
};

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

// Both form pages are 400 by 200, and the true turns on left-aligned captions.
extern constexpr Page::Layout commonPage{400, 200, true, commonCaptions, commonFields};
extern constexpr Page::Layout pedalPage{400, 200, true, pedalCaptions, pedalFields};

// C++ requires designated initialisers in member declaration order, so these names must keep the
// order of KeyboardKeyboardEditPage::Layout.
extern constexpr KeyboardKeyboardEditPage::Layout keyboardPage{
    .curveItems = curves,
    .constantCurve = 8,
    .captions = {{{16, 24, 160, 24}, {16, 64, 160, 24}, {16, 104, 160, 24}}},
    .transpose = {180, 24, 100, 24},
    .velocityCurve = {180, 64, 140, 24},
    .constVelocity = {180, 104, 100, 24},
    .labelsLeftAligned = true,
    .textBoxHeight = 24,
};

// Field 0, the Wheel Enable choice, is named as the gate field.
extern constexpr Page::Layout modWheelPage{.width = 400,
                                           .height = 200,
                                           .labelsLeftAligned = true,
                                           .captions = modWheelCaptions,
                                           .fields = modWheelFields,
                                           .gateField = 0};

// The extern gives this namespace-scope const object external linkage, so the declaration in
// MivossPages.h refers to it.
extern const KeyboardBatteryEditPage::Layout batteryPage{
    // The wireless group, index 4, fills the first slot.
    wirelessGroup,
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

// numDisplayTypes is 4, the 6 edit types match the six page makers, and display type 1 is shown
// first.
extern constexpr ControllerPanel panel{"MivossPanel", numDisplayTypes, 6, 1, cells, pages};
} // namespace mivoss
