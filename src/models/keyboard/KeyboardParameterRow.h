#pragma once

// One parameter of a keyboard controller's scene image, as the model's layout
// lists it. Every keyboard parameter occupies a whole byte (shift 0, mask 255);
// the fields are kept so a row reads like the layout it was copied from.
struct KeyboardParameterRow
{
    int id;         // item of "ParameterNames"
    int byteOffset; // absolute, or relative to the group base for shared lists
    int bitShift;
    int bitMask;
    int minValue;
    int maxValue;
    int valueOffset; // stored = value + valueOffset
    int kind;        // 1 number, 3 choice from valueList
    const char* valueList;
};

// A control group: the rows it uses and how its elements are laid out.
// Groups over a shared relative list check the element and add
// baseOffset + elementStride * element; the others ignore the element.
struct KeyboardParameterGroup
{
    const KeyboardParameterRow* rows;
    int rowCount;
    int elementCount;
    bool relative;
    int baseOffset;
    int elementStride;
};

// The parameters a control's block carries, in pair order.
struct KeyboardParameterList
{
    const int* parameters;
    int count;
};
