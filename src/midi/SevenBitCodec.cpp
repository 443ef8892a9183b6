/*
 * Converts 8-bit data to 7-bit bytes and back. Packing writes a top-bit byte and then up to seven
 * low-7-bit bytes per group, and unpacking reads the same layout. The checked unpack first demands
 * the exact packed length.
 */
#include "midi/SevenBitCodec.h"

int getPacked7BitLength(int size)
{
    if (size <= 0)
        return 0;
    const int rest = size % 7;
    // For example, 10 bytes make one full group of 8 plus 3 bytes and their top-bit byte, 12 bytes
    // in all.
    return 8 * (size / 7) + rest + (rest != 0 ? 1 : 0);
}

int pack7BitData(std::uint8_t* out, const std::uint8_t* in, int size)
{
    int written = 0;
    for (int start = 0; start < size; start += 7)
    {
        const int count = size - start < 7 ? size - start : 7;
        std::uint8_t topBits = 0;
        for (int k = 0; k < count; ++k)
            topBits |= static_cast<std::uint8_t>(((in[start + k] >> 7) & 1) << k);
        out[written++] = topBits;
        for (int k = 0; k < count; ++k)
            out[written++] = static_cast<std::uint8_t>(in[start + k] & 0x7f);
    }
    return written;
}

void unpack7BitData(std::uint8_t* out, const std::uint8_t* in, int outLength)
{
    std::uint8_t topBits = 0;
    for (int j = 0; j < outLength; ++j)
    {
        const int k = j % 7;
        // A new top-bit byte is read at the start of each group of seven output bytes.
        if (k == 0)
            topBits = *in++;
        out[j] = static_cast<std::uint8_t>((((topBits >> k) & 1) << 7) | *in++);
    }
}

bool unpack7BitData(std::uint8_t* out, int outLength, const std::uint8_t* in, int inLength)
{
    if (outLength < 0 || inLength != getPacked7BitLength(outLength) || (inLength > 0 && in == nullptr))
        return false;
    unpack7BitData(out, in, outLength);
    return true;
}
