#pragma once

#include "models/kavrin/KavrinEditPages.h"

// The Lomadi scene pages are the Kavrin's with the Lomadi's captions, plus
// the LED mode and the jog wheel.

// Scene name and LED mode.
class LomadiCommonEditComponent final : public ControllerSceneNamePage
{
public:
    explicit LomadiCommonEditComponent(const juce::Array<ParameterInformation*>& selection);
};

// Knobs and sliders alike.
class LomadiKnobSliderEditComponent final : public KavrinKnobSliderEditComponent
{
public:
    explicit LomadiKnobSliderEditComponent(const juce::Array<ParameterInformation*>& selection);
};

// Track and transport buttons alike.
class LomadiButtonEditComponent final : public KavrinButtonEditComponent
{
public:
    explicit LomadiButtonEditComponent(const juce::Array<ParameterInformation*>& selection);
};

// The jog wheel: channel, value type and acceleration, and the numbers of
// each kind of value; nothing is disabled by the value type.
class LomadiJogDialEditComponent final : public KavrinEditPage
{
public:
    explicit LomadiJogDialEditComponent(const juce::Array<ParameterInformation*>& selection);
};
