/*
 * Describes the Cadrel's scene edit pages as constant tables of captions and fields. Each field
 * names a widget kind, a name, the index of the parameter it edits and its bounds. The tables are
 * combined into Layouts that ControllerFormPage builds its widgets from. On the knob/slider,
 * switch and transport pages, gateField 0 makes the assign-type or enable box the gate. Fields
 * wrapped in enabledFor carry a gateIs test on that box's stored value. Only the switch page needs
 * code of its own: a refresh that sets the on-value slider's range before the form shows its
 * values.
 */
#include "models/cadrel/CadrelEditPages.h"

#include "models/cadrel/CadrelModelSpec.h"

namespace cadrel
{
namespace
{
using Page = ControllerFormPage;
using Kind = Page::FieldKind;

// Byte 12 of the scene holds its MIDI channel, stored as 0 to 15, and the common page's channel
// field edits that same index.
constexpr int sceneChannelParameter = 12;
constexpr auto onControlChange = Page::gateIs(assignControlChange);
// Stored value 2 is a note on a strip button and an MMC command on a transport button, so this one
// gate serves both the switch page and the transport page.
constexpr auto onSecondAssignment = Page::gateIs(assignSecond);

// There are seventeen items: indices 0 to 15 show channels 1 to 16, and index 16, the sceneChannel
// value, shows "Scene".
constexpr const char* stripChannelItems[] = {"1",  "2",  "3",  "4",  "5",  "6",  "7",  "8",    "9",
                                             "10", "11", "12", "13", "14", "15", "16", "Scene"};
constexpr const char* switchAssignItems[] = {"No Assign", "Control Change", "Note"};
constexpr const char* transportAssignItems[] = {"No Assign", "Control Change", "MMC"};
// Thirteen commands at indices 0 to 12, which matches the range of the MMC command parameter.
constexpr const char* mmcCommandItems[] = {
    "Stop",        "Play",         "Deffered Play", "Fast Forward", "Rewind", "Record Strobe",
    "Record Exit", "Record Pause", "Pause",         "Eject",        "Chase",  "Command Error Reset",
    "MMC Reset"};

// A box the selection disagrees on shows no item.
constexpr Page::Field blank(Page::Field field)
{
    return Page::clearWhenMixed(field);
}

// The knob/slider, button and transport widgets carry the index of the parameter
// they edit as component id; the enable box carries none.
constexpr Page::Field id(const char* componentId, Page::Field field)
{
    return Page::withComponentId(componentId, field);
}

// clang-format off
constexpr Page::Caption commonCaptions[] = {
    {"Scene Name", {16, 24, 136, 24}},
    {"Scene MIDI Channel", {23, 64, 129, 24}},
};
constexpr Page::Field commonFields[] = {
    Page::sceneNameField({168, 24, 150, 24}),
    {Kind::channel, "MidiChannel", sceneChannelParameter, {168, 64, 96, 24}},
};

constexpr Page::Caption blockCommonCaptions[] = {{"MIDI Channel", {16, 24, 96, 24}}};
constexpr Page::Field blockCommonFields[] = {
    Page::showingFirstSelected({Kind::choice, "MidiChannel", 0, {128, 24, 96, 24}, stripChannelItems}),
};

// The upper/right row edits parameter 3 and the lower/left row edits parameter 2, so the fields
// list index 3 before index 2.
constexpr Page::Caption knobSliderCaptions[] = {
    {"Enable", {9, 17, 128, 24}},
    {"CC Number", {8, 56, 128, 24}},
    {"Upper/Right Value", {8, 88, 128, 24}},
    {"Lower/Left Value", {8, 120, 128, 24}},
};
// The sliders follow Enable; a selection that disagrees on it keeps the box as it was.
constexpr Page::Field knobSliderFields[] = {
    {Kind::choice, "Enable", 0, {152, 16, 96, 24}, Page::enableItems},
    id("1", {Kind::value, "CcNumber", 1, {152, 56, 96, 24}}),
    id("3", {Kind::value, "UpperValue", 3, {152, 88, 96, 24}}),
    id("2", {Kind::value, "LowerValue", 2, {152, 120, 96, 24}}),
};

constexpr Page::Caption switchCaptions[] = {
    {"Assign Type", {8, 16, 112, 24}},
    {"CC/Note Number", {8, 48, 112, 24}},
    {"On Value", {8, 80, 112, 24}},
    {"Off Value", {8, 112, 112, 24}},
    {"Button Behavior", {224, 48, 112, 24}},
    {"Attack Time", {224, 80, 112, 24}},
    {"Release Time", {224, 112, 112, 24}},
};
// Parameter indices are 0 assign type, 1 number, 2 off value, 3 on value, 4 attack time, 5 release
// time and 6 behaviour. The off value and both times are enabled only for assign type 1. The
// number field takes onSecondAssignment as its note gate.
constexpr Page::Field switchFields[] = {
    id("0", blank({Kind::choice, "AssignType", 0, {128, 16, 128, 24}, switchAssignItems})),
    id("1", {.kind = Kind::noteNumber, .name = "Number", .parameter = 1, .bounds = {128, 48, 96, 24}, .noteGates = onSecondAssignment}),
    id("3", {Kind::value, "OnValue", 3, {128, 80, 96, 24}}),
    id("2", Page::enabledFor(onControlChange, {Kind::value, "OffValue", 2, {128, 112, 96, 24}})),
    id("6", blank({Kind::choice, "SwitchType", 6, {344, 48, 112, 24}, Page::behaviorItems})),
    id("4", Page::enabledFor(onControlChange, {Kind::value, "AttackTime", 4, {345, 81, 96, 24}})),
    id("5", Page::enabledFor(onControlChange, {Kind::value, "ReleaseTime", 5, {345, 113, 96, 24}})),
};

constexpr Page::Caption transportCaptions[] = {
    {"Assign Type", {8, 16, 112, 24}},
    {"CC Number", {8, 48, 112, 24}},
    {"MMC Device ID", {8, 80, 112, 24}},
    {"Button Behavior", {224, 48, 112, 24}},
    {"MMC Command", {224, 80, 112, 23}},
};
// Transport parameter indices are 0 assign type, 1 CC number, 2 MMC command, 3 device id and 4
// behaviour. The CC number and behaviour follow assign type 1, while the device id and command
// follow assign type 2. A selection that disagrees blanks all three choice boxes.
constexpr Page::Field transportFields[] = {
    id("0", blank({Kind::choice, "AssignType", 0, {128, 16, 128, 24}, transportAssignItems})),
    id("1", Page::enabledFor(onControlChange, {Kind::value, "ccNumber", 1, {128, 48, 96, 24}})),
    id("3", Page::enabledFor(onSecondAssignment, {Kind::value, "MMCDeviceID", 3, {128, 80, 96, 24}})),
    id("4", blank(Page::enabledFor(onControlChange, {Kind::choice, "SwitchType", 4, {344, 48, 112, 24}, Page::behaviorItems}))),
    id("2", blank(Page::enabledFor(onSecondAssignment, {Kind::choice, "MMCCommand", 2, {344, 80, 112, 24}, mmcCommandItems}))),
};
// clang-format on
} // namespace

// Only this page sets keptWithoutScene, and no page here left-aligns its captions.
extern constexpr Page::Layout commonPage{.width = 400,
                                         .height = 200,
                                         .labelsLeftAligned = false,
                                         .captions = commonCaptions,
                                         .fields = commonFields,
                                         .keptWithoutScene = true};
// This is the positional form of a Layout: width, height, caption alignment, captions and fields,
// with gateField left at its default.
extern constexpr Page::Layout blockCommonPage{400, 200, false, blockCommonCaptions, blockCommonFields};
extern constexpr Page::Layout knobSliderPage{.width = 470,
                                             .height = 160,
                                             .labelsLeftAligned = false,
                                             .captions = knobSliderCaptions,
                                             .fields = knobSliderFields,
                                             .gateField = 0};
extern constexpr Page::Layout switchPage{.width = 470,
                                         .height = 160,
                                         .labelsLeftAligned = false,
                                         .captions = switchCaptions,
                                         .fields = switchFields,
                                         .gateField = 0};
extern constexpr Page::Layout transportPage{.width = 470,
                                            .height = 160,
                                            .labelsLeftAligned = false,
                                            .captions = transportCaptions,
                                            .fields = transportFields,
                                            .gateField = 0};
} // namespace cadrel

// The form is built from switchPage, and finishConstruction then sizes it to that layout's 470 by
// 160.
CadrelSwitchEditComponent::CadrelSwitchEditComponent(const juce::Array<ParameterInformation*>& selection)
    : ControllerFormPage(selection, cadrel::switchPage, false)
{
    finishConstruction(cadrel::switchPage.width, cadrel::switchPage.height);
}

void CadrelSwitchEditComponent::refresh()
{
    // A note is sent with a velocity of at least 1: the range changes before
    // the values are shown, and a stored 0 shows as 1 without being written.
    const int type = isParameterCommon(0) ? getParameter(0) : cadrel::assignNone;
    // If no widget named OnValue is a slider, the range is left alone.
    if (auto* onValue = dynamic_cast<juce::Slider*>(findWidget("OnValue")))
        onValue->setRange(type == cadrel::assignSecond ? 1 : 0, 127, 1);
    ControllerFormPage::refresh();
}
