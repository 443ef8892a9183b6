#pragma once

#include "framework/StaticParameterTable.h"

// Where every Galden scene parameter lives: the scene channel, control mode
// and LED mode (group 0), the eight strips' channel (1), knob (2), slider (3),
// Solo (4), Mute (5) and Rec (6) buttons, the transport channel (7) and the
// eleven transport buttons (8). Group 9 is counted but has no parameters.
class GaldenSceneDataParameterTable final : public StaticParameterTable
{
public:
    enum Group
    {
        common = 0,
        groupCommon = 1,
        knob = 2,
        slider = 3,
        soloButton = 4,
        muteButton = 5,
        recButton = 6,
        transportCommon = 7,
        transport = 8,
        none = 9,
    };

    // Parameters the rules name.
    static constexpr int controlModeParameter = 1;
    static constexpr int dawFunctionParameter = 5;

    GaldenSceneDataParameterTable();
};
