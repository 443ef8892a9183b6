#pragma once

#include "models/ambrel/AmbrelModelSpec.h"
#include "models/controller/ControllerFormPage.h"
#include "models/controller/ControllerGuiController.h"
#include "models/keyboard/KeyboardKeyboardEditPage.h"

// The Ambrel's panel and pages as data: common settings, keyboard, the Mod
// Key and one cell on each of its 25 keys.
namespace ambrel
{
extern const ControllerPanel panel;

// The global and CC-mode MIDI channels and the pitch bend speed.
extern const ControllerFormPage::Layout commonPage;
// Transposition, the light, normal and heavy curves or the constant one.
extern const KeyboardKeyboardEditPage::Layout keyboardPage;
// The Mod Key and the keys when they send control changes; several keys can
// be edited at once.
extern const ControllerFormPage::Layout ccKeyPage;

struct Position
{
    int x;
    int y;
};

// Bit k set: key k is white (C D E F G A B from the lowest C, three times).
constexpr bool isWhiteKey(int key)
{
    return ((0x1AB5AB5u >> key) & 1) != 0;
}

// Top left corner of key's cell (0 is the lowest C) on the panel picture.
constexpr Position keyCellPosition(int key)
{
    Position position{110, isWhiteKey(key) ? 113 : 31};
    for (int k = 0; k < key; ++k)
        position.x += !isWhiteKey(k) ? 18 : (isWhiteKey(k + 1) ? 37 : 19);
    return position;
}
} // namespace ambrel
