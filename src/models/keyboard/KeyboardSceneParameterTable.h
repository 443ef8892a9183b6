#pragma once

#include "framework/StaticParameterTable.h"
#include "models/controller/ControllerModelSpec.h"

// The parameter table of a keyboard controller. Groups with a base or a
// stride (the shared key and button lists) check the element and place it;
// every other group has one element and answers the same row for any element.
class KeyboardSceneParameterTable : public StaticParameterTable
{
public:
    explicit KeyboardSceneParameterTable(const ControllerModelSpec& spec);

    bool lookUp(ParameterRow& row, int group, int element, int parameter) const override;
};
