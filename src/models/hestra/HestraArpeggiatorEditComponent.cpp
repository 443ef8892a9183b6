#include "models/hestra/HestraArpeggiatorEditComponent.h"

// clang-format off
// Boxes by row: type, BPM, resolution, octave range, key sync, swing, MIDI clock.
const KeyboardArpeggiatorEditPage::Layout HestraArpeggiatorEditComponent::layout{
    {"Octave1", "Octave2", "Octave3", "Octave4"},
    false,
    {{{0, 24, 112, 24},
     {16, 56, 96, 24},
     {16, 88, 96, 24},
     {16, 120, 96, 24},
     {16, 150, 96, 24},
     {16, 180, 96, 24},
     {16, 212, 96, 24}}},
    {{{138, 24, 150, 24},
     {138, 56, 104, 24},
     {138, 88, 150, 24},
     {138, 120, 104, 24},
     {138, 150, 104, 24},
     {138, 180, 104, 24},
     {138, 212, 104, 24}}},
};
// clang-format on

HestraArpeggiatorEditComponent::HestraArpeggiatorEditComponent(
    const juce::Array<ParameterInformation*>& selection)
    : KeyboardArpeggiatorEditPage(selection, layout)
{
}
