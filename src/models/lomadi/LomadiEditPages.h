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

namespace lomadi
{
inline const SecondGenerationKnobSliderPage::Captions knobSliderCaptions{
    {"MIDI Channel", "Knob/Slider Enable", "CC Number", "Left/Lower Value", "Right/Upper Value"}, {8, 56, 129, 24}};
inline const SecondGenerationButtonCaptions buttonCaptions{"Note/CC Number", "Behavior", true};
} // namespace lomadi

// Knobs and sliders alike.
using LomadiKnobSliderEditComponent = CaptionedKnobSliderPage<lomadi::knobSliderCaptions>;

// Track and transport buttons alike.
using LomadiButtonEditComponent = CaptionedButtonPage<lomadi::buttonCaptions>;

// The jog wheel: channel, value type and acceleration, and the numbers of
// each kind of value; nothing is disabled by the value type.
class LomadiJogDialEditComponent final : public SecondGenerationEditPage
{
public:
    explicit LomadiJogDialEditComponent(const juce::Array<ParameterInformation*>& selection);
};
