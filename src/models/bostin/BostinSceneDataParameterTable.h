#pragma once

#include "framework/StaticParameterTable.h"

// Where every Bostin scene parameter lives: the scene name (group 0), the X-Y
// pad's common settings (1), its two axes (2) and the twelve trigger pads
// (3). Group 4 stands for the three global parameters: it is counted but has
// no rows here.
class BostinSceneDataParameterTable final : public StaticParameterTable
{
public:
    enum Group
    {
        common = 0,
        xyCommon = 1,
        xyAxis = 2,
        triggerPad = 3,
        global = 4,
    };

    BostinSceneDataParameterTable();

    int getParameterCount(int group) const override;
};
