#include "models/bostin/BostinModelSpec.h"

#include "models/controller/DefaultImageBuilder.h"

namespace bostin
{
namespace
{
constexpr int number = ParameterRow::kindNumber;
constexpr int ascii = ParameterRow::kindCharacter;
constexpr int list = ParameterRow::kindChoice;

// The scene name's twelve characters: ids and bytes counting up.
constexpr std::array<ParameterRow, sceneNameLength> makeNameRows()
{
    std::array<ParameterRow, sceneNameLength> rows{};
    for (int i = 0; i < sceneNameLength; ++i)
        rows[(size_t) i] = byteRow(i, i, 0, 127, ascii, "Ascii");
    return rows;
}
constexpr auto nameRows = makeNameRows();

// clang-format off
constexpr ParameterRow xyCommonRows[] = {
    byteRow(12, 16, 0,  16, number, "MidiCh"),          // MIDI Channel
    byteRow(13, 23, 0,   1, list,   "TouchAssignType"), // X-Y Pad Touch/Release Enable
    byteRow(14, 24, 0, 127, number, "Value"),           // Control Change Number
    byteRow(15, 25, 0, 127, number, "Value"),           // On Value (the page's Off Value)
    byteRow(16, 26, 0, 127, number, "Value"),           // Off Value (the page's On Value)
    byteRow(17, 27, 0, 127, number, "Value"),           // Attack Time
    byteRow(18, 28, 0, 127, number, "Value"),           // Release Time
};
constexpr ParameterRow xyAxisRows[] = {
    byteRow(19,  0, 0,   2, list,   "XyAssignType"),    // Assign Type
    byteRow(20,  1, 0, 127, number, "Value"),           // Control Change Number
    byteRow(21,  2, 0,   1, list,   "Polarity"),        // Polarity
};
constexpr ParameterRow padRows[] = {
    byteRow(22,  0, 0,  16, number, "MidiCh"),          // MIDI Channel
    byteRow(23,  1, 0,   2, list,   "PadAssignType"),   // Assign Type
    byteRow(24,  2, 0, 128, number, "Value"),           // CC/Note Number 1
    byteRow(25,  3, 0, 128, number, "Value"),           // CC/Note Number 2
    byteRow(26,  4, 0, 128, number, "Value"),           // CC/Note Number 3
    byteRow(27,  5, 0, 128, number, "Value"),           // CC/Note Number 4
    byteRow(28,  6, 0, 128, number, "Value"),           // CC/Note Number 5
    byteRow(29,  7, 0, 128, number, "Value"),           // CC/Note Number 6
    byteRow(30,  8, 0, 128, number, "Value"),           // CC/Note Number 7
    byteRow(31,  9, 0, 128, number, "Value"),           // CC/Note Number 8
    byteRow(32, 10, 0,   1, list,   "SwitchType"),      // Pad Behavior
    byteRow(33, 11, 0, 127, number, "Value"),           // Off Value
    byteRow(34, 12, 0, 127, number, "Value"),           // On Value
    byteRow(35, 13, 0,   1, list,   "EnaDis"),          // Roll/Flam Enable
};

//  base stride elements rows
constexpr ParameterGroup sceneGroupTable[] = {
    {  0,  0,       1, nameRows},     // 0 Common
    {  0,  0,       1, xyCommonRows}, // 1 X-Y Pad Common
    { 17,  3,       2, xyAxisRows},   // 2 X-Y Pad axes X and Y
    { 32, 16, numPads, padRows},      // 3 Trigger Pads
    {  0,  0,       1, {}},           // 4 global parameters, counted only
};

constexpr ParameterRow globalRowTable[] = {
    byteRow(36, 0, 0,  15, number, "MidiCh"),           // Global MIDI Channel
    byteRow(37, 1, 0,   3, list,   "VelocityCurve"),    // Velocity Curve
    byteRow(38, 2, 1, 127, number, "Value"),            // Const Velocity Value
};
// clang-format on

constexpr std::array<std::uint8_t, sceneSize> makeDefaultScene()
{
    auto image = filledImage<sceneSize>(0x00);
    setRange(image, 0, sceneNameLength - 1, ' ');
    // X-Y pad: global channel, X on pitch bend, Y on CC 1, touch message off
    // on CC 16 with the values 0 and 127.
    setBytes(image, {{16, (std::uint8_t) globalChannel}, {17, 2}, {18, 0}, {19, 0}, {20, 1}, {21, 1}, {22, 0},
                     {23, 0}, {24, 16}, {25, 0}, {26, 127}});
    constexpr std::uint8_t firstNotes[numPads] = {39, 48, 45, 43, 51, 49, 36, 38, 40, 42, 44, 46};
    for (std::size_t pad = 0; pad < numPads; ++pad)
    {
        const std::size_t base = 32 + 16 * pad;
        setBytes(image, {{base, (std::uint8_t) globalChannel}, {base + 1, 2}, {base + 2, firstNotes[pad]}});
        setRange(image, base + 3, base + 9, (std::uint8_t) numberOff);
        setBytes(image, {{base + 12, 127}, {base + 13, 1}});
    }
    return image;
}

// Channel 1, curve 2, constant velocity 127.
constexpr std::array<std::uint8_t, globalSize> makeDefaultGlobal()
{
    auto image = filledImage<globalSize>(0x00);
    setBytes(image, {{1, 1}, {2, 127}});
    return image;
}
} // namespace

extern constexpr std::array<std::uint8_t, sceneSize> defaultScene = makeDefaultScene();
extern constexpr std::array<std::uint8_t, globalSize> defaultGlobal = makeDefaultGlobal();

std::span<const ParameterRow> globalRows()
{
    return globalRowTable;
}

// Plain first generation with sub id 0 and no mode check.
const ControllerModelSpec spec{
    modelIndex,
    sceneSize,
    defaultScene.data(),
    "BostinParameterStrings",
    ControllerSubIdSource::fixed,
    0,
    0,
    sceneGroupTable,
    {},
    {},
    {},
    defaultGlobal.data(),
};
} // namespace bostin
