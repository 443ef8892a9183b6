#include "models/nembra/NembraArpeggiatorEditComponent.h"

// clang-format off
// Boxes by row: type, BPM, resolution, octave range, key sync, swing, MIDI clock.
const KeyboardArpeggiatorEditPage::Layout NembraArpeggiatorEditComponent::layout{
    {"Octave 1", "Octave 2", "Octave 3", "Octave 4"},
    true,
    {{{16, 24, 160, 24},
     {16, 56, 160, 24},
     {16, 88, 160, 24},
     {16, 120, 160, 24},
     {16, 152, 160, 24},
     {16, 184, 160, 24},
     {16, 216, 160, 24}}},
    {{{180, 24, 150, 24},
     {180, 56, 104, 24},
     {180, 88, 150, 24},
     {180, 120, 104, 24},
     {180, 152, 104, 24},
     {180, 184, 104, 24},
     {180, 216, 104, 24}}},
};
// clang-format on

NembraArpeggiatorEditComponent::NembraArpeggiatorEditComponent(
    const juce::Array<ParameterInformation*>& selection)
    : KeyboardArpeggiatorEditPage(selection, layout)
{
}
