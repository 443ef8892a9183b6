#pragma once

#include "quarro/core/QuarroLayout.h"

#include <array>
#include <cstdint>

namespace tessary_editor::quarro::data
{
// One of the 200 programs: its 504-byte image followed by 8 zero bytes, the
// state of that image against the device, and the FX status of its slots.
class Quarro_ProgramData
{
public:
    static constexpr int32_t invalid = 0;
    static constexpr int32_t inStep = 1;     // received from or written to the device
    static constexpr int32_t notOnDevice = 2; // default, reset, loaded from a file

    // FX status of a slot.
    static constexpr int32_t builtIn = 0;
    static constexpr int32_t unitHeld = 1;
    static constexpr int32_t unitKnownByHeader = 2;
    static constexpr int32_t unitMissing = 3;

    // State 2, the default image, FX status 0.
    Quarro_ProgramData();
    virtual ~Quarro_ProgramData() = default;
    Quarro_ProgramData(const Quarro_ProgramData&) = default;
    Quarro_ProgramData& operator=(const Quarro_ProgramData&) = default;

    void reset();
    // Copies the 504 image bytes; the 8 bytes behind them become 0.
    void setImage(const uint8_t* imageBytes);

    uint8_t* slotBytes(int s) { return fxSlot(body.data(), s); }
    const uint8_t* slotBytes(int s) const { return fxSlot(body.data(), s); }

    int32_t state = notOnDevice;
    std::array<int32_t, fxSlotCount> fxStatus{};
    ProgramBody body{};
};

// The image of every new or reset program.
const Quarro_ProgramImage& getDefaultProgramImage();

// "PROG" at the start, "PRED" at the end and format version 1.0 (the version
// word masked with 0x007F7F00 equal to 0x00010000).
bool isValidProgramImage(const uint8_t* imageBytes);
} // namespace tessary_editor::quarro::data
