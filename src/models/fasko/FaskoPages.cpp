/*
 * Defines the trigger-pad edit page as constant tables: captions first, then fields that each edit
 * one pad parameter. The assign type is field 0 and serves as the gate field. The other fields are
 * enabled, disabled or switched to note names according to its value.
 */
#include "models/fasko/FaskoData.h"

namespace fasko
{
namespace
{
using Page = ControllerFormPage;
using Kind = Page::FieldKind;

// Listed in PadAssignType order, so each item's index equals the stored assign type.
constexpr const char* padTypes[] = {"No Assign", "Control Change", "Note", "Program Change"};
// Number fields show note names only while the pad sends notes.
constexpr auto notes = Page::gateIs(assignNote);
// A program change sends one number and never toggles.
constexpr auto oneNumberOnly = Page::gateIs(assignNone, assignProgramChange);

// clang-format off
constexpr Page::Caption triggerPadCaptions[] = {
    {"MIDI Channel", {0, 16, 90, 24}},
    {"Assign Type", {0, 56, 90, 24}},
    {"Gate Arp Enable", {230, 16, 110, 24}},
    {"Touch Scale", {230, 49, 110, 24}},
    {"Gate Arp Enable", {230, 61, 110, 24}},
    {"Pad Behavior", {0, 96, 90, 24}},
    {"Note/CC/Prog", {0, 180, 95, 24}},
    {"Number", {0, 195, 95, 24}},
    {"1", {100, 150, 24, 24}},
    {"2", {100, 180, 24, 24}},
    {"3", {100, 210, 24, 24}},
    {"4", {100, 240, 24, 24}},
};
// Number 1 always sends; 2 to 4 may send nothing (128).
constexpr Page::Field padNumber(int number)
{
    // padNumber(n) edits number n + 1, placed 30 pixels below the row before it; padNumber(1) is
    // number 2 at a top of 180, beside the caption "2". Its maximum of 128 lets it select
    // numberNone.
    return {.kind = Kind::noteNumber, .name = "CcNumber", .parameter = padNumber1 + number,
            .bounds = {140, 150 + 30 * number, 96, 24}, .maximum = numberNone, .disabledForGates = oneNumberOnly, .noteGates = notes};
}
// Number 1 is written out without the one-number gate, because a program change still sends it.
constexpr Page::Field triggerPadFields[] = {
    {Kind::choice, "AssignType", padAssignType, {100, 56, 126, 24}, padTypes},
    {Kind::choice, "Gate Arp", padGateArp, {355, 16, 96, 24}, Page::enableItems},
    {Kind::choice, "TouchScaleGateArp", padTouchScaleGateArp, {355, 56, 96, 24}, Page::enableItems},
    {.kind = Kind::choice, .name = "Pad Behavior", .parameter = padBehavior, .bounds = {100, 96, 96, 24}, .items = Page::behaviorItems, .disabledForGates = oneNumberOnly},
    {Kind::channelOrGlobal, "MidiChannel", padChannel, {100, 16, 96, 24}},
    {.kind = Kind::noteNumber, .name = "CcNumber", .parameter = padNumber1, .bounds = {140, 150, 96, 24}, .noteGates = notes},
    padNumber(1),
    padNumber(2),
    padNumber(3),
};
// clang-format on
} // namespace

const ControllerFormPage::Layout triggerPadPage = {.width = 470, .height = 265, .labelsLeftAligned = false,
                                                   .captions = triggerPadCaptions, .fields = triggerPadFields,
                                                   .gateField = 0, .mixedGate = 0};
} // namespace fasko
