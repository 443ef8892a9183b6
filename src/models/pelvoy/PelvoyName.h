#pragma once

#include <juce_core/juce_core.h>

#include <cstdint>
#include <optional>
#include <vector>

// Names kept in Pelvoy images: 7-bit characters padded with blanks.
namespace pelvoy
{
// The name held by `count` bytes: up to the first zero byte, without
// trailing blanks or zeros; bytes above 127 read as U+0080 to U+00FF.
juce::String readName(const std::uint8_t* bytes, int count);

// The `fieldBytes` bytes to store for a text: at most `maxCharacters` of its
// UTF-8 bytes (a character that does not fit is dropped with the rest),
// padded with blanks. Nothing when a taken byte lies outside 7-bit ASCII:
// such a name is not stored at all.
std::optional<std::vector<std::uint8_t>> encodeName(const juce::String& text, int maxCharacters,
                                                    int fieldBytes);
} // namespace pelvoy
