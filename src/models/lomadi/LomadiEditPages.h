#pragma once

#include "models/controller/ControllerSceneNamePage.h"
#include "models/controller/SecondGenerationPages.h"

// The Lomadi scene pages are the second-generation pages with the Lomadi's
// captions, plus the LED mode and the jog wheel.

// Scene name and LED mode.
class LomadiCommonEditComponent final : public ControllerSceneNamePage
{
public:
    explicit LomadiCommonEditComponent(const juce::Array<ParameterInformation*>& selection);
};

// Knobs and sliders alike.
class LomadiKnobSliderEditComponent final : public SecondGenerationKnobSliderPage
{
public:
    explicit LomadiKnobSliderEditComponent(const juce::Array<ParameterInformation*>& selection);
};

// Track and transport buttons alike.
class LomadiButtonEditComponent final : public SecondGenerationButtonPage
{
public:
    explicit LomadiButtonEditComponent(const juce::Array<ParameterInformation*>& selection);
};

// The jog wheel: channel, value type and acceleration, and the numbers of
// each kind of value; nothing is disabled by the value type.
class LomadiJogDialEditComponent final : public SecondGenerationEditPage
{
public:
    explicit LomadiJogDialEditComponent(const juce::Array<ParameterInformation*>& selection);
};
