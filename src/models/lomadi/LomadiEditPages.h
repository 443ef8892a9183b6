#pragma once

#include "models/controller/ControllerModelClasses.h"
#include "models/controller/SecondGenerationPages.h"

// The Lomadi scene pages are the second-generation pages with the Lomadi's
// captions, plus the LED mode and the jog wheel.

namespace lomadi
{
// Scene name and LED mode.
inline constexpr ControllerFormPage::Caption commonCaptions[] = {
    {"Scene Name", {22, 16, 120, 24}},
    {"LED Mode", {22, 58, 120, 24}},
};
inline constexpr const char* ledModes[] = {"Internal", "External"};
inline constexpr ControllerFormPage::Field commonFields[] = {
    ControllerFormPage::sceneNameField({176, 16, 150, 24}),
    {ControllerFormPage::FieldKind::choice, "LedMode", 12, {176, 58, 150, 24}, ledModes},
};
inline constexpr ControllerFormPage::Layout commonPage{400, 200, false, commonCaptions, commonFields};

inline constexpr auto knobSliderCaptions = second_generation::knobSliderCaptions(
    {"MIDI Channel", "Knob/Slider Enable", "CC Number", "Left/Lower Value", "Right/Upper Value"}, {8, 56, 129, 24});
inline constexpr auto knobSliderPage = second_generation::knobSliderPage(knobSliderCaptions);
inline constexpr auto buttonCaptions = second_generation::buttonCaptions("Note/CC Number");
inline constexpr auto buttonFields = second_generation::buttonFields("Behavior", true);
inline constexpr auto buttonPage = second_generation::buttonPage(buttonCaptions, buttonFields);
} // namespace lomadi

using LomadiCommonEditComponent = ModelPage<ControllerFormPage, lomadi::commonPage>;

// Knobs and sliders alike.
using LomadiKnobSliderEditComponent = ModelPage<ControllerFormPage, lomadi::knobSliderPage>;

// Track and transport buttons alike.
using LomadiButtonEditComponent = ModelPage<ControllerFormPage, lomadi::buttonPage>;

namespace lomadi
{
// The jog wheel: channel, value type and acceleration, and the numbers of
// each kind of value; nothing is disabled by the value type.
extern const ControllerFormPage::Layout jogDialPage;
} // namespace lomadi

using LomadiJogDialEditComponent = ModelPage<ControllerFormPage, lomadi::jogDialPage>;
