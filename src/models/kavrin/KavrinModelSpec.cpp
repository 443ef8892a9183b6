/*
 * Defines the Kavrin's default scene and global images and the row and group tables that place
 * each parameter in them. A group gives a base, a stride, an element count and its rows, and each
 * row's second argument is its offset inside one element, so element k's row p sits at base +
 * stride × k + p. From the pads on, each scene group's span ends where the next one begins.
 * sceneGroups and globalGroups hand out the tables as spans, and spec bundles the scene table with
 * the default images and the protocol settings.
 */
#include "models/kavrin/KavrinModelSpec.h"

namespace kavrin
{
// clang-format off
const std::uint8_t defaultSceneImage[sceneSize] = {
    0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x00, 0xFF, 0xFF, 0xFF, 0xFF,
    0x10, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
    0x10, 0x00, 0x2B, 0xFF, 0xFF, 0xFF, 0x00, 0xFF, 0x10, 0x00, 0x30, 0xFF, 0xFF, 0xFF, 0x00, 0xFF,
    0x10, 0x00, 0x32, 0xFF, 0xFF, 0xFF, 0x00, 0xFF, 0x10, 0x00, 0x31, 0xFF, 0xFF, 0xFF, 0x00, 0xFF,
    0x10, 0x00, 0x24, 0xFF, 0xFF, 0xFF, 0x00, 0xFF, 0x10, 0x00, 0x26, 0xFF, 0xFF, 0xFF, 0x00, 0xFF,
    0x10, 0x00, 0x2A, 0xFF, 0xFF, 0xFF, 0x00, 0xFF, 0x10, 0x00, 0x2E, 0xFF, 0xFF, 0xFF, 0x00, 0xFF,
    0x10, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x10, 0x00, 0x14, 0x00, 0x7F, 0xFF, 0xFF, 0xFF,
    0x10, 0x00, 0x15, 0x00, 0x7F, 0xFF, 0xFF, 0xFF, 0x10, 0x00, 0x16, 0x00, 0x7F, 0xFF, 0xFF, 0xFF,
    0x10, 0x00, 0x17, 0x00, 0x7F, 0xFF, 0xFF, 0xFF, 0x10, 0x00, 0x18, 0x00, 0x7F, 0xFF, 0xFF, 0xFF,
    0x10, 0x00, 0x19, 0x00, 0x7F, 0xFF, 0xFF, 0xFF, 0x10, 0x00, 0x1A, 0x00, 0x7F, 0xFF, 0xFF, 0xFF,
    0x10, 0x00, 0x1B, 0x00, 0x7F, 0xFF, 0xFF, 0xFF, 0x10, 0x01, 0x12, 0x00, 0x7F, 0x00, 0x10, 0x00,
    0x7F, 0x00, 0x11, 0x00, 0x7F, 0xFF, 0xFF, 0xFF, 0x00, 0x01, 0x00, 0x7F, 0xFF, 0xFF, 0xFF, 0xFF,
    0x10, 0x00, 0x13, 0x00, 0x7F, 0xFF, 0xFF, 0xFF, 0x10, 0x00, 0x40, 0x00, 0x7F, 0x00, 0xFF, 0xFF,
    0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
    0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
};

// Eight lines of sixteen bytes; with base 0, the Common rows reach bytes 0, 1, 8 to 33, 40, 41 and
// 56 to 58, Controller reaches 48 to 54, and Power management reaches 72 to 76 and 80 to 84.
const std::uint8_t defaultGlobalImage[globalSize] = {
    0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x4B, 0x61, 0x76, 0x72, 0x69, 0x6E, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x40, 0x40, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
    0x02, 0x7F, 0x02, 0x7F, 0x00, 0x7F, 0x02, 0xFF, 0x00, 0xB0, 0x04, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
    0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x02, 0x01, 0x00, 0xFF, 0xFF, 0xFF,
    0x03, 0x01, 0x01, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
    0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
    0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
};

namespace
{
// Short names for the three row kinds, so each table line can hold two rows.
constexpr int number = ParameterRow::kindNumber;
constexpr int ascii = ParameterRow::kindCharacter;
constexpr int list = ParameterRow::kindChoice;

// Twelve character rows at offsets 0 to 11, each limited to 0 to 127, so the Common group's text
// takes the first twelve bytes.
constexpr ParameterRow commonRows[] = {
    byteRow(0, 0, 0, 127, ascii, "Ascii"),   byteRow(1, 1, 0, 127, ascii, "Ascii"),
    byteRow(2, 2, 0, 127, ascii, "Ascii"),   byteRow(3, 3, 0, 127, ascii, "Ascii"),
    byteRow(4, 4, 0, 127, ascii, "Ascii"),   byteRow(5, 5, 0, 127, ascii, "Ascii"),
    byteRow(6, 6, 0, 127, ascii, "Ascii"),   byteRow(7, 7, 0, 127, ascii, "Ascii"),
    byteRow(8, 8, 0, 127, ascii, "Ascii"),   byteRow(9, 9, 0, 127, ascii, "Ascii"),
    byteRow(10, 10, 0, 127, ascii, "Ascii"), byteRow(11, 11, 0, 127, ascii, "Ascii"),
};
// One channel row at byte 16; scene channel rows run 0 to 16, seventeen values, one more than the
// global channel row's 0 to 15.
constexpr ParameterRow keyboardRows[] = {
    byteRow(12, 0, 0, 16, number, "MidiCh"),
};
// Pad k's row p is at 32 + 8k + p, so the fourth pad (k = 3) keeps its SwType at 32 + 24 + 6 = 62;
// AssignType 0 to 3 are the cases the trigger-pad display tells apart.
constexpr ParameterRow padRows[] = {
    byteRow(13, 0, 0, 16, number, "MidiCh"), byteRow(14, 1, 0, 3, list, "AssignType"),
    byteRow(15, 2, 0, 127, number, "Value"), byteRow(16, 3, 0, 127, number, "Value"),
    byteRow(17, 4, 0, 127, number, "Value"), byteRow(18, 5, 0, 127, number, "Value"),
    byteRow(19, 6, 0, 1, list, "SwType"),
};
// Byte 96, where the eighth pad's stride ends (32 + 8 × 8).
constexpr ParameterRow chordScaleRows[] = {
    byteRow(20, 0, 0, 16, number, "MidiCh"),
};
// Knob k's row p is at 104 + 8k + p; the eight knobs end at 168, the X-Y base, and AssignType here
// has only two choices.
constexpr ParameterRow knobRows[] = {
    byteRow(21, 0, 0, 16, number, "MidiCh"), byteRow(22, 1, 0, 1, list, "AssignType"),
    byteRow(23, 2, 0, 127, number, "Value"), byteRow(24, 3, 0, 127, number, "Value"),
    byteRow(25, 4, 0, 127, number, "Value"),
};
// One element of sixteen bytes: a channel, then three blocks, each an AssignType at row 1, 5 or 9
// followed by three values the scene accessor enables from that row.
constexpr ParameterRow xyRows[] = {
    byteRow(26, 0, 0, 16, number, "MidiCh"),  byteRow(27, 1, 0, 1, list, "AssignType"),
    byteRow(28, 2, 0, 127, number, "Value"),  byteRow(29, 3, 0, 127, number, "Value"),
    byteRow(30, 4, 0, 127, number, "Value"),  byteRow(31, 5, 0, 1, list, "AssignType"),
    byteRow(32, 6, 0, 127, number, "Value"),  byteRow(33, 7, 0, 127, number, "Value"),
    byteRow(34, 8, 0, 127, number, "Value"),  byteRow(35, 9, 0, 1, list, "AssignType"),
    byteRow(36, 10, 0, 127, number, "Value"), byteRow(37, 11, 0, 127, number, "Value"),
    byteRow(38, 12, 0, 127, number, "Value"),
};
// No channel row, so AssignType is row 0; the pitch/mod display operator and the scene accessor
// both read it there.
constexpr ParameterRow pitchModRows[] = {
    byteRow(39, 0, 0, 1, list, "AssignType"), byteRow(40, 1, 0, 127, number, "Value"),
    byteRow(41, 2, 0, 127, number, "Value"),  byteRow(42, 3, 0, 127, number, "Value"),
};
constexpr ParameterRow touchScaleRows[] = {
    byteRow(44, 0, 0, 16, number, "MidiCh"), byteRow(45, 1, 0, 1, list, "AssignType"),
    byteRow(46, 2, 0, 127, number, "Value"), byteRow(47, 3, 0, 127, number, "Value"),
    byteRow(48, 4, 0, 127, number, "Value"),
};
// The last row, SwType at 200 + 5 = 205, is the highest scene byte any row addresses; bytes 206 to
// 239 belong to no row.
constexpr ParameterRow sustainRows[] = {
    byteRow(49, 0, 0, 16, number, "MidiCh"), byteRow(50, 1, 0, 2, list, "AssignType"),
    byteRow(51, 2, 0, 127, number, "Value"), byteRow(52, 3, 0, 127, number, "Value"),
    byteRow(53, 4, 0, 127, number, "Value"), byteRow(54, 5, 0, 1, list, "SwType"),
};

//  base stride elements rows
constexpr ParameterGroup sceneGroupTable[] = {
    {  0,  0, 1, commonRows},     // 0 Common
    { 16, 16, 1, keyboardRows},   // 1 Keyboard
    { 32,  8, 8, padRows},        // 2 Trigger Pad
    { 96,  8, 1, chordScaleRows}, // 3 Chord Pad
    {104,  8, 8, knobRows},       // 4 Knob
    {168, 16, 1, xyRows},         // 5 X-Y
    {184,  8, 1, pitchModRows},   // 6 Pitch/Mod
    {192,  8, 1, touchScaleRows}, // 7 Touch Scale
    {200,  8, 1, sustainRows},    // 8 Sustain
    {  0,  0, 1, {}},             // 9 (no rows)
};

// Rows by position, which the GlobalCommonParameter enum counts: channel at byte 0, a 26-character
// text at bytes 8 to 33 (rows 1 to 26), clock source (27) at 56, the tempo bytes (28, 29) at 57
// and 58, battery type (30) at 1, and the two octave rows (31, 32) at 40 and 41.
constexpr ParameterRow globalCommonRows[] = {
    byteRow(0, 0, 0, 15, number, "MidiCh"),
    byteRow(1, 8, 0, 127, ascii, "Ascii"),   byteRow(2, 9, 0, 127, ascii, "Ascii"),
    byteRow(3, 10, 0, 127, ascii, "Ascii"),  byteRow(4, 11, 0, 127, ascii, "Ascii"),
    byteRow(5, 12, 0, 127, ascii, "Ascii"),  byteRow(6, 13, 0, 127, ascii, "Ascii"),
    byteRow(7, 14, 0, 127, ascii, "Ascii"),  byteRow(8, 15, 0, 127, ascii, "Ascii"),
    byteRow(9, 16, 0, 127, ascii, "Ascii"),  byteRow(10, 17, 0, 127, ascii, "Ascii"),
    byteRow(11, 18, 0, 127, ascii, "Ascii"), byteRow(12, 19, 0, 127, ascii, "Ascii"),
    byteRow(13, 20, 0, 127, ascii, "Ascii"), byteRow(14, 21, 0, 127, ascii, "Ascii"),
    byteRow(15, 22, 0, 127, ascii, "Ascii"), byteRow(16, 23, 0, 127, ascii, "Ascii"),
    byteRow(17, 24, 0, 127, ascii, "Ascii"), byteRow(18, 25, 0, 127, ascii, "Ascii"),
    byteRow(19, 26, 0, 127, ascii, "Ascii"), byteRow(20, 27, 0, 127, ascii, "Ascii"),
    byteRow(21, 28, 0, 127, ascii, "Ascii"), byteRow(22, 29, 0, 127, ascii, "Ascii"),
    byteRow(23, 30, 0, 127, ascii, "Ascii"), byteRow(24, 31, 0, 127, ascii, "Ascii"),
    byteRow(25, 32, 0, 127, ascii, "Ascii"), byteRow(26, 33, 0, 127, ascii, "Ascii"),
    byteRow(33, 56, 0, 3, number, "ClockSource"),
    // The tempo bytes hold the whole of tempo x 10 (200 to 3000), so each
    // byte reports the range the Common tab stores in it.
    byteRow(44, 57, 0, 255, list, "Value"),
    byteRow(44, 58, 0, 255, list, "Value"),
    byteRow(46, 1, 0, 1, list, "Value"),
    byteRow(47, 40, -2, 2, number, "Value", 64),
    byteRow(48, 41, -2, 2, number, "Value", 64),
};
// Seven rows at bytes 48 to 54; each VelocityCurve choice is followed by a value whose range
// starts at 1, not 0.
constexpr ParameterRow globalControllerRows[] = {
    byteRow(27, 0, 0, 5, list, "VelocityCurve"), byteRow(28, 1, 1, 127, number, "Value"),
    byteRow(29, 2, 0, 5, list, "VelocityCurve"), byteRow(30, 3, 1, 127, number, "Value"),
    byteRow(31, 4, 0, 2, number, "Value"),       byteRow(32, 5, 0, 127, number, "Value"),
    byteRow(43, 6, 0, 3, list, "Value"),
};
// Two runs of five rows, at offsets 0 to 4 and 8 to 12 of base 72, with the same kinds and ranges
// in each run.
constexpr ParameterRow globalPowerRows[] = {
    byteRow(34, 0, 0, 4, list, "AutoPowerOffType"),  byteRow(35, 1, 0, 1, list, "OnOff"),
    byteRow(36, 2, 0, 2, number, "Value"),           byteRow(37, 3, 0, 1, list, "OnOff"),
    byteRow(45, 4, 0, 1, list, "OnOff"),             byteRow(38, 8, 0, 4, list, "AutoPowerOffType"),
    byteRow(39, 9, 0, 1, list, "OnOff"),             byteRow(40, 10, 0, 2, number, "Value"),
    byteRow(41, 11, 0, 1, list, "OnOff"),            byteRow(45, 12, 0, 1, list, "OnOff"),
};

// Only groups 0, 2 and 4 carry rows; Common keeps base 0 and stride 0, so its row offsets are
// whole-image byte positions.
constexpr ParameterGroup globalGroupTable[] = {
    { 0, 0, 1, globalCommonRows},     // 0 Common and octave offsets
    { 0, 0, 1, {}},                   // 1
    {48, 8, 1, globalControllerRows}, // 2 Controller
    { 0, 0, 1, {}},                   // 3
    {72, 16, 1, globalPowerRows},     // 4 Power management
    { 0, 0, 1, {}},                   // 5
};
// clang-format on
} // namespace

// All ten scene groups, including group 9, whose row-less entry the scene table gives a parameter
// count of its own.
std::span<const ParameterGroup> sceneGroups()
{
    return sceneGroupTable;
}

std::span<const ParameterGroup> globalGroups()
{
    return globalGroupTable;
}

// Used by kavrinModule; it carries the scene group table itself, while the global groups are
// reached only through globalGroups.
const ControllerModelSpec spec{
    modelIndex,
    sceneSize,
    defaultSceneImage,
    "KavrinParameterStrings",
    ControllerSubIdSource::fixed,
    0,
    0,
    sceneGroupTable,
    {},
    {},
    // All six transfers, each inside the mode check.
    {ControllerProtocol::Generation::second, true, false},
    defaultGlobalImage,
};
} // namespace kavrin
