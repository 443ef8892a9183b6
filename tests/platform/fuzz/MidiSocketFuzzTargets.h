#pragma once

#include <cstddef>
#include <cstdint>

namespace tessary_editor::fuzz
{
// One fuzzing step: the input as the lines a program joined through the MIDI
// socket sends, handed to a frame handler on a virtual MIDI service. Returns
// the number of lines refused. The libFuzzer target calls it; the corpus test
// runs the committed seeds through it.
int runMidiSocketFramesInput(const uint8_t* data, size_t size);
} // namespace tessary_editor::fuzz
