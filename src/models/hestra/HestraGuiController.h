#pragma once

#include "models/controller/ControllerGuiController.h"

// The Hestra's panel with its joystick. The sustain button shares the joystick
// button's edit type, so both open the Joystick Button page together and no
// control opens the Sustain Button page.
class HestraGuiController : public ControllerGuiController
{
public:
    explicit HestraGuiController(StringTable* stringTable);

    static const ControllerPanel layout;
};
