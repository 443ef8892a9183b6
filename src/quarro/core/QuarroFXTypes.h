#pragma once

#include <cstdint>
#include <string>

// The 35 built-in effect types: their names, parameters, defaults and the
// descriptors and value lists by which the editor shows their values.
namespace tessary_editor::quarro
{
// The defaults of one parameter of a built-in type (its name is its descriptor's).
struct BuiltInParameter
{
    uint8_t assign; // 0 none, 1 pad X, 2 pad Y, 3 depth
    uint8_t curve;
    uint8_t polarity;
    int16_t min;
    int16_t max;
    int16_t value;
};

struct BuiltInFXType
{
    const char* name;
    int parameterCount;
    BuiltInParameter parameters[8];
};

// A parameter's value range and display, as in a unit header.
struct Quarro_ParamDescriptor
{
    int16_t min = 0;
    int16_t max = 0;
    int16_t center = 0;
    int16_t fourth = 0;
    uint8_t displayType = 0;
    uint8_t format = 0; // bits 0-3 decimals, bit 4 divide by ten per decimal
    char name[22] = {};

    // From 32 descriptor bytes; the name is cut at 21 characters.
    static Quarro_ParamDescriptor fromBytes(const uint8_t* bytes);
};

// The eight-byte default of one parameter, as built-in types and unit
// headers give it: assign, curve in bits 0-6 and polarity in bit 7, min, max, value.
struct Quarro_FXTypeDefault
{
    uint8_t assign = 0;
    uint8_t curveAndPolarity = 0;
    int16_t min = 0;
    int16_t max = 0;
    int16_t value = 0;

    static Quarro_FXTypeDefault fromBytes(const uint8_t* bytes);
};

// Type 0-34.
const BuiltInFXType& getBuiltInFXType(int type);
Quarro_FXTypeDefault getBuiltInDefault(int type, int n);
// The descriptor of parameter n of a built-in type; all zero (no name) for a
// type outside 0-34 or a parameter the type does not have.
Quarro_ParamDescriptor getBuiltInDescriptor(int type, int n);

// The text of a list parameter (display type 12) of a built-in type: false
// when the parameter has no list or the value none of its texts.
bool getBuiltInListText(int type, int n, int value, std::string& text);
} // namespace tessary_editor::quarro
