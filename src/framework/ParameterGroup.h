#pragma once

#include "framework/ParameterRow.h"

#include <span>

// One controller group of a static parameter table: the rows of one element,
// relative to the element's start, and how the elements are laid out. A
// group with absolute rows has base offset 0 and stride 0.
struct ParameterGroup
{
    int baseOffset = 0;
    int elementStride = 0;
    int elementCount = 1;
    std::span<const ParameterRow> rows;
};
