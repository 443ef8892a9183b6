#include "models/nembra/NembraModelSpec.h"

#include "models/keyboard/JoystickKeyboardLayout.h"

#include <span>

namespace
{
using namespace joystick_keyboard;

constexpr int sceneSize = 256;

constexpr std::array<std::uint8_t, sceneSize> makeDefaultImage()
{
    auto image = filledImage<sceneSize>(0xFF);
    setDefaultBytes(image);
    setRange(image, 208, 233, 0x00);
    setBytes(image, {{234, 0x01}, {240, 0x01}, {241, 0x00}});
    return image;
}

constexpr auto defaultImage = makeDefaultImage();

// clang-format off
//                                   id byte sh mask   min  max off kind list
constexpr ParameterRow wirelessRows[] = {
    {29, 240, 0, 255,    0,   1,  0, 3, "AutoPowerOff"},   // Auto Power Off
    {30, 241, 0, 255,    0,   1,  0, 3, "BatteryType"},    // Battery Type
    {31, 208, 0, 255,    0, 127,  0, 1, "Value"},   // Device Name, character 1
    {31, 209, 0, 255,    0, 127,  0, 1, "Value"},
    {31, 210, 0, 255,    0, 127,  0, 1, "Value"},
    {31, 211, 0, 255,    0, 127,  0, 1, "Value"},
    {31, 212, 0, 255,    0, 127,  0, 1, "Value"},
    {31, 213, 0, 255,    0, 127,  0, 1, "Value"},
    {31, 214, 0, 255,    0, 127,  0, 1, "Value"},
    {31, 215, 0, 255,    0, 127,  0, 1, "Value"},
    {31, 216, 0, 255,    0, 127,  0, 1, "Value"},
    {31, 217, 0, 255,    0, 127,  0, 1, "Value"},
    {31, 218, 0, 255,    0, 127,  0, 1, "Value"},
    {31, 219, 0, 255,    0, 127,  0, 1, "Value"},
    {31, 220, 0, 255,    0, 127,  0, 1, "Value"},
    {31, 221, 0, 255,    0, 127,  0, 1, "Value"},
    {31, 222, 0, 255,    0, 127,  0, 1, "Value"},
    {31, 223, 0, 255,    0, 127,  0, 1, "Value"},
    {31, 224, 0, 255,    0, 127,  0, 1, "Value"},
    {31, 225, 0, 255,    0, 127,  0, 1, "Value"},
    {31, 226, 0, 255,    0, 127,  0, 1, "Value"},
    {31, 227, 0, 255,    0, 127,  0, 1, "Value"},
    {31, 228, 0, 255,    0, 127,  0, 1, "Value"},
    {31, 229, 0, 255,    0, 127,  0, 1, "Value"},
    {31, 230, 0, 255,    0, 127,  0, 1, "Value"},
    {31, 231, 0, 255,    0, 127,  0, 1, "Value"},
    {31, 232, 0, 255,    0, 127,  0, 1, "Value"},
    {31, 233, 0, 255,    0, 127,  0, 1, "Value"},   // Device Name, character 26 (always 0)
    {32, 234, 0, 255,    0,   1,  0, 3, "Encryption"},     // Encryption
};

//  base stride elements rows
constexpr ParameterGroup groups[] = {
    {  0, 0,  1, commonRows},        // 0 Common
    {  0, 0,  1, keyboardRows},      // 1 Keyboard
    {  0, 0,  1, joystickUpperRows}, // 2 Joystick Upper
    {  0, 0,  1, joystickLowerRows}, // 3 Joystick Lower
    {  0, 0,  1, joystickButtonRows}, // 4 Joystick Button
    {  0, 0,  1, sustainButtonRows}, // 5 Sustain Button
    {  0, 0,  1, arpeggiatorRows},   // 6 Arpeggiator
    {  0, 0,  1, wirelessRows},      // 7 Wireless
};

// The wireless block leaves out the encryption (parameter 28).
constexpr int inOrder[] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13,
                           14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27};
constexpr int arpeggiatorInitialise[] = {0, 1, 2, 3, 5, 4, 6, 7};
// Indexed by edit type: 1 Common, 2 Keyboard, 3 Joystick Upper, 4 Joystick Lower,
// 5 Joystick and Sustain Button, 6 (no panel control), 7 Arpeggiator, 8 Wireless.
constexpr std::span<const int> blockLists[] = {
    {},
    {inOrder, 1},
    {inOrder, 3},
    {inOrder, 4},
    {inOrder, 4},
    {inOrder, 5},
    {inOrder, 5},
    {inOrder, 8},
    {inOrder, 28},
};
constexpr std::span<const int> initialiseLists[] = {
    {},
    {inOrder, 1},
    {inOrder, 3},
    {inOrder, 4},
    {inOrder, 4},
    {inOrder, 5},
    {inOrder, 5},
    {arpeggiatorInitialise, 8},
    {inOrder, 28},
};
// clang-format on
} // namespace

extern constexpr ControllerModelSpec nembraModelSpec{
    7, sceneSize, defaultImage.data(), "NembraParameterStrings", ControllerSubIdSource::currentMemberId, 0,
    1, groups,    blockLists,          initialiseLists,
};
