#pragma once

#include "framework/StaticParameterTable.h"

// The scene table: groups 0 to 15 over their rows, group 16 (the model
// variant) with one element and no rows. Groups of one control take any
// element as that control; every look-up is checked against the rows.
class IvraneSceneDataParameterTable final : public StaticParameterTable
{
public:
    IvraneSceneDataParameterTable();

    bool lookUp(ParameterRow& row, int group, int element, int parameter) const override;
};
