#include "quarro/core/QuarroParameterMap.h"

#include <array>
#include <cstddef>
#include <utility>

namespace tessary_editor::quarro
{
namespace
{
enum class Wire
{
    none,
    cc,   // a single controller a
    pair, // a 14-bit pair, a coarse and b fine
    nrpn, // number a (high part) / b (low part)
};

// One main id; for the rows of a slot, a and b grow by aStep and bStep per slot.
struct MapRow
{
    int main;
    Wire wire;
    int a, aStep, b, bStep;
    uint16_t max;
    uint16_t flags;
    int64_t min, rangeMax, third, fourth;
    uint8_t kind;
};

constexpr int64_t descriptorSpan = 32768; // min, max and value take their range from the descriptor

const MapRow fixedRows[] = {
    {0, Wire::none, 0, 0, 0, 0, 0, 0x00, 224, 960, 480, 480, 4},
    {1, Wire::cc, 15, 0, 0, 0, 1, 0x01, 0, 1, 0, 0, 6},
    {2, Wire::pair, 14, 0, 46, 0, 0, 0x04, 0, 1023, 512, 1023, 4},
    {3, Wire::cc, 103, 0, 0, 0, 1, 0x01, 0, 1, 0, 0, 6},
    {4, Wire::pair, 12, 0, 44, 0, 0, 0x04, 0, 1023, 0, 0, 4},
    {5, Wire::pair, 13, 0, 45, 0, 0, 0x04, 0, 1023, 0, 0, 4},
    {6, Wire::none, 0, 0, 0, 0, 0, 0x00, 0, 0, 0, 0, 7},
    {7, Wire::nrpn, 0, 0, 0, 0, 5, 0x11, 0, 5, 0, 0, 4},
    {80, Wire::none, 0, 0, 0, 0, 0, 0x00, 0, 0, 0, 0, 9},
    {81, Wire::none, 0, 0, 0, 0, 0, 0x00, 0, 0, 0, 0, 9},
    {82, Wire::nrpn, 0, 0, 1, 0, 1, 0x11, 0, 1, 0, 255, 6},
    {83, Wire::cc, 102, 0, 0, 0, 1, 0x01, 0, 1, 0, 255, 6},
    {84, Wire::pair, 12, 0, 44, 0, 0, 0x04, 0, 1023, 0, 0, 4},
    {85, Wire::pair, 13, 0, 45, 0, 0, 0x04, 0, 1023, 0, 0, 4},
};

// Main ids 8 + 18s to 25 + 18s of FX slot s (main given for slot 0).
const MapRow slotRows[] = {
    {8, Wire::cc, 80, 1, 0, 0, 0, 0x03, 0, 0, 0, 0, 8},              // FX type
    {9, Wire::cc, 106, 4, 0, 0, 1, 0x01, 0, 1, 0, 0, 6},             // FX on
    {10, Wire::cc, 105, 4, 0, 0, 1, 0x01, 0, 1, 0, 0, 6},            // XY FREEZE
    {11, Wire::nrpn, 1, 1, 122, 0, 1, 0x11, 0, 1, 0, 0, 6},          // FX RELEASE MODE
    {12, Wire::nrpn, 1, 1, 120, 0, 2, 0x11, 0, 2, 0, 0, 3},          // in select
    {13, Wire::nrpn, 1, 1, 121, 0, 0, 0x14, 0, 1023, 0, 0, 1},       // release time
    {14, Wire::nrpn, 1, 1, 123, 0, 0, 0x14, 0, 1023, 512, 512, 1},   // out gain
    {15, Wire::nrpn, 1, 1, 0, 0, 3, 0x11, 0, 255, 0, 0, 4},          // assign of parameter n
    {16, Wire::none, 0, 0, 0, 0, 8, 0x10, 0, 255, 0, 0, 4},
    {17, Wire::none, 0, 0, 0, 0, 8, 0x10, 0, 255, 0, 0, 4},
    {18, Wire::pair, 18, 4, 50, 4, 0, 0x04, 0, 1023, 0, 1023, 4},    // depth
    {19, Wire::pair, 16, 4, 48, 4, 0, 0x04, 0, 1023, 0, 0, 4},       // pad X
    {20, Wire::pair, 17, 4, 49, 4, 0, 0x04, 0, 1023, 0, 0, 4},       // pad Y
    {21, Wire::nrpn, 1, 1, 2, 0, 0, 0x16, descriptorSpan, descriptorSpan, descriptorSpan, descriptorSpan, 9}, // min
    {22, Wire::nrpn, 1, 1, 3, 0, 0, 0x16, descriptorSpan, descriptorSpan, descriptorSpan, descriptorSpan, 9}, // max
    {23, Wire::nrpn, 1, 1, 4, 0, 5, 0x11, 0, 5, 0, 0, 3},            // curve
    {24, Wire::nrpn, 1, 1, 5, 0, 1, 0x11, 0, 1, 0, 0, 6},            // polarity
    {25, Wire::nrpn, 1, 1, 1, 0, 0, 0x16, descriptorSpan, descriptorSpan, descriptorSpan, descriptorSpan, 9}, // value
};

// Main ids 86 + 3s to 88 + 3s: what the device reports of slot s's pad.
const MapRow padRows[] = {
    {86, Wire::cc, 104, 4, 0, 0, 1, 0x01, 0, 1, 0, 255, 6},   // pad touch
    {87, Wire::pair, 16, 4, 48, 4, 0, 0x04, 0, 1023, 0, 0, 4}, // pad X
    {88, Wire::pair, 17, 4, 49, 4, 0, 0x04, 0, 1023, 0, 0, 4}, // pad Y
};

// Controller number → main id of incoming Control Change.
const std::pair<int, int> controlChangeRows[] = {
    {12, 84},  {13, 85},  {14, 2},   {15, 1},   {16, 87},  {17, 88},  {18, 18},  {20, 90},
    {21, 91},  {22, 36},  {24, 93},  {25, 94},  {26, 54},  {28, 96},  {29, 97},  {30, 72},
    {44, 84},  {45, 85},  {46, 2},   {48, 87},  {49, 88},  {50, 18},  {52, 90},  {53, 91},
    {54, 36},  {56, 93},  {57, 94},  {58, 54},  {60, 96},  {61, 97},  {62, 72},
    {80, 8},   {81, 26},  {82, 44},  {83, 62},
    {102, 83}, {103, 3},  {104, 86}, {105, 10}, {106, 9},  {108, 89}, {109, 28}, {110, 27},
    {112, 92}, {113, 46}, {114, 45}, {116, 95}, {117, 64}, {118, 63},
};

struct Tables
{
    std::array<MidiEntry, mainIdCount> midi{};
    std::array<RangeRecord, mainIdCount> ranges{};
    std::array<uint16_t, 120> controlChange{};

    void put(const MapRow& row, int main, int step)
    {
        const int a = row.a + row.aStep * step;
        const int b = row.b + row.bStep * step;
        uint16_t code = noControllerCode;
        switch (row.wire)
        {
        case Wire::none:
            break;
        case Wire::cc:
            code = uint16_t(a);
            break;
        case Wire::pair:
        case Wire::nrpn:
            code = uint16_t(a * 128 + b);
            break;
        }
        midi[std::size_t(main)] = {code, row.max, row.flags};
        ranges[std::size_t(main)] = {row.min, row.rangeMax, row.third, row.fourth, row.kind, {}};
    }

    Tables()
    {
        for (auto& entry : midi)
            entry = {noControllerCode, 0, 0};
        for (const auto& row : fixedRows)
            put(row, row.main, 0);
        for (int s = 0; s < 4; ++s)
        {
            for (const auto& row : slotRows)
                put(row, row.main + slotMainStride * s, s);
            for (const auto& row : padRows)
                put(row, row.main + 3 * s, s);
        }
        ranges[0].extra[0] = 2;

        controlChange.fill(noParameter);
        for (const auto& [controller, main] : controlChangeRows)
            controlChange[std::size_t(controller)] = uint16_t(main << 8);
    }
};

const Tables& tables()
{
    static const Tables instance;
    return instance;
}
} // namespace

const MidiEntry& getMidiEntry(int mainId)
{
    return tables().midi[std::size_t(mainId >= 0 && mainId < mainIdCount ? mainId : 0)];
}

const RangeRecord& getRangeRecord(int mainId)
{
    return tables().ranges[std::size_t(mainId >= 0 && mainId < mainIdCount ? mainId : 0)];
}

uint16_t getControlChangeParameter(int controller)
{
    return controller >= 0 && controller < 120 ? tables().controlChange[std::size_t(controller)] : noParameter;
}
} // namespace tessary_editor::quarro
