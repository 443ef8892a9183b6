/*
 * Holds the Ivrane's default scene and global images and its scene parameter layout.
 * makeDefaultScene fills a sceneSize image with 0xFF and then writes each group's default bytes at
 * base + stride * element, using the same bases and strides as sceneGroupTable. makeDefaultGlobal
 * sets selected global bytes from offset and value pairs. defaultScene and defaultGlobal build
 * their image on the first call and then return a reference to it. The row tables give each
 * parameter its byte offset within an element, its range and its kind. sceneGroupTable ties those
 * rows to a base, a stride and an element count, and familySpec packs that table and the caller's
 * images into a ControllerModelSpec.
 */
#include "models/padkeyboard/IvraneLayout.h"

#include <initializer_list>

namespace ivrane
{
namespace
{
using Image = std::array<std::uint8_t, sceneSize>;

// Writes the values to consecutive bytes starting at offset, keeping only each value's low eight
// bits. The caller must keep offset plus the list length within the image; the last write here, at
// 616, ends at byte 620 of 640.
void put(Image& image, int offset, std::initializer_list<int> bytes)
{
    for (int value : bytes)
        image[(size_t) offset++] = (std::uint8_t) value;
}

Image makeDefaultScene()
{
    Image image;
    // Bytes that no put call reaches keep 0xFF, for example 13 to 15 and 621 to 639.
    image.fill(0xFF);
    // The thirteen bytes cover commonRows offsets 0 to 12, the twelve name bytes and the DAWMode
    // byte.
    put(image, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}); // name and DAW mode
    put(image, 16, {16, 1, 255, 255});
    put(image, 20, {1, 1, 0, 127});
    // padA[k] and padB[k] become byte 2 of pad k in each bank, the row valueRow(23, 2) or
    // valueRow(31, 2).
    const int padA[16] = {37, 39, 41, 43, 45, 47, 49, 51, 36, 38, 40, 42, 44, 46, 48, 50};
    const int padB[16] = {60, 61, 75, 56, 55, 54, 81, 80, 63, 62, 64, 69, 66, 65, 74, 73};
    for (int k = 0; k < 16; ++k)
    {
        // Pad k of bank A starts at 24 + 8k, matching group 3's base and stride. For k = 15 it
        // covers 144 to 151, so bank B's base 152 follows directly, and bank B likewise ends at
        // 279, just before chord scale at 280.
        put(image, 24 + 8 * k, {16, 1, padA[k], 255, 255, 255, 0, 1});
        put(image, 152 + 8 * k, {16, 1, padB[k], 255, 255, 255, 0, 1});
    }
    // The chord scale, touch pad and touch scale blocks are 4, 16 and 8 bytes long, matching their
    // strides in sceneGroupTable.
    put(image, 280, {16, 255, 255, 255});
    put(image, 284, {16, 1, 92, 0, 127, 255, 1, 12, 0, 127, 255, 1, 13, 0, 127, 255});
    put(image, 300, {16, 1, 1, 3, 0, 127, 255, 255});
    for (int k = 0; k < 8; ++k)
    {
        // Knobs and sliders take 5 bytes each and the F buttons 6, as in the group table. For k =
        // 7, the knobs end at 347 and the sliders start at 348; the Rec buttons end at 531, so the
        // transport base 532 follows directly.
        put(image, 308 + 5 * k, {16, 1, 16 + k, 0, 127});
        put(image, 348 + 5 * k, {16, 1, 24 + k, 0, 127});
        put(image, 388 + 6 * k, {16, 1, 32 + k, 0, 127, 0});
        put(image, 436 + 6 * k, {16, 1, 48 + k, 0, 127, 0});
        put(image, 484 + 6 * k, {16, 1, 83 + k, 0, 127, 0});
    }
    // For transport k, function[k] becomes byte 2 (the DAWFunction row, 0 to 15) and number[k]
    // becomes byte 3. Transport k = 10 covers 602 to 608, which puts the pedal switch at 609.
    const int function[11] = {0, 1, 4, 2, 3, 5, 6, 7, 8, 9, 10};
    const int number[11] = {41, 42, 45, 43, 44, 46, 60, 61, 62, 58, 59};
    for (int k = 0; k < 11; ++k)
        put(image, 532 + 7 * k, {16, 3, function[k], number[k], 0, 127, 0});
    put(image, 609, {16, 2, 0, 64, 0, 127, 0});
    put(image, 616, {16, 1, 11, 0, 127});
    return image;
}

// Leaves every global byte at 0xFF except the listed offsets, which are all distinct, so the order
// of the pairs does not matter.
std::array<std::uint8_t, globalSize> makeDefaultGlobal()
{
    std::array<std::uint8_t, globalSize> image;
    image.fill(0xFF);
    const std::pair<int, int> bytes[] = {{0, 0},  {8, 3},  {9, 100}, {10, 1}, {11, 100}, {12, 100}, {16, 0},
                                         {17, 0}, {24, 0}, {32, 2},  {40, 1}, {41, 0},   {56, 4},   {57, 1}};
    for (const auto& [offset, value] : bytes)
        image[(size_t) offset] = (std::uint8_t) value;
    return image;
}

constexpr int number = ParameterRow::kindNumber;
constexpr int ascii = ParameterRow::kindCharacter;
constexpr int list = ParameterRow::kindChoice;

// Each control's MIDI channel is its element's first byte, with a range of 0 to 16.
constexpr ParameterRow channelRow(int id)
{
    return byteRow(id, 0, 0, 16, number, "MidiCh");
}

// The max defaults to 127; the pad rows pass 255 for element offsets 3 to 5.
constexpr ParameterRow valueRow(int id, int offset, int max = 127)
{
    return byteRow(id, offset, 0, max, number, "Value");
}

// clang-format off
constexpr ParameterRow commonRows[] = {
    byteRow(0, 0, 0, 127, ascii, "Ascii"),   byteRow(1, 1, 0, 127, ascii, "Ascii"),
    byteRow(2, 2, 0, 127, ascii, "Ascii"),   byteRow(3, 3, 0, 127, ascii, "Ascii"),
    byteRow(4, 4, 0, 127, ascii, "Ascii"),   byteRow(5, 5, 0, 127, ascii, "Ascii"),
    byteRow(6, 6, 0, 127, ascii, "Ascii"),   byteRow(7, 7, 0, 127, ascii, "Ascii"),
    byteRow(8, 8, 0, 127, ascii, "Ascii"),   byteRow(9, 9, 0, 127, ascii, "Ascii"),
    byteRow(10, 10, 0, 127, ascii, "Ascii"), byteRow(11, 11, 0, 127, ascii, "Ascii"),
    // The Common page offers eight target DAWs and stores the item's index.
    byteRow(12, 12, 0, 7, list, "DAWMode"),
};
// Parameter ids continue across groups: Common uses 0 to 12 and the keyboard 13 and 14. No row
// uses ids 15 and 16, and the mod wheel starts at 17.
constexpr ParameterRow keyboardRows[] = {
    channelRow(13),
    {14, 1, 0, 15, 0, 1, 0, list, "ArpEnable"}, // low four bits of the byte only
};
constexpr ParameterRow modWheelRows[] = {
    byteRow(17, 0, 0, 2, list, "AssignType"), valueRow(18, 1), valueRow(19, 2), valueRow(20, 3),
};
// The pad page stores 0 or 1 for the arpeggiator switch (parameter 7).
constexpr ParameterRow padARows[] = {
    channelRow(21), byteRow(22, 1, 0, 3, list, "AssignType"), valueRow(23, 2), valueRow(24, 3, 255),
    valueRow(25, 4, 255), valueRow(26, 5, 255), byteRow(27, 6, 0, 1, number, "SwType"), byteRow(28, 7, 0, 1, number, "Value"),
};
// Has the same shape as bank A, with ids 29 to 36.
constexpr ParameterRow padBRows[] = {
    channelRow(29), byteRow(30, 1, 0, 3, list, "AssignType"), valueRow(31, 2), valueRow(32, 3, 255),
    valueRow(33, 4, 255), valueRow(34, 5, 255), byteRow(35, 6, 0, 1, number, "SwType"), byteRow(36, 7, 0, 1, number, "Value"),
};
constexpr ParameterRow chordScaleRows[] = {
    channelRow(37),
};
// Has three blocks, each an AssignType and three values, at element offsets 1, 6 and 11. Offsets
// 5, 10 and 15 have no row, though the stride of 16 reserves them.
constexpr ParameterRow touchPadRows[] = {
    channelRow(38),
    byteRow(39, 1, 0, 1, list, "AssignType"), valueRow(40, 2), valueRow(41, 3), valueRow(42, 4),
    byteRow(43, 6, 0, 2, list, "AssignType"), valueRow(44, 7), valueRow(45, 8), valueRow(46, 9),
    byteRow(47, 11, 0, 2, list, "AssignType"), valueRow(48, 12), valueRow(49, 13), valueRow(50, 14),
};
// Id 53 is skipped. The AssignType here sits at offset 2, after the OnOff row.
constexpr ParameterRow touchScaleRows[] = {
    channelRow(51), byteRow(52, 1, 0, 1, list, "OnOff"), byteRow(54, 2, 0, 1, list, "AssignType"),
    valueRow(55, 3), valueRow(56, 4), valueRow(57, 5),
};
// The knob and slider rows fill exactly the five bytes of their stride.
constexpr ParameterRow knobRows[] = {
    channelRow(58), byteRow(59, 1, 0, 1, list, "AssignType"), valueRow(60, 2), valueRow(61, 3), valueRow(62, 4),
};
constexpr ParameterRow sliderRows[] = {
    channelRow(63), byteRow(64, 1, 0, 1, list, "AssignType"), valueRow(65, 2), valueRow(66, 3), valueRow(67, 4),
};
// Groups 10, 11 and 12 share this table, so their parameters carry the same ids 68 to 73.
constexpr ParameterRow functionButtonRows[] = {
    channelRow(68), byteRow(69, 1, 0, 2, list, "AssignType"), valueRow(70, 2), valueRow(71, 3), valueRow(72, 4),
    byteRow(73, 5, 0, 1, list, "SwType"),
};
// The transport and pedal pages offer sixteen DAW functions and store the item's index.
constexpr ParameterRow transportRows[] = {
    channelRow(74), byteRow(75, 1, 0, 3, list, "AssignType"), byteRow(76, 2, 0, 15, list, "DAWFunction"),
    valueRow(77, 3), valueRow(78, 4), valueRow(79, 5), byteRow(80, 6, 0, 1, list, "SwType"),
};
// The AssignType allows five items (0 to 4), one more than the transport's.
constexpr ParameterRow pedalSwitchRows[] = {
    channelRow(81), byteRow(82, 1, 0, 4, list, "AssignType"), byteRow(83, 2, 0, 15, list, "DAWFunction"),
    valueRow(84, 3), valueRow(85, 4), valueRow(86, 5), byteRow(87, 6, 0, 1, list, "SwType"),
};
constexpr ParameterRow expressionRows[] = {
    channelRow(88), byteRow(89, 1, 0, 1, list, "AssignType"), valueRow(90, 2), valueRow(91, 3), valueRow(92, 4),
};

//  base stride elements rows
constexpr ParameterGroup sceneGroupTable[] = {
    {  0, 0,  1, commonRows},         //  0 Common
    { 16, 4,  1, keyboardRows},       //  1 Keyboard
    { 20, 4,  1, modWheelRows},       //  2 Mod Wheel
    { 24, 8, 16, padARows},           //  3 Trigger Pad A
    {152, 8, 16, padBRows},           //  4 Trigger Pad B
    {280, 4,  1, chordScaleRows},     //  5 Chord Scale
    {284, 16, 1, touchPadRows},       //  6 Touch Pad
    {300, 8,  1, touchScaleRows},     //  7 Touch Scale
    {308, 5,  8, knobRows},           //  8 Knob
    {348, 5,  8, sliderRows},         //  9 Slider
    {388, 6,  8, functionButtonRows}, // 10 F Button Solo
    {436, 6,  8, functionButtonRows}, // 11 F Button Mute
    {484, 6,  8, functionButtonRows}, // 12 F Button Rec
    {532, 7, 11, transportRows},      // 13 Transport
    {609, 7,  1, pedalSwitchRows},    // 14 Pedal Switch
    {616, 5,  1, expressionRows},     // 15 Expression Pedal
    {  0, 0,  1, {}},                 // 16 Model: held outside the image
};
// clang-format on
} // namespace

// A function-local static is built once, on the first call, and lives until the program ends, so
// the returned reference never dangles.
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

// Returns a span over all 17 groups, including the Model group, which has no rows.
std::span<const ParameterGroup> sceneGroups()
{
    return sceneGroupTable;
}

// The caller supplies the model index and both images, while the group table is always the Ivrane
// one.
ControllerModelSpec familySpec(int index, const std::uint8_t* sceneImage, const std::uint8_t* globalImage)
{
    return {
        index,
        sceneSize,
        sceneImage,
        "IvraneParameterStrings",
        ControllerSubIdSource::fixed,
        0,
        0,
        sceneGroupTable,
        {},
        {},
        {ControllerProtocol::Generation::first, true, false},
        globalImage,
    };
}
} // namespace ivrane
