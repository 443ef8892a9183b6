#pragma once

#include <cstdint>

// Where one parameter lives in an image and how its value is stored:
// stored = ((value + valueOffset) & bitMask) << bitShift within byte byteOffset.
struct ParameterRow
{
    static constexpr int kindNumber = 1;
    static constexpr int kindCharacter = 2;
    static constexpr int kindChoice = 3;
    static constexpr int kindOnOff = 4;

    int id = 0;         // item of the string list "ParameterNames"
    int byteOffset = 0; // relative to the group in a static table, absolute after a look-up
    int bitShift = 0;
    int bitMask = 0;
    int min = 0;
    int max = 0;
    int valueOffset = 0;
    int kind = kindNumber;
    const char* valueList = ""; // string list holding the text of each value

    // Whether the row addresses a whole bit field inside an image of imageSize bytes.
    bool fitsImage(int imageSize) const
    {
        return byteOffset >= 0 && byteOffset < imageSize && bitShift >= 0 && bitShift <= 7 && bitMask >= 0 &&
               bitMask <= 255;
    }

    // The value a stored byte holds.
    int decode(std::uint8_t byte) const { return ((byte >> bitShift) & bitMask) - valueOffset; }

    // The byte after storing value; the other bits keep what they held. The
    // value is not clamped: bits outside the mask are dropped.
    std::uint8_t encode(std::uint8_t oldByte, int value) const
    {
        const unsigned mask = (unsigned) bitMask << bitShift;
        const unsigned bits = (((unsigned) (value + valueOffset)) & (unsigned) bitMask) << bitShift;
        return (std::uint8_t)((oldByte & ~mask) | bits);
    }
};
