#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace tessary_editor::fuzz
{
// One fuzzing step each over the fifteen controller models: the libFuzzer
// targets call them, and the corpus tests run the seeds through the same
// code. Models count in the order of modelIndexOfFuzzModel.

// The model index of position `position` (0 to 14) of the targets' model list.
int modelIndexOfFuzzModel(int position);

// Byte 0 picks the model (byte % 15) and the transfer command of its
// connection manager ((byte / 15) % 6: receive scene, receive set, receive
// global, write scene, write set, write global); byte 1 the scene. Then
// replies, each a phase byte (bits 0-1 the phase the reply is awaited in,
// bit 2: to the command inside the mode check) and a message up to its F7.
// Returns what became of each reply: 'a' accepted, 'r' rejected, '.'
// ignored; "-" when the model has no such command.
std::string runControllerTransferInput(const uint8_t* data, size_t size);

// Byte 0 picks the model (byte % 15) and the file kind ((byte / 15) % 3:
// scene data, scene set, global data); the rest is the file. Returns 1 when
// it was read, 0 when it was refused, -1 when the model has no such file.
int runSettingsFileInput(const uint8_t* data, size_t size);
} // namespace tessary_editor::fuzz
