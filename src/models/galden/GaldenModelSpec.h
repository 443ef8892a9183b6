#pragma once

#include "models/controller/ControllerModelSpec.h"

#include <array>
#include <cstdint>
#include <span>

// Identity, default image and parameter layout of the Galden. Its one scene
// holds the scene channel, control mode and LED mode,
// eight channel strips of 31 bytes (channel, slider, knob, Solo, Mute and Rec
// buttons), the transport channel, eleven transport buttons of six bytes and
// the device codes of five buttons' DAW functions.
namespace galden
{
constexpr int modelIndex = 12;
constexpr int sceneSize = 339;
constexpr int numStrips = 8;
constexpr int stripBase = 3;
constexpr int stripSize = 31;
constexpr int transportChannelByte = 251;
constexpr int numTransportButtons = 11;
constexpr int transportBase = 252;
constexpr int transportSize = 6;
constexpr int dawMirrorBase = 318;

// Stored values the rules and texts name.
constexpr int groupChannelGlobal = 16; // a strip or transport channel that follows the scene's
constexpr int assignNone = 0;
constexpr int assignControlChange = 1;
constexpr int assignNote = 2;

// Control modes (Common, parameter 1): 0 plain MIDI, 1 to 5 music programs;
// in mode 4 even the transport buttons are fixed.
constexpr int modeCc = 0;
constexpr int modeProTools = 4;
constexpr int numControlModes = 6;

// The mode the panel shows a stored value as: one the device does not know
// shows every control. The pages and cells read the stored byte itself, so
// at such a mode the strips' pages stay empty and their cells show dashes.
constexpr int controlModeInEffect(int stored)
{
    return stored >= 0 && stored < numControlModes ? stored : modeCc;
}

// The DAW function of a transport button (Transport, parameter 5) and the
// code the device reads from the button's mirror byte.
constexpr int numDawFunctions = 9;
constexpr std::uint8_t dawFunctionCodes[numDawFunctions] = {127, 255, 41, 42, 46, 47, 48, 49, 50};

// The mirror byte of a transport button; -1 for the buttons without one.
constexpr int dawMirrorByte(int element)
{
    switch (element)
    {
    case 0:
        return dawMirrorBase;
    case 1:
        return dawMirrorBase + 1;
    case 3:
        return dawMirrorBase + 2;
    case 4:
        return dawMirrorBase + 3;
    case 5:
        return dawMirrorBase + 4;
    default:
        return -1;
    }
}

// The image a new or reset scene holds.
extern const std::array<std::uint8_t, sceneSize> defaultScene;

// Where every scene parameter lives: the scene channel, control mode and LED
// mode (group 0), the eight strips' channel (1), knob (2), slider (3), Solo
// (4), Mute (5) and Rec (6) buttons, the transport channel (7) and the eleven
// transport buttons (8). Group 9 is counted but has no parameters.
enum SceneGroup
{
    commonGroup = 0,
    stripChannelGroup = 1,
    knobGroup = 2,
    sliderGroup = 3,
    soloGroup = 4,
    muteGroup = 5,
    recGroup = 6,
    transportCommonGroup = 7,
    transportGroup = 8,
    emptyGroup = 9,
};
std::span<const ParameterGroup> sceneGroups();

// Parameters the rules name.
constexpr int controlModeParameter = 1;
constexpr int dawFunctionParameter = 5;

extern const ControllerModelSpec spec;
} // namespace galden
