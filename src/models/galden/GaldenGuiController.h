#pragma once

#include "models/controller/ControllerGuiController.h"

// The Galden's panel: the Common cell, eight strips (channel, knob, slider,
// Solo, Mute and Rec), the transport channel and the eleven transport
// buttons. In the music-program control modes the controls that the program
// fixes have no cell.
class GaldenGuiController final : public ControllerGuiController
{
public:
    explicit GaldenGuiController(StringTable* stringTable);

    // The control-mode filter of the current scene.
    bool isSelectable(const ParameterInformation& control) override;
    // The same for a given control mode.
    static bool isSelectableInMode(int controlMode, int group, int element);

    static constexpr int numDisplayTypes = 8;
    static constexpr int numEditTypes = 8;
    static constexpr int initialDisplayType = 3;

    static const ControllerPanel layout;
};
