#pragma once

#include "models/keyboard/KeyboardModelSpec.h"

#include <cstdint>

// Addressing of a keyboard scene image by (group, element, parameter) and the
// byte rule of its rows. Stateless; the tables are the model specs' constants.
class KeyboardSceneLayout
{
public:
    // Copies the addressed row into out, with the group base and element
    // stride added for shared relative lists; false (out untouched) when the
    // address is outside the model's table.
    static bool lookUp(const KeyboardModelSpec& spec, int group, int element, int parameter,
                       KeyboardParameterRow& out);

    static int getGroupCount(const KeyboardModelSpec& spec);
    static int getElementCount(const KeyboardModelSpec& spec, int group);
    static int getParameterCount(const KeyboardModelSpec& spec, int group);

    // ((byte >> shift) & mask) - offset; 0 when the row lies outside the image.
    static int readValue(const KeyboardParameterRow& row, const std::uint8_t* image, int imageSize);
    // Replaces the row's bits with (value + offset) & mask, unclamped; the
    // other bits of the byte stay. Nothing when the row lies outside the image.
    static void writeValue(const KeyboardParameterRow& row, std::uint8_t* image, int imageSize, int value);
};
