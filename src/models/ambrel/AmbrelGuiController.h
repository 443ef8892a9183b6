#pragma once

#include "models/controller/ControllerGuiController.h"

// The Ambrel's panel: common settings, keyboard, the Mod Key and one cell on
// each of its 25 keys.
class AmbrelGuiController : public ControllerGuiController
{
public:
    explicit AmbrelGuiController(StringTable* stringTable);

    static constexpr int numKeys = 25;

    struct Position
    {
        int x;
        int y;
    };
    // Top left corner of key's cell (0 is the lowest C) on the panel picture.
    static constexpr Position keyCellPosition(int key)
    {
        Position position{firstKeyX, isWhiteKey(key) ? whiteKeyY : blackKeyY};
        for (int k = 0; k < key; ++k)
            position.x += !isWhiteKey(k) ? 18 : (isWhiteKey(k + 1) ? 37 : 19);
        return position;
    }
    static constexpr bool isWhiteKey(int key) { return ((whiteKeyBits >> key) & 1) != 0; }

    static const ControllerPanel layout;

private:
    // Bit k set: key k is white (C D E F G A B from the lowest C, three times).
    static constexpr unsigned whiteKeyBits = 0x1AB5AB5;
    static constexpr int firstKeyX = 110;
    static constexpr int whiteKeyY = 113;
    static constexpr int blackKeyY = 31;
};
