#include "models/hestra/HestraModelSpec.h"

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
    return image;
}

constexpr auto defaultImage = makeDefaultImage();

// clang-format off
//  base stride elements rows
constexpr ParameterGroup groups[] = {
    {  0, 0,  1, commonRows},        // 0 Common
    {  0, 0,  1, keyboardRows},      // 1 Keyboard
    {  0, 0,  1, joystickUpperRows}, // 2 Joystick Upper
    {  0, 0,  1, joystickLowerRows}, // 3 Joystick Lower
    {  0, 0,  1, joystickButtonRows}, // 4 Joystick Button
    {  0, 0,  1, sustainButtonRows}, // 5 Sustain Button
    {  0, 0,  1, arpeggiatorRows},   // 6 Arpeggiator
};

constexpr int inOrder[] = {0, 1, 2, 3, 4, 5, 6, 7};
constexpr int arpeggiatorInitialise[] = {0, 1, 2, 3, 5, 4, 6, 7};
// Indexed by edit type: 1 Common, 2 Keyboard, 3 Joystick Upper, 4 Joystick Lower,
// 5 Joystick and Sustain Button, 6 (no panel control), 7 Arpeggiator.
constexpr std::span<const int> blockLists[] = {
    {},
    {inOrder, 1},
    {inOrder, 3},
    {inOrder, 4},
    {inOrder, 4},
    {inOrder, 5},
    {inOrder, 5},
    {inOrder, 8},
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
};
// clang-format on
} // namespace

extern constexpr ControllerModelSpec hestraModelSpec{
    13, sceneSize, defaultImage.data(), "HestraParameterStrings", ControllerSubIdSource::currentMemberId, 0,
    1,  groups,    blockLists,          initialiseLists,
};
