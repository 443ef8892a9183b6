/*
 * Defines the Bostin's three scene pages as compile-time tables of captions and fields bound to
 * parameter numbers. In each layout gateField names the field whose value enables the others
 * through enabledFor and gateIs predicates. The pad page's tables come from constexpr builders:
 * they place the eight row numbers and number fields 32 pixels apart, then append the fixed
 * entries.
 */
#include "models/bostin/BostinEditPages.h"

#include "models/bostin/BostinModelSpec.h"

#include <array>

namespace bostin
{
namespace
{
using Page = ControllerFormPage;
using Kind = Page::FieldKind;
using Align = Page::Align;

// Holds when the gate field's value equals assignControlChange.
constexpr auto onControlChange = Page::gateIs(assignControlChange);

constexpr const char* axisAssignItems[] = {"No Assign", "Control Change", "Pitch Bend"};
constexpr const char* polarityItems[] = {"Normal", "Reverse"};
constexpr const char* padAssignItems[] = {"No Assign", "Control Change", "Note"};
// Labels the eight number rows of the pad page.
constexpr const char* rowNumbers[numPadNumbers] = {"1", "2", "3", "4", "5", "6", "7", "8"};

// clang-format off
constexpr Page::Caption xyCaptions[] = {
    {"Assign Type", {14, 24, 96, 24}},
    {"CC Number", {14, 64, 96, 24}},
    {"Polarity", {14, 104, 96, 24}},
};
// Field 0, the assign type, is the gate of this page (gateField 0). The CC number needs control
// change, and polarity is never gated.
constexpr Page::Field xyFields[] = {
    {Kind::choice, "AssignType", 0, {112, 24, 112, 24}, axisAssignItems},
    Page::enabledFor(onControlChange, {.kind = Kind::value, .name = "CcNumber", .parameter = 1, .bounds = {112, 64, 112, 24}, .textBoxWidth = 60}),
    {Kind::choice, "Polarity", 2, {112, 104, 112, 24}, polarityItems},
};

constexpr Page::Caption xyCommonCaptions[] = {
    {"X-Y Pad Touch/Release", {14, 86, 208, 24}, 18.0f, Align::left, true, "Arial"},
    {"CC Number", {238, 128, 96, 24}},
    {"Off Value", {16, 168, 96, 24}},
    {"On Value", {16, 200, 96, 24}},
    {"MIDI Channel", {14, 24, 96, 24}},
    {"Attack Time", {238, 168, 96, 24}},
    {"Release Time", {238, 200, 96, 24}},
    {"Enable", {14, 128, 96, 24}},
};
// The sliders follow the touch/release switch; the channel never does.
constexpr Page::Field xyCommonFields[] = {
    Page::enabledFor(Page::anyGate, {Kind::channelOrGlobal, "MidiChannel", 0, {112, 24, 96, 24}}),
    {Kind::choice, "AssignType", 1, {112, 128, 96, 24}, Page::enableItems},
    {Kind::value, "CcNumber", 2, {336, 128, 96, 24}},
    {Kind::value, "OffValue", 3, {112, 168, 96, 24}},
    {Kind::value, "OnValue", 4, {112, 200, 96, 24}},
    {Kind::value, "AttackTime", 5, {336, 168, 96, 24}},
    {Kind::value, "ReleaseTime", 6, {336, 200, 96, 24}},
};
// A one-pixel line at y 70 that separates the channel from the touch/release block.
constexpr ControllerEditPage::Box xyCommonDividers[] = {{14, 70, 450, 1}};
// clang-format on

// The row numbers before the other captions.
constexpr auto makePadCaptions()
{
    // 16 entries: the 8 row numbers followed by the 8 entries of rest, which fill the array
    // exactly.
    std::array<Page::Caption, numPadNumbers + 8> captions{};
    // Row r sits at y = 66 + 32r, so row 7 is at 290, level with its number field.
    for (int row = 0; row < numPadNumbers; ++row)
        captions[(size_t) row] = {rowNumbers[row], {86, 66 + 32 * row, 24, 24}};
    const Page::Caption rest[] = {
        {"Assign Type", {14, 16, 96, 24}},
        {"Pad Behavior", {241, 56, 98, 24}, 15.0f, Align::right},
        {"CC/Note", {6, 162, 66, 22}, 16.0f, Align::centred, true},
        {"Number", {6, 186, 66, 22}, 16.0f, Align::centred, true},
        {"Off Value", {241, 104, 98, 24}, 15.0f, Align::right},
        {"On Value", {241, 136, 98, 24}, 15.0f, Align::right},
        {"MIDI Channel", {241, 16, 96, 24}, 15.0f, Align::right},
        {"Roll/Flam Enable", {224, 184, 115, 24}, 15.0f, Align::right},
    };
    for (size_t i = 0; i < std::size(rest); ++i)
        captions[numPadNumbers + i] = rest[i];
    return captions;
}

// The assign type (parameter 1) first, then the eight numbers; 128 switches a number off.
constexpr auto makePadFields()
{
    // 14 entries: the assign type, 8 number fields and the 5 entries of rest.
    std::array<Page::Field, numPadNumbers + 6> fields{};
    fields[0] = {Kind::choice, "AssignType", 1, {112, 16, 120, 24}, padAssignItems};
    // Number n edits parameter 2 + n at y = 64 + 32n, so numbers 0 to 7 cover parameters 2 to 9
    // from y 64 to 288. noteGates switches them to note names when the assign type is
    // assignSecond.
    for (int number = 0; number < numPadNumbers; ++number)
        fields[(size_t) (1 + number)] = {.kind = Kind::noteNumber,
                                         .name = "CcNumber",
                                         .parameter = 2 + number,
                                         .bounds = {112, 64 + 32 * number, 96, 24},
                                         .maximum = 128,
                                         .noteGates = Page::gateIs(assignSecond)};
    // Off and on values (11 and 12) need control change and roll/flam (13) needs assignSecond.
    // Switch type (10) and channel (0) are never gated.
    const Page::Field rest[] = {
        {Kind::choice, "SwitchType", 10, {352, 56, 96, 24}, Page::behaviorItems},
        Page::enabledFor(onControlChange, {Kind::value, "OffValue", 11, {352, 104, 96, 24}}),
        Page::enabledFor(onControlChange, {Kind::value, "OnValue", 12, {352, 136, 96, 24}}),
        {Kind::channelOrGlobal, "MidiChannel", 0, {352, 16, 96, 24}},
        Page::enabledFor(Page::gateIs(assignSecond),
                         {Kind::choice, "RollFlamEnable", 13, {352, 184, 96, 24}, Page::enableItems}),
    };
    for (size_t i = 0; i < std::size(rest); ++i)
        fields[1 + numPadNumbers + i] = rest[i];
    return fields;
}

// Built at compile time, so the layouts below point at static arrays.
constexpr auto padCaptions = makePadCaptions();
constexpr auto padFields = makePadFields();
} // namespace

// Gives the header's extern const declarations their definitions.
extern constexpr Page::Layout xyPage{.width = 480,
                                     .height = 250,
                                     .labelsLeftAligned = true,
                                     .captions = xyCaptions,
                                     .fields = xyFields,
                                     .gateField = 0};
// Gate field 1 is the touch/release switch, parameter 1.
extern constexpr Page::Layout xyCommonPage{.width = 480,
                                           .height = 250,
                                           .labelsLeftAligned = true,
                                           .captions = xyCommonCaptions,
                                           .fields = xyCommonFields,
                                           .gateField = 1,
                                           .dividers = xyCommonDividers};
// Gate field 0 is the pad assign type, which is parameter 1.
extern constexpr Page::Layout triggerPadPage{.width = 470,
                                             .height = 350,
                                             .labelsLeftAligned = true,
                                             .captions = padCaptions,
                                             .fields = padFields,
                                             .gateField = 0};
} // namespace bostin
