#include "models/galden/GaldenModelSpec.h"

#include "models/controller/DefaultImageBuilder.h"

namespace
{
constexpr std::array<std::uint8_t, galden::sceneSize> makeGaldenScene()
{
    using namespace galden;
    auto image = filledImage<sceneSize>(0x00);
    for (std::size_t k = 0; k < numStrips; ++k)
    {
        const std::size_t strip = stripBase + stripSize * k;
        // Channel, slider (enable, CC, lower, upper), knob (enable, CC, left, right).
        setBytes(image, {{strip, (std::uint8_t) groupChannelGlobal}, {strip + 1, 1}, {strip + 3, (std::uint8_t) k},
                         {strip + 5, 127}, {strip + 7, 1}, {strip + 9, (std::uint8_t) (16 + k)}, {strip + 11, 127}});
        // Solo, Mute and Rec: control change, momentary, off 0, on 127.
        for (std::size_t button = 0; button < 3; ++button)
        {
            const std::size_t at = strip + 13 + 6 * button;
            setBytes(image, {{at, (std::uint8_t) assignControlChange},
                             {at + 2, (std::uint8_t) (32 + 16 * button + k)},
                             {at + 4, 127}});
        }
    }
    image[transportChannelByte] = (std::uint8_t) groupChannelGlobal;
    constexpr std::uint8_t transportNumbers[numTransportButtons] = {58, 59, 46, 60, 61, 62, 43, 44, 42, 41, 45};
    for (std::size_t j = 0; j < numTransportButtons; ++j)
    {
        const std::size_t at = transportBase + transportSize * j;
        setBytes(image, {{at, (std::uint8_t) assignControlChange}, {at + 2, transportNumbers[j]}, {at + 4, 127}});
    }
    // Every DAW function starts at Default.
    setRange(image, dawMirrorBase, dawMirrorBase + 4, dawFunctionCodes[0]);
    return image;
}

// clang-format off
//                                 id byte sh mask min max off kind list
constexpr ParameterRow commonRows[] = {
    { 0,  0, 0, 255, 0,  15, 0, 1, "Value"},             // Scene MIDI Channel
    { 1,  1, 0, 255, 0,   5, 0, 1, "Value"},             // Control Mode
    { 2,  2, 0, 255, 0, 127, 0, 1, "Value"},             // LED Mode
};
// Relative to the strip (3 + 31 × element).
constexpr ParameterRow groupCommonRows[] = {
    { 3,  0, 0, 255, 0,  16, 0, 1, "MidiCh"},            // Group MIDI Channel
};
constexpr ParameterRow knobRows[] = {
    { 8,  7, 0, 255, 0,   1, 0, 3, "AssignType"},        // Knob Enable
    { 9,  9, 0, 255, 0, 127, 0, 1, "Value"},             // CC Number
    {10, 10, 0, 255, 0, 127, 0, 1, "Value"},             // Left Value
    {11, 11, 0, 255, 0, 127, 0, 1, "Value"},             // Right Value
};
constexpr ParameterRow sliderRows[] = {
    { 4,  1, 0, 255, 0,   1, 0, 3, "AssignType"},        // Slider Enable
    { 5,  3, 0, 255, 0, 127, 0, 1, "Value"},             // CC Number
    { 6,  4, 0, 255, 0, 127, 0, 1, "Value"},             // Lower Value
    { 7,  5, 0, 255, 0, 127, 0, 1, "Value"},             // Upper Value
};
constexpr ParameterRow soloRows[] = {
    {12, 13, 0, 255, 0,   2, 0, 3, "AssignType"},        // Assign Type
    {13, 14, 0, 255, 0,   1, 0, 3, "SwType"},            // Button Behavior
    {14, 15, 0, 255, 0, 127, 0, 1, "Value"},             // CC/Note Number
    {15, 16, 0, 255, 0, 127, 0, 1, "Value"},             // Off Value
    {16, 17, 0, 255, 0, 127, 0, 1, "Value"},             // On Value
};
constexpr ParameterRow muteRows[] = {
    {17, 19, 0, 255, 0,   2, 0, 3, "AssignType"},        // Assign Type
    {18, 20, 0, 255, 0,   1, 0, 3, "SwType"},            // Button Behavior
    {19, 21, 0, 255, 0, 127, 0, 1, "Value"},             // CC/Note Number
    {20, 22, 0, 255, 0, 127, 0, 1, "Value"},             // Off Value
    {21, 23, 0, 255, 0, 127, 0, 1, "Value"},             // On Value
};
constexpr ParameterRow recRows[] = {
    {22, 25, 0, 255, 0,   2, 0, 3, "AssignType"},        // Assign Type
    {23, 26, 0, 255, 0,   1, 0, 3, "SwType"},            // Button Behavior
    {24, 27, 0, 255, 0, 127, 0, 1, "Value"},             // CC/Note Number
    {25, 28, 0, 255, 0, 127, 0, 1, "Value"},             // Off Value
    {26, 29, 0, 255, 0, 127, 0, 1, "Value"},             // On Value
};
constexpr ParameterRow transportCommonRows[] = {
    {27, 251, 0, 255, 0, 16, 0, 1, "MidiCh"},            // Transport MIDI Channel
};
// Relative to the button (252 + 6 × element).
constexpr ParameterRow transportRows[] = {
    {28,  0, 0, 255, 0,   2, 0, 3, "TransportAssign"},   // Assign Type
    {29,  1, 0, 255, 0,   1, 0, 3, "SwType"},            // Button Behavior
    {30,  2, 0, 255, 0, 127, 0, 1, "Value"},             // CC/Note Number
    {31,  3, 0, 255, 0, 127, 0, 1, "Value"},             // Off Value
    {32,  4, 0, 255, 0, 127, 0, 1, "Value"},             // On Value
    {33,  5, 0, 255, 0, 127, 0, 1, "Value"},             // DAW Function
};

using namespace galden;
//  base           stride         elements             rows
constexpr ParameterGroup sceneGroupTable[] = {
    {0,             0,             1,                   commonRows},          // 0 Common
    {stripBase,     stripSize,     numStrips,           groupCommonRows},     // 1 Group Common
    {stripBase,     stripSize,     numStrips,           knobRows},            // 2 Knob
    {stripBase,     stripSize,     numStrips,           sliderRows},          // 3 Slider
    {stripBase,     stripSize,     numStrips,           soloRows},            // 4 Solo Button
    {stripBase,     stripSize,     numStrips,           muteRows},            // 5 Mute Button
    {stripBase,     stripSize,     numStrips,           recRows},             // 6 Rec Button
    {0,             0,             1,                   transportCommonRows}, // 7 Transport Common
    {transportBase, transportSize, numTransportButtons, transportRows},       // 8 Transport
    {0,             0,             1,                   {}},                  // 9 (no parameters)
};
// clang-format on
} // namespace

namespace galden
{
extern constexpr std::array<std::uint8_t, sceneSize> defaultScene = makeGaldenScene();

std::span<const ParameterGroup> sceneGroups()
{
    return sceneGroupTable;
}

const ControllerModelSpec spec{
    modelIndex,
    sceneSize,
    defaultScene.data(),
    "GaldenParameterStrings",
    ControllerSubIdSource::fixed,
    0,
    0,
    sceneGroupTable,
    {},
    {},
    // Inside the mode check; no global data.
    {ControllerProtocol::Generation::first, true, false},
};
} // namespace galden
