#pragma once

#include <cstdint>

// Device dumps carry 8-bit data in 7-bit MIDI bytes: each group of up to seven
// data bytes is preceded by one byte holding their top bits (bit k for byte k).

// Number of bytes that `size` data bytes occupy once packed.
int getPacked7BitLength(int size);

// Packs `size` bytes from `in` into `out`, which must hold
// getPacked7BitLength(size) bytes. Returns the number of bytes written.
int pack7BitData(std::uint8_t* out, const std::uint8_t* in, int size);

// Unpacks until `outLength` bytes are produced. The caller passes an input of
// at least getPacked7BitLength(outLength) bytes.
void unpack7BitData(std::uint8_t* out, const std::uint8_t* in, int outLength);

// Checked form for bytes from outside: unpacks only when `inLength` is exactly
// the packed length of `outLength`; otherwise writes nothing and returns false.
bool unpack7BitData(std::uint8_t* out, int outLength, const std::uint8_t* in, int inLength);
