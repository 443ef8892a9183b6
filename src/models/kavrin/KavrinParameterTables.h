#pragma once

#include "framework/StaticParameterTable.h"

// The scene table: groups 0 to 8 over their rows, each look-up checked
// against the group's elements and parameters. Group 9 reports three
// parameters but holds no row, so every look-up in it fails.
class KavrinSceneDataParameterTable : public StaticParameterTable
{
public:
    KavrinSceneDataParameterTable();

    int getParameterCount(int group) const override;
};
