#pragma once

#include "models/controller/ControllerGuiController.h"

// The Cadrel's panel: the scene cell, nine strips (channel, knob, slider, two
// buttons), the transport channel and the six transport buttons.
class CadrelGuiController final : public ControllerGuiController
{
public:
    explicit CadrelGuiController(StringTable* stringTable);

    static constexpr int numDisplayTypes = 11;
    static constexpr int numEditTypes = 7;
    static constexpr int initialDisplayType = 2;

    static const ControllerPanel layout;
};
