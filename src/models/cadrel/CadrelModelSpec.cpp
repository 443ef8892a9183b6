#include "models/cadrel/CadrelModelSpec.h"

#include "models/controller/DefaultImageBuilder.h"

namespace cadrel
{
namespace
{
constexpr int number = ParameterRow::kindNumber;
constexpr int ascii = ParameterRow::kindCharacter;
constexpr int list = ParameterRow::kindChoice;

constexpr ParameterRow nameCharacter(int index)
{
    return byteRow(index, index, 0, 127, ascii, "Ascii");
}

// clang-format off
constexpr ParameterRow commonRows[] = {
    nameCharacter(0), nameCharacter(1), nameCharacter(2),  nameCharacter(3),
    nameCharacter(4), nameCharacter(5), nameCharacter(6),  nameCharacter(7),
    nameCharacter(8), nameCharacter(9), nameCharacter(10), nameCharacter(11),
    byteRow(12,  12, 0,  15, number, "Value"),             // Scene MIDI Channel
};
// Relative to the strip (16 + 23 × element).
constexpr ParameterRow groupCommonRows[] = {
    byteRow(13,   0, 0,  16, number, "MidiCh"),            // Group MIDI Channel
};

// A knob's or a slider's enable, CC number and the two ends of its range.
constexpr std::array<ParameterRow, 4> makeControlRows(int id, int byte)
{
    return {{
        byteRow(id,     byte,     0,   1, list,   "AssignType"), // Enable
        byteRow(id + 1, byte + 1, 0, 127, number, "Value"),      // CC Number
        byteRow(id + 2, byte + 2, 0, 127, number, "Value"),      // Left / Upper Value
        byteRow(id + 3, byte + 3, 0, 127, number, "Value"),      // Right / Lower Value
    }};
}
constexpr auto knobRows = makeControlRows(18, 5);
constexpr auto sliderRows = makeControlRows(14, 1);

// A strip button's assign type, number, values, times and behaviour.
constexpr std::array<ParameterRow, 7> makeButtonRows(int id, int byte)
{
    return {{
        byteRow(id,     byte,     0,   2, list,   "AssignType"), // Assign Type
        byteRow(id + 1, byte + 1, 0, 127, number, "Value"),      // CC/Note Number
        byteRow(id + 2, byte + 2, 0, 127, number, "Value"),      // Off Value
        byteRow(id + 3, byte + 3, 0, 127, number, "Value"),      // On Value
        byteRow(id + 4, byte + 4, 0, 127, number, "Value"),      // Attack Time
        byteRow(id + 5, byte + 5, 0, 127, number, "Value"),      // Release Time
        byteRow(id + 6, byte + 6, 0,   1, list,   "SwType"),     // Button Behavior
    }};
}
constexpr auto button1Rows = makeButtonRows(22, 9);
constexpr auto button2Rows = makeButtonRows(29, 16);

constexpr ParameterRow transportCommonRows[] = {
    byteRow(36, 224, 0,  16, number, "MidiCh"),            // Transport MIDI Channel
};
// Relative to the button (225 + 5 × element).
constexpr ParameterRow transportRows[] = {
    byteRow(37,   0, 0,   2, list,   "TransportAssign"),   // Assign Type
    byteRow(38,   1, 0, 127, number, "Value"),             // CC Number
    byteRow(39,   2, 0,  12, list,   "MmcCommand"),        // MMC Command
    byteRow(40,   3, 0, 127, number, "Value"),             // MMC Device ID
    byteRow(41,   4, 0,   1, list,   "SwType"),            // Button Behavior
};

//  base           stride         elements             rows
constexpr ParameterGroup sceneGroupTable[] = {
    {0,             0,             1,                   commonRows},          // 0 Common
    {stripBase,     stripSize,     numStrips,           groupCommonRows},     // 1 Group Common
    {stripBase,     stripSize,     numStrips,           knobRows},            // 2 Knob
    {stripBase,     stripSize,     numStrips,           sliderRows},          // 3 Slider
    {stripBase,     stripSize,     numStrips,           button1Rows},         // 4 Button 1
    {stripBase,     stripSize,     numStrips,           button2Rows},         // 5 Button 2
    {0,             0,             1,                   transportCommonRows}, // 6 Transport Common
    {transportBase, transportSize, numTransportButtons, transportRows},       // 7 Transport
};
// clang-format on

constexpr std::array<std::uint8_t, sceneSize> makeDefaultScene()
{
    auto image = filledImage<sceneSize>(0x00);
    setRange(image, 0, sceneNameLength - 1, ' ');
    constexpr std::uint8_t sliderNumbers[numStrips] = {2, 3, 4, 5, 6, 8, 9, 12, 13};
    for (std::size_t strip = 0; strip < numStrips; ++strip)
    {
        const std::size_t base = stripBase + stripSize * strip;
        const auto k = (std::uint8_t) strip;
        setBytes(image, {{base, (std::uint8_t) sceneChannel},
                         // slider, knob: enabled, CC number, 0 to 127
                         {base + 1, 1}, {base + 2, sliderNumbers[strip]}, {base + 3, 0}, {base + 4, 127},
                         {base + 5, 1}, {base + 6, (std::uint8_t) (14 + k)}, {base + 7, 0}, {base + 8, 127},
                         // two momentary buttons on CC, 0 off and 127 on
                         {base + 9, 1}, {base + 10, (std::uint8_t) (23 + k)}, {base + 12, 127},
                         {base + 16, 1}, {base + 17, (std::uint8_t) (33 + k)}, {base + 19, 127}});
    }
    image[transportChannelByte] = (std::uint8_t) sceneChannel;
    // REW, PLAY, FF, LOOP, STOP, REC
    constexpr std::uint8_t ccNumbers[numTransportButtons] = {47, 45, 48, 49, 46, 44};
    constexpr std::uint8_t mmcCommands[numTransportButtons] = {4, 2, 3, 1, 0, 5};
    for (std::size_t button = 0; button < numTransportButtons; ++button)
    {
        const std::size_t base = transportBase + transportSize * button;
        setBytes(image, {{base, 1}, {base + 1, ccNumbers[button]}, {base + 2, mmcCommands[button]}, {base + 3, 127}});
    }
    return image;
}
} // namespace

extern constexpr std::array<std::uint8_t, sceneSize> defaultScene = makeDefaultScene();

std::span<const ParameterGroup> sceneGroups()
{
    return sceneGroupTable;
}

// Plain first generation with sub id 0 and no mode check.
const ControllerModelSpec spec{
    modelIndex,
    sceneSize,
    defaultScene.data(),
    "CadrelParameterStrings",
    ControllerSubIdSource::fixed,
    0,
    0,
    sceneGroupTable,
    {},
    {},
    {},
    nullptr,
};
} // namespace cadrel
