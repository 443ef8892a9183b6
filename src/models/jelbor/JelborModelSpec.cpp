#include "models/jelbor/JelborModelSpec.h"

#include "models/padkeyboard/IvraneLayout.h"

#include <algorithm>

namespace jelbor
{
namespace
{
static_assert(sceneSize == ivrane::sceneSize);

std::array<std::uint8_t, sceneSize> makeDefaultScene()
{
    auto image = ivrane::defaultScene();
    // Pads A 7, 8, 15 and 16 (number at +2 of each 8-byte pad from byte 24).
    const std::pair<int, int> padNumbers[] = {{74, 48}, {82, 50}, {138, 49}, {146, 51}};
    for (const auto& [offset, number] : padNumbers)
        image[(size_t) offset] = (std::uint8_t) number;
    return image;
}

std::array<std::uint8_t, globalSize> makeDefaultGlobal()
{
    std::array<std::uint8_t, globalSize> image;
    image.fill(0xFF);
    const auto& ivraneImage = ivrane::defaultGlobal();
    std::copy(ivraneImage.begin(), ivraneImage.begin() + favoriteOffset, image.begin());
    image[24] = 1; // local control on
    // SET A F1-F8, then SET B F1-F8.
    const int favorites[favoriteSlots] = {260, 0, 4, 38, 79, 82, 122, 128, 180, 182, 221, 243, 265, 268, 272, 398};
    for (int k = 0; k < favoriteSlots; ++k)
    {
        image[(size_t) (favoriteOffset + 2 * k)] = (std::uint8_t) (favorites[k] & 0xFF);
        image[(size_t) (favoriteOffset + 2 * k + 1)] = (std::uint8_t) (favorites[k] >> 8);
    }
    // Sound controls: Cutoff, Resonance, Cutoff.
    image[96] = 4;
    image[97] = 5;
    image[98] = 4;
    return image;
}

constexpr int number = ParameterRow::kindNumber;
constexpr int list = ParameterRow::kindChoice;

constexpr ParameterRow favoriteRow(int parameter)
{
    return byteRow(15 + parameter, parameter, 0, 255, number, "Value");
}

// clang-format off
constexpr ParameterRow midiRows[] = {
    byteRow( 0,  0, 0, 15, number, "MidiCh"),       // global MIDI channel
    byteRow( 1, 16, 0,  1, list,   "Routing"),      // MIDI routing
    byteRow( 2, 17, 0,  2, list,   "ClockSource"),  // MIDI clock source
    byteRow( 3, 24, 0,  1, list,   "LocalControl"), // local control
};
constexpr ParameterRow velocityRows[] = {
    byteRow( 4,  0, 0,   8, list,   "VerocityCurve"), // keyboard velocity curve
    byteRow( 5,  1, 1, 127, number, "Value"),         // keyboard constant velocity
    byteRow( 6,  2, 0,   3, list,   "VerocityCurve"), // trigger-pad velocity curve
    byteRow( 7,  3, 1, 127, number, "Value"),         // trigger-pad constant velocity
    byteRow( 8,  4, 1, 127, number, "Value"),         // touch-scale note-on velocity
};
// The Common tab stores 2 ("All") at the retrigger byte; nothing clamps it.
constexpr ParameterRow commonRows[] = {
    byteRow( 9,  0, 0, 1, list,   "OnOff"),      // chord-scale retrigger
    byteRow(10,  8, 0, 1, list,   "OnOff"),      // track-pad tap click
    byteRow(11,  9, 0, 1, list,   "OnOff"),      // track-pad scroll direction
    byteRow(12, 16, 0, 1, list,   "OnOff"),      // no page edits it
    byteRow(13, 24, 0, 9, number, "Brightness"), // display brightness
    byteRow(14, 25, 0, 1, list,   "OnOff"),      // automatic display off
};
// Low and high byte of each favourite slot in turn.
constexpr ParameterRow favoriteRows[] = {
    favoriteRow( 0), // SET A F1, low byte
    favoriteRow( 1), // SET A F1, high byte
    favoriteRow( 2), // SET A F2, low byte
    favoriteRow( 3), // SET A F2, high byte
    favoriteRow( 4), // SET A F3, low byte
    favoriteRow( 5), // SET A F3, high byte
    favoriteRow( 6), // SET A F4, low byte
    favoriteRow( 7), // SET A F4, high byte
    favoriteRow( 8), // SET A F5, low byte
    favoriteRow( 9), // SET A F5, high byte
    favoriteRow(10), // SET A F6, low byte
    favoriteRow(11), // SET A F6, high byte
    favoriteRow(12), // SET A F7, low byte
    favoriteRow(13), // SET A F7, high byte
    favoriteRow(14), // SET A F8, low byte
    favoriteRow(15), // SET A F8, high byte
    favoriteRow(16), // SET B F1, low byte
    favoriteRow(17), // SET B F1, high byte
    favoriteRow(18), // SET B F2, low byte
    favoriteRow(19), // SET B F2, high byte
    favoriteRow(20), // SET B F3, low byte
    favoriteRow(21), // SET B F3, high byte
    favoriteRow(22), // SET B F4, low byte
    favoriteRow(23), // SET B F4, high byte
    favoriteRow(24), // SET B F5, low byte
    favoriteRow(25), // SET B F5, high byte
    favoriteRow(26), // SET B F6, low byte
    favoriteRow(27), // SET B F6, high byte
    favoriteRow(28), // SET B F7, low byte
    favoriteRow(29), // SET B F7, high byte
    favoriteRow(30), // SET B F8, low byte
    favoriteRow(31), // SET B F8, high byte
};
constexpr ParameterRow soundRows[] = {
    byteRow(47, 0, 0, 13, list, "Sound"), // touch scale Y
    byteRow(48, 1, 0, 13, list, "Sound"), // touch pad X
    byteRow(49, 2, 0, 13, list, "Sound"), // touch pad Y
};

//  base stride elements rows
constexpr ParameterGroup globalGroupTable[] = {
    { 0, 0, 1, midiRows},     // 0 MIDI: absolute offsets
    { 8, 8, 1, velocityRows}, // 1 Velocity
    {32, 8, 1, commonRows},   // 2 Common
    {64, 2, 1, favoriteRows}, // 3 Favorite
    {96, 8, 1, soundRows},    // 4 Sound
};
// clang-format on
} // namespace

const std::array<std::uint8_t, sceneSize>& defaultScene()
{
    static const auto image = makeDefaultScene();
    return image;
}

const std::array<std::uint8_t, globalSize>& defaultGlobal()
{
    static const auto image = makeDefaultGlobal();
    return image;
}

std::span<const ParameterGroup> globalGroups()
{
    return globalGroupTable;
}

// The Ivrane's strings, scene groups and protocol, for the Jelbor's id and defaults.
const ControllerModelSpec spec = ivrane::familySpec(modelIndex, defaultScene().data(), defaultGlobal().data());
} // namespace jelbor
