#pragma once

#include "framework/ParameterRow.h"

// Where every parameter of a model's image lives. Global-data tables use
// the same shape.
class SceneParameterTable
{
public:
    virtual ~SceneParameterTable() = default;

    // Fills row with the parameter's row, its byteOffset made absolute; false
    // when group, element or parameter lies outside the table.
    virtual bool lookUp(ParameterRow& row, int group, int element, int parameter) const = 0;

    virtual int getGroupCount() const = 0;
    // 0 for a group outside the table.
    virtual int getElementCount(int group) const = 0;
    virtual int getParameterCount(int group) const = 0;
};
