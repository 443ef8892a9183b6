#pragma once

#include <cstdint>
#include <vector>

// Collects one SysEx message across packets. It grows geometrically up to a
// fixed ceiling far above the largest dump any device sends; a longer stream
// is refused rather than eating memory.
class CSysExBuffer
{
public:
    static constexpr int maxLength = 1024 * 1024;

    CSysExBuffer() { bytes.reserve(4096); }

    // False (and nothing appended) when the bytes would pass the ceiling.
    bool append(const std::uint8_t* data, int count)
    {
        if (count < 0 || count > maxLength - (int) bytes.size())
            return false;
        bytes.insert(bytes.end(), data, data + count);
        return true;
    }

    void clear() { bytes.clear(); }

    const std::uint8_t* data() const { return bytes.data(); }
    int size() const { return (int) bytes.size(); }

    bool collecting = false;
    // Set after an overflow: the rest of that message is skipped up to its end.
    bool discarding = false;

private:
    std::vector<std::uint8_t> bytes;
};
