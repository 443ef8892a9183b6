/*
 * Describes the Lomadi's data for the shared controller classes. It gives the parameter rows of
 * the scene and global images and the group tables that place each element's block. It also builds
 * the default scene and global images once, on first use. The spec at the end joins the model
 * index, the scene size, the default images and the scene groups. It gets the images by calling
 * their accessors.
 */
#include "models/lomadi/LomadiModelSpec.h"

namespace lomadi
{
namespace
{
constexpr int number = ParameterRow::kindNumber;
constexpr int ascii = ParameterRow::kindCharacter;
constexpr int list = ParameterRow::kindChoice;
constexpr int onOff = ParameterRow::kindOnOff;

// Rows of name characters: one whole byte each, ids and bytes counting up.
template <size_t Count, size_t Total>
constexpr void putNameRows(std::array<ParameterRow, Total>& rows, int firstId, int firstByte)
{
    // For example, putNameRows<26>(name, 2, 8) gives ids 2 to 27 on bytes 8 to 33, each ranging 0
    // to 127 in character kind.
    for (size_t i = 0; i < Count; ++i)
        rows[i] = byteRow(firstId + (int) i, firstByte + (int) i, 0, 127, ascii, "Ascii");
}

// The scene name's twelve characters, then the LED mode.
constexpr std::array<ParameterRow, 13> makeCommonRows()
{
    std::array<ParameterRow, 13> rows{};
    putNameRows<12>(rows, 0, 0);
    // The LED mode is id 32 on byte 12 and is 0 or 1. Scene ids run on from here: knobs 12 to 16,
    // buttons 17 to 22, jog 23 to 31.
    rows[12] = byteRow(32, 12, 0, 1, onOff, "OnOff");
    return rows;
}
constexpr auto commonRows = makeCommonRows();

// clang-format off
constexpr ParameterRow knobSliderRows[] = {
    byteRow(12, 0, 0, 16, number, "MidiCh"), byteRow(13, 1, 0, 1, list, "AssignType"),
    byteRow(14, 2, 0, 127, number, "Value"), byteRow(15, 3, 0, 127, number, "Value"),
    byteRow(16, 4, 0, 127, number, "Value"),
};
// Button rows add a sixth byte, the switch type, to the knob rows' five. Their assign type runs to
// 2.
constexpr ParameterRow buttonRows[] = {
    byteRow(17, 0, 0, 16, number, "MidiCh"), byteRow(18, 1, 0, 2, list, "AssignType"),
    byteRow(19, 2, 0, 127, number, "Value"), byteRow(20, 3, 0, 127, number, "Value"),
    byteRow(21, 4, 0, 127, number, "Value"), byteRow(22, 5, 0, 1, list, "SwType"),
};
// The acceleration row reports the three values the jog-wheel page stores.
constexpr ParameterRow jogRows[] = {
    byteRow(23, 0, 0, 16, number, "MidiCh"), byteRow(24, 1, 0, 6, list, "JogDialValueType"),
    byteRow(25, 2, 0, 2, list, "OnOff"),     byteRow(26, 3, 0, 127, number, "Value"),
    byteRow(27, 4, 0, 127, number, "Value"), byteRow(28, 5, 0, 127, number, "Value"),
    byteRow(29, 6, 0, 127, number, "Value"), byteRow(30, 7, 0, 127, number, "Value"),
    byteRow(31, 8, 0, 127, number, "Value"),
};

// The transport group reports its twelve buttons, the elements its cells and
// pages address.
//  base stride elements rows
constexpr ParameterGroup sceneGroupTable[] = {
    {  0,  0,  1, commonRows},     // 0 Common
    { 16,  8,  8, knobSliderRows}, // 1 Knob
    { 80,  8,  8, knobSliderRows}, // 2 Slider
    {144,  8,  8, buttonRows},     // 3 Track Solo
    {208,  8,  8, buttonRows},     // 4 Track Mute
    {272,  8,  8, buttonRows},     // 5 Track Rec
    {336,  8,  8, buttonRows},     // 6 Track Select
    {400,  8, 12, buttonRows},     // 7 Transport
    {512, 16,  1, jogRows},        // 8 Jog Wheel
};

// Channel, controller mode and the device name's 26 characters, then the
// on/off rows. Parameters 28 and 32 both address byte 80; both read and
// write the whole byte.
constexpr std::array<ParameterRow, 33> makeGlobalCommonRows()
{
    std::array<ParameterRow, 33> rows{};
    // The global channel runs 0 to 15, one less than the scene channel rows.
    rows[0] = byteRow(0, 0, 0, 15, number, "MidiCh");
    rows[1] = byteRow(1, 1, 0, 6, list, "ControllerMode");
    std::array<ParameterRow, 26> name{};
    putNameRows<26>(name, 2, 8);
    for (size_t i = 0; i < name.size(); ++i)
        rows[2 + i] = name[i];
    // The flag rows use ids 36 to 40 out of order, on bytes 80, 2, 3, 79 and 80.
    rows[28] = byteRow(36, 80, 0, 1, list, "OnOff");
    rows[29] = byteRow(37, 2, 0, 1, list, "OnOff");
    rows[30] = byteRow(40, 3, 0, 1, list, "OnOff");
    rows[31] = byteRow(38, 79, 0, 1, list, "OnOff");
    rows[32] = byteRow(39, 80, 0, 1, list, "OnOff");
    return rows;
}
constexpr auto globalCommonRows = makeGlobalCommonRows();

// USB settings sit on bytes 0 to 3 and battery settings on 8 to 11. The default image fills the
// same settings at 64 to 67 and 72 to 75, the power group's base plus these bytes.
constexpr ParameterRow globalPowerRows[] = {
    byteRow(28, 0, 0, 4, list, "AutoPowerOffType"), byteRow(29, 1, 0, 1, list, "OnOff"),
    byteRow(30, 2, 0, 2, number, "Value"),          byteRow(31, 3, 0, 1, list, "OnOff"),
    byteRow(32, 8, 0, 4, list, "AutoPowerOffType"), byteRow(33, 9, 0, 1, list, "OnOff"),
    byteRow(34, 10, 0, 2, number, "Value"),         byteRow(35, 11, 0, 1, list, "OnOff"),
};

// Groups 1, 2 and 4 keep their place with no rows, so group 3 stays the power group.
constexpr ParameterGroup globalGroupTable[] = {
    { 0,  0, 1, globalCommonRows}, // 0 Common
    { 0,  0, 1, {}},               // 1
    { 0,  0, 1, {}},               // 2
    {64, 16, 1, globalPowerRows},  // 3 Power management
    { 0,  0, 1, {}},               // 4
};

// These are the default CC numbers, one for each element of the group in order.
constexpr std::uint8_t knobNumbers[] = {13, 14, 15, 16, 17, 18, 19, 20};
constexpr std::uint8_t sliderNumbers[] = {2, 3, 4, 5, 6, 8, 9, 12};
constexpr std::uint8_t soloNumbers[] = {29, 30, 31, 33, 34, 35, 36, 37};
// There are twelve entries, one for each transport button.
constexpr std::uint8_t transportNumbers[] = {80, 63, 81, 58, 59, 54, 62, 55, 56, 57, 60, 61};
// The jog bytes 0 to 8 are: channel 16, value type 2, acceleration 1, sign CC 82, CW 83, CCW 85,
// continuous CC 86, min 0 and max 127.
constexpr std::uint8_t jogDefaults[] = {16, 2, 1, 82, 83, 85, 86, 0, 127};
// clang-format on

constexpr int globalChannelValue = 16;

// Fills one control block: channel 16 (the top of the scene channel range), assign type 0, the CC
// number, lower 0 and upper 127. Buttons also get a switch type in byte 5, which knob blocks lack.
void putControl(std::array<std::uint8_t, sceneSize>& image, int offset, int controlNumber, bool button)
{
    image[(size_t) offset] = globalChannelValue;
    image[(size_t) offset + 1] = 0; // control change
    image[(size_t) offset + 2] = (std::uint8_t) controlNumber;
    image[(size_t) offset + 3] = 0;
    image[(size_t) offset + 4] = 127;
    if (button)
        image[(size_t) offset + 5] = 0; // momentary
}

std::array<std::uint8_t, sceneSize> makeDefaultScene()
{
    std::array<std::uint8_t, sceneSize> image;
    // Bytes that no default writes stay 0xFF, such as bytes 13 to 15 before the knobs and those
    // after the jog block.
    image.fill(0xFF);
    // The name defaults to eleven spaces with a zero in its twelfth byte.
    for (int i = 0; i < 11; ++i)
        image[(size_t) i] = ' ';
    image[11] = 0;
    image[ledModeOffset] = 0;
    for (int k = 0; k < 8; ++k)
    {
        putControl(image, knobOffset + blockSize * k, knobNumbers[k], false);
        // The other groups follow the bases in sceneGroupTable: 80, 144, 208, 272 and 336. Mute,
        // rec and select take CC 21, 38 and 46 plus the element, so mute element 7 is CC 28.
        putControl(image, 80 + blockSize * k, sliderNumbers[k], false);
        putControl(image, 144 + blockSize * k, soloNumbers[k], true);
        putControl(image, 208 + blockSize * k, 21 + k, true);
        putControl(image, 272 + blockSize * k, 38 + k, true);
        putControl(image, 336 + blockSize * k, 46 + k, true);
    }
    for (int k = 0; k < transportButtons; ++k)
        putControl(image, transportOffset + blockSize * k, transportNumbers[k], true);
    for (size_t i = 0; i < std::size(jogDefaults); ++i)
        image[(size_t) jogOffset + i] = jogDefaults[i];
    return image;
}

std::array<std::uint8_t, globalSize> makeDefaultGlobal()
{
    std::array<std::uint8_t, globalSize> image;
    image.fill(0xFF);
    // Bytes 0 to 3 start at 0, while bytes 4 to 7 stay 0xFF.
    for (int i = 0; i < 4; ++i)
        image[(size_t) i] = 0;
    // The 26 name bytes are zeroed first. "Lomadi" is then copied over their start without its
    // terminator, leaving zeros after it.
    for (int i = 8; i <= 33; ++i)
        image[(size_t) i] = 0;
    const char name[] = "Lomadi";
    for (size_t i = 0; i + 1 < sizeof(name); ++i)
        image[8 + i] = (std::uint8_t) name[i];
    const std::uint8_t usb[] = {0, 0, 2, 1};
    const std::uint8_t battery[] = {3, 1, 1, 1};
    for (size_t i = 0; i < 4; ++i)
    {
        image[64 + i] = usb[i];
        image[72 + i] = battery[i];
    }
    // Byte 80, the one shared by two flag rows, and byte 81 start at 0.
    image[80] = 0;
    image[81] = 0;
    return image;
}
} // namespace

const std::array<std::uint8_t, sceneSize>& defaultScene()
{
    // The image is built on the first call and kept, so the returned reference and the data
    // pointer that the spec takes stay valid while the program runs.
    static const auto image = makeDefaultScene();
    return image;
}

const std::array<std::uint8_t, globalSize>& defaultGlobal()
{
    static const auto image = makeDefaultGlobal();
    return image;
}

std::span<const ParameterGroup> sceneGroups()
{
    return sceneGroupTable;
}

std::span<const ParameterGroup> globalGroups()
{
    return globalGroupTable;
}

// The spec takes the default images through their accessors, which build them if needed. So the
// spec never points at an unbuilt array, whatever order the namespace-scope objects start in.
const ControllerModelSpec spec{
    modelIndex,
    sceneSize,
    defaultScene().data(),
    "LomadiParameterStrings",
    ControllerSubIdSource::fixed,
    0,
    0,
    sceneGroupTable,
    {},
    {},
    {ControllerProtocol::Generation::second, true, false},
    defaultGlobal().data(),
};
} // namespace lomadi
