/*
 * Copies the given bytes into an array the message owns and frees on destruction; a null pointer
 * or non-positive count leaves it empty.
 */
#include "midi/CZQBMidiMessage.h"

#include <cstring>

CZQBMidiMessage::CZQBMidiMessage(const std::uint8_t* bytes, int count)
{
    if (bytes == nullptr || count <= 0)
        return;
    data = new std::uint8_t[(std::size_t) count];
    std::memcpy(data, bytes, (std::size_t) count);
    length = count;
}

CZQBMidiMessage::~CZQBMidiMessage()
{
    delete[] data;
}
