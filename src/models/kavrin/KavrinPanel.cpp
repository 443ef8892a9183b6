#include "models/kavrin/KavrinData.h"
#include "models/kavrin/KavrinEditPages.h"
#include "models/kavrin/KavrinGlobalEditComponent.h"
#include "models/kavrin/KavrinParameterDisplayOperators.h"

namespace
{
constexpr ControllerPanelCell pad(int k)
{
    return {466 + 40 * (k % 4), 43 + 40 * (k / 4),
            makeDisplayOperator<KavrinTriggerPadsParameterDisplayOperator>};
}

constexpr ControllerPanelCell knob(int k)
{
    return {167 + 40 * (k % 4), 45 + 36 * (k / 4), makeDisplayOperator<KavrinKnobsParameterDisplayOperator>};
}

// clang-format off
// In control order: Common, keyboard, pads 1-8, chord scale, knobs 1-8,
// X-Y, pitch/modulation, touch scale, sustain button.
constexpr ControllerPanelCell cells[] = {
    {167, 5, makeDisplayOperator<KavrinCommonParameterDisplayOperator>},
    {375, 225, makeDisplayOperator<KavrinKeyboardParameterDisplayOperator>},
    pad(0), pad(1), pad(2), pad(3), pad(4), pad(5), pad(6), pad(7),
    {426, 43, makeDisplayOperator<KavrinChordScaleParameterDisplayOperator>},
    knob(0), knob(1), knob(2), knob(3), knob(4), knob(5), knob(6), knob(7),
    {335, 90, makeDisplayOperator<KavrinTouchPadMIDIParameterDisplayOperator>},
    {375, 90, makeDisplayOperator<KavrinTouchPadPitchModParameterDisplayOperator>},
    {415, 90, makeDisplayOperator<KavrinTouchPadTouchScaleParameterDisplayOperator>},
    {207, 140, makeDisplayOperator<KavrinButtonParameterDisplayOperator>},
};
// By edit type: none, Common, Keyboard, Trigger Pad, Chord Scale, Knob,
// Touch Pad, Pitch/Mod, Touch Scale, Button.
constexpr ControllerPanel::PageMaker pages[] = {
    nullptr,
    makeEditPage<KavrinCommonEditComponent>,
    makeEditPage<KavrinKeyboardEditComponent>,
    makeEditPage<KavrinTriggerPadEditComponent>,
    makeEditPage<KavrinChordScaleEditComponent>,
    makeEditPage<KavrinKnobSliderEditComponent>,
    makeEditPage<KavrinTouchPadMIDIEditComponent>,
    makeEditPage<KavrinTouchPadPitchModEditComponent>,
    makeEditPage<KavrinTouchPadTouchScaleEditComponent>,
    makeEditPage<KavrinButtonEditComponent>,
};
// clang-format on

// Picture, display types, edit types, the display type shown first, cells,
// pages and the global page.
constexpr ControllerPanel panelData{
    "kavrinPanel", 6, 10, 3, cells, pages, makeGlobalPage<KavrinGlobalEditComponent>};
} // namespace

// Copied from the anonymous namespace: names in this initialiser would be
// looked up in the model's namespace first.
const ControllerPanel kavrin::panel = panelData;
