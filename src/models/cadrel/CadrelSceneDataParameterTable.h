#pragma once

#include "framework/StaticParameterTable.h"

// Where every Cadrel scene parameter lives: the scene name and channel (group
// 0), the nine strips' channel (1), knob (2), slider (3) and two buttons (4,
// 5), the transport channel (6) and the six transport buttons (7).
class CadrelSceneDataParameterTable final : public StaticParameterTable
{
public:
    enum Group
    {
        common = 0,
        groupCommon = 1,
        knob = 2,
        slider = 3,
        button1 = 4,
        button2 = 5,
        transportCommon = 6,
        transport = 7,
    };

    CadrelSceneDataParameterTable();
};
