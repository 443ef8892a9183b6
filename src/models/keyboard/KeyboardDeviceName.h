#pragma once

#include <juce_core/juce_core.h>
#include <juce_data_structures/juce_data_structures.h>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class SceneData;
class SceneDataAccessor;

// The wireless device name of the Mivoss and Nembra: 26 one-byte parameters
// (2 to 27 of the Wireless group), one 7-bit character each, ended by the
// first 0 and padded with 0. At most 25 characters are shown and written;
// the 26th byte is always written as 0.
class KeyboardDeviceName
{
public:
    static constexpr int numBytes = 26;
    static constexpr int maxCharacters = 25;
    static constexpr int firstParameter = 2;

    using Bytes = std::array<std::uint8_t, numBytes>;

    // The stored name: the characters of parameters 2 to 26 up to the first
    // 0, never more than 25, whether or not the scene holds a terminating 0.
    static juce::String read(const SceneDataAccessor& accessor, const SceneData* scene, int group);

    // The 26 bytes to store for a text: its first UTF-8 bytes, cut to 25 and
    // padded with 0. Nothing when a character within them lies outside 7-bit
    // ASCII; the caller then stores the empty name.
    static std::optional<Bytes> encode(const juce::String& text);

    // The 26 parameter actions that write the bytes into the current scene of
    // the current environment, to be performed as one undo step. None without
    // an environment or a current scene.
    static std::vector<std::unique_ptr<juce::UndoableAction>> actionsForCurrentScene(int group,
                                                                                     const Bytes& bytes);
};
