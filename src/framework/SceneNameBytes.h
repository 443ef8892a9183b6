#pragma once

#include <juce_core/juce_core.h>

#include <cstdint>

// A scene name kept as a fixed field of ASCII bytes padded with blanks at the
// start of a scene image (the pad and fader controllers).
namespace SceneNameBytes
{
// The name in the field's `length` bytes: up to the first zero byte, without
// trailing blanks or zeros, each byte taken as the Latin-1 character of its
// code. A field without a zero byte is read within its length.
juce::String read(const std::uint8_t* field, int length);

// Stores the first `length` bytes of the name's UTF-8 (a character is never
// cut in two), padded with blanks. A name whose kept bytes are not all ASCII
// is refused whole: false, and the field keeps what it held.
bool write(std::uint8_t* field, int length, const juce::String& name);
} // namespace SceneNameBytes
