#pragma once

#include <cstdint>

// One complete MIDI message handed to listeners: an owned copy of its bytes.
// Listeners get it by reference for the duration of a callback only.
class CZQBMidiMessage
{
public:
    CZQBMidiMessage() = default;
    CZQBMidiMessage(const std::uint8_t* bytes, int count);
    ~CZQBMidiMessage();

    CZQBMidiMessage(const CZQBMidiMessage&) = delete;
    CZQBMidiMessage& operator=(const CZQBMidiMessage&) = delete;

    std::uint8_t* data = nullptr;
    int length = 0;
};
