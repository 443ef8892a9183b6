/*
 * Maps each global parameter onto the device global image through one table of byte positions, bit
 * masks, ranges, and initial and factory values, and makes value edits undoable.
 * globalImageToParameters and parametersToGlobalImage move values between the image and an area of
 * triples indexed by parameter number, not by image byte. Both skip unused rows. Reading clamps
 * with each triple's own range, so the triples' ranges must be set before an image is read.
 * changeGlobalValue wraps each edit in a GlobalValueChangeAction, whose perform and undo both
 * store through the same clamp and then refresh the global rows.
 */
#include "orlisk/core/GlobalParameters.h"

#include "orlisk/core/ApplicationHost.h"
#include "orlisk/core/ApplicationServices.h"
#include "orlisk/core/DataContainer.h"
#include "orlisk/core/MainView.h"

#include <cstring>

namespace tessary_editor::orlisk
{
namespace data
{
namespace
{
// The row for the indices with no image position. Because used is false, every loop below and
// getGlobalParameter skip it, and its zero image byte is never touched.
constexpr GlobalParameterRow unused{0, 0, 0, 0, 0, 0, false};

// index: image byte, bit mask (0: whole byte), minimum, maximum, initial, factory
constexpr std::array<GlobalParameterRow, globalParameterCount> table{{
    {27, 0, 0, 1, 1, 1},           // 0 GENERAL
    {4, 0, 0, 3, 0, 0},            // 1
    {5, 0, 1, 4, 1, 1},            // 2
    {6, 0, 0, 1, 0, 0},            // 3
    {7, 0, 0, 4, 1, 1},            // 4
    {8, 0, 0, 1, 0, 0},            // 5
    {9, 0, 0, 1, 0, 0},            // 6
    {12, 0, 0, 16, 0, 0},          // 7
    {13, 0, 0, 1, 1, 1},           // 8
    {14, 0, 0, 1, 0, 0},           // 9
    {18, 0, 0, 15, 0, 0},          // 10
    {19, 0, 0, 1, 1, 1},           // 11
    {20, 0, 0, 1, 0, 0},           // 12
    {21, 0, 0, 1, 0, 0},           // 13
    {29, 0, 0, 1, 0, 0},           // 14
    {23, 0, 0, 2, 0, 0},           // 15
    {28, 0, 0, 2, 0, 0},           // 16
    {24, 0, 0, 9, 4, 4},           // 17
    {30, 0, 0, 4, 0, 0},           // 18
    {25, 0, 0, 1, 1, 1},           // 19
    {10, 0, 0, 1, 1, 1},           // 20
    {11, 0, 0, 1, 0, 0},           // 21
    {15, 0, 0, 1, 1, 1},           // 22
    {16, 0, 0, 1, 0, 0},           // 23
    {17, 0, 0, 1, 0, 0},           // 24
    {26, 0, 0, 1, 1, 1},           // 25
    {22, 0, 0, 1, 0, 0},           // 26
    {52, 0, 0, 1, 0, 0},           // 27 TRACK A
    {53, 0, 0, 1, 1, 1},           // 28
    {54, 0, 0, 4, 3, 3},           // 29
    {55, 0, 0, 200, 100, 100},     // 30
    {56, 0, 0, 127, 48, 48},       // 31
    unused,                        // 32
    {58, 0, 0, 101, 50, 50},       // 33
    {59, 0, 0, 201, 100, 100},     // 34
    unused,                        // 35
    {61, 0, 0, 15, 0, 0},          // 36
    {62, 0, 0, 1, 1, 1},           // 37
    {63, 0, 0, 1, 1, 1},           // 38
    {64, 0, 0, 15, 0, 0},          // 39
    {65, 0, 0, 1, 1, 1},           // 40
    {66, 0, 0, 1, 1, 1},           // 41
    {67, 0, 0, 1, 1, 1},           // 42
    {68, 0, 1, 5, 1, 1},           // 43
    {84, 0, 0, 1, 0, 0},           // 44 TRACK B
    {85, 0, 0, 1, 1, 1},           // 45
    {86, 0, 0, 4, 3, 3},           // 46
    {87, 0, 0, 200, 100, 100},     // 47
    {88, 0, 0, 127, 48, 48},       // 48
    unused,                        // 49
    {90, 0, 0, 101, 50, 50},       // 50
    {91, 0, 0, 201, 100, 100},     // 51
    unused,                        // 52
    {93, 0, 0, 15, 0, 1},          // 53
    {94, 0, 0, 1, 1, 1},           // 54
    {95, 0, 0, 1, 1, 1},           // 55
    {96, 0, 0, 15, 0, 1},          // 56
    {97, 0, 0, 1, 1, 1},           // 57
    {98, 0, 0, 1, 1, 1},           // 58
    {99, 0, 0, 1, 1, 1},           // 59
    {100, 0, 1, 5, 1, 1},          // 60
    {116, 0, 0, 1, 0, 0},          // 61 TRACK C
    {117, 0, 0, 1, 1, 1},          // 62
    {118, 0, 0, 4, 3, 3},          // 63
    {119, 0, 0, 200, 100, 100},    // 64
    {120, 0, 0, 127, 48, 48},      // 65
    unused,                        // 66
    {122, 0, 0, 101, 50, 50},      // 67
    {123, 0, 0, 201, 100, 100},    // 68
    unused,                        // 69
    {125, 0, 0, 15, 0, 2},         // 70
    {126, 0, 0, 1, 1, 1},          // 71
    {127, 0, 0, 1, 1, 1},          // 72
    {128, 0, 0, 15, 0, 2},         // 73
    {129, 0, 0, 1, 1, 1},          // 74
    {130, 0, 0, 1, 1, 1},          // 75
    {131, 0, 0, 1, 1, 1},          // 76
    {132, 0, 1, 5, 1, 1},          // 77
    {148, 0, 0, 2, 1, 1},          // 78 TRACK D
    {149, 0, 0, 1, 0, 0},          // 79
    {150, 0, 0, 16, 10, 10},       // 80
    {151, 0, 0, 1, 1, 1},          // 81
    {152, 0, 0, 1, 1, 1},          // 82
    {153, 0, 0, 16, 10, 10},       // 83
    {154, 0, 0, 1, 1, 1},          // 84
    {155, 0, 0, 1, 1, 1},          // 85
    {156, 0, 0, 1, 1, 1},          // 86
    {157, 0, 1, 5, 1, 1},          // 87
    {180, 0, 0, 1, 0, 0},          // 88 D1
    {181, 0, 0, 15, 9, 9},         // 89
    {182, 0, 0, 128, 48, 36},      // 90
    {183, 0, 0, 15, 9, 9},         // 91
    {184, 0, 0, 128, 48, 35},      // 92
    {199, 0, 0, 1, 0, 0},          // 93 D2
    {200, 0, 0, 15, 9, 9},         // 94
    {201, 0, 0, 128, 48, 37},      // 95
    {202, 0, 0, 15, 9, 9},         // 96
    {203, 0, 0, 128, 48, 36},      // 97
    {218, 0, 0, 1, 0, 0},          // 98 D3
    {219, 0, 0, 15, 9, 9},         // 99
    {220, 0, 0, 128, 48, 38},      // 100
    {221, 0, 0, 15, 9, 9},         // 101
    {222, 0, 0, 128, 48, 37},      // 102
    {237, 0, 0, 1, 0, 0},          // 103 D4
    {238, 0, 0, 15, 9, 9},         // 104
    {239, 0, 0, 128, 48, 39},      // 105
    {240, 0, 0, 15, 9, 9},         // 106
    {241, 0, 0, 128, 48, 38},      // 107
    {256, 0, 0, 1, 0, 0},          // 108 D5
    {257, 0, 0, 15, 9, 9},         // 109
    {258, 0, 0, 128, 48, 40},      // 110
    {259, 0, 0, 15, 9, 9},         // 111
    {260, 0, 0, 128, 48, 39},      // 112
    {275, 0, 0, 1, 0, 0},          // 113 D6
    {276, 0, 0, 15, 9, 9},         // 114
    {277, 0, 0, 128, 48, 41},      // 115
    {278, 0, 0, 15, 9, 9},         // 116
    {279, 0, 0, 128, 48, 40},      // 117
    {294, 0, 0, 1, 0, 0},          // 118 D7
    {295, 0, 0, 15, 9, 9},         // 119
    {296, 0, 0, 128, 48, 42},      // 120
    {297, 0, 0, 15, 9, 9},         // 121
    {298, 0, 0, 128, 48, 41},      // 122
    {313, 0, 0, 1, 0, 0},          // 123 D8
    {314, 0, 0, 15, 9, 9},         // 124
    {315, 0, 0, 128, 48, 43},      // 125
    {316, 0, 0, 15, 9, 9},         // 126
    {317, 0, 0, 128, 48, 42},      // 127
    {332, 0, 0, 1, 0, 0},          // 128 D9
    {333, 0, 0, 15, 9, 9},         // 129
    {334, 0, 0, 128, 48, 44},      // 130
    {335, 0, 0, 15, 9, 9},         // 131
    {336, 0, 0, 128, 48, 43},      // 132
    {351, 0, 0, 1, 0, 0},          // 133 D10
    {352, 0, 0, 15, 9, 9},         // 134
    {353, 0, 0, 128, 48, 45},      // 135
    {354, 0, 0, 15, 9, 9},         // 136
    {355, 0, 0, 128, 48, 44},      // 137
    {370, 0, 0, 1, 0, 0},          // 138 D11
    {371, 0, 0, 15, 9, 9},         // 139
    {372, 0, 0, 128, 48, 46},      // 140
    {373, 0, 0, 15, 9, 9},         // 141
    {374, 0, 0, 128, 48, 45},      // 142
    {389, 0, 0, 1, 0, 0},          // 143 D12
    {390, 0, 0, 15, 9, 9},         // 144
    {391, 0, 0, 128, 48, 47},      // 145
    {392, 0, 0, 15, 9, 9},         // 146
    {393, 0, 0, 128, 48, 46},      // 147
    {408, 0, 0, 1, 0, 0},          // 148 D13
    {409, 0, 0, 15, 9, 9},         // 149
    {410, 0, 0, 128, 48, 48},      // 150
    {411, 0, 0, 15, 9, 9},         // 151
    {412, 0, 0, 128, 48, 47},      // 152
    {427, 0, 0, 1, 0, 0},          // 153 D14
    {428, 0, 0, 15, 9, 9},         // 154
    {429, 0, 0, 128, 48, 49},      // 155
    {430, 0, 0, 15, 9, 9},         // 156
    {431, 0, 0, 128, 48, 48},      // 157
    {446, 0, 0, 1, 0, 0},          // 158 D15
    {447, 0, 0, 15, 9, 9},         // 159
    {448, 0, 0, 128, 48, 50},      // 160
    {449, 0, 0, 15, 9, 9},         // 161
    {450, 0, 0, 128, 48, 49},      // 162
    {465, 0, 0, 1, 0, 0},          // 163 D16
    {466, 0, 0, 15, 9, 9},         // 164
    {467, 0, 0, 128, 48, 51},      // 165
    {468, 0, 0, 15, 9, 9},         // 166
    {469, 0, 0, 128, 48, 50},      // 167
    {484, 0, 0, 15, 0, 0},         // 168 CONTROL
    {485, 1, 0, 1, 1, 1},          // 169
    {485, 2, 0, 1, 1, 1},          // 170
    {485, 4, 0, 1, 1, 1},          // 171
    {486, 0, 0, 15, 0, 0},         // 172
}};

// Builds the factory image in layers, and each later layer overwrites the earlier ones. First
// every byte is 01, then the four-character tags go in, then zeros at the unused track positions,
// then each used row's factory value.
GlobalImage makeDefaultGlobalImage()
{
    GlobalImage image;
    // 01 is what every reserved byte keeps: any byte not named by a tag, an unused position or a
    // used row stays 01.
    image.fill(0x01);
    // Copies exactly four characters; the literal's terminating zero is never written, so the byte
    // after each tag keeps its content.
    auto tag = [&image](int at, const char* text) { std::memcpy(image.data() + at, text, 4); };
    tag(0, "GLOB");
    tag(48, "GL A");
    tag(80, "GL B");
    tag(112, "GL C");
    tag(144, "GL D");
    // Sixteen section tags 19 bytes apart: s = 0 gives GLS0 at 176, s = 10 gives GLSA at 366, and
    // s = 15 gives GLSF at 461.
    for (int s = 0; s < 16; ++s)
    {
        const char text[5] = {'G', 'L', 'S', "0123456789ABCDEF"[s], 0};
        tag(176 + 19 * s, text);
    }
    tag(480, "GLCT");
    // The unused track positions.
    for (int at : {57, 60, 89, 92, 121, 124})
        image[(std::size_t) at] = 0;
    // Byte 485 carries the three one-bit rows. It is cleared first so the loop below ORs in only
    // the masks whose factory value is nonzero. All three factory values are 1, so the byte ends
    // as 1 | 2 | 4 = 7.
    image[485] = 0;
    for (const auto& row : table)
        if (row.used)
        {
            // A whole-byte row takes its factory value as it is. A masked row sets its bit only
            // for a nonzero factory value and leaves the byte's other bits alone.
            if (row.mask == 0)
                image[(std::size_t) row.imageByte] = row.factory;
            else if (row.factory != 0)
                image[(std::size_t) row.imageByte] |= row.mask;
        }
    return image;
}
} // namespace

const std::array<GlobalParameterRow, globalParameterCount>& globalParameterTable()
{
    return table;
}

// The table is consulted only to refuse an index. A valid index gives area + index, while 32
// (unused) and 173 (out of range) both give null.
GlobalTriple* getGlobalParameter(GlobalTriple* area, int index)
{
    if (area == nullptr || index < 0 || index >= globalParameterCount || !table[(std::size_t) index].used)
        return nullptr;
    return area + index;
}

// Uses the minimum and maximum stored in the triple, not the table's. For a triple holding 0 to
// 15, c = 200 gives 15 and c = 7 stays 7.
Byte clampToRange(const GlobalTriple& triple, Byte c)
{
    if (c < triple.minimum)
        return triple.minimum;
    if (c > triple.maximum)
        return triple.maximum;
    return c;
}

// Reads each used row's byte at its image position and stores it in the triple of the same index.
// The image must reach byte 486, the highest position in the table.
void globalImageToParameters(const Byte* image, GlobalTriple* area)
{
    for (int i = 0; i < globalParameterCount; ++i)
    {
        const auto& row = table[(std::size_t) i];
        if (!row.used)
            continue;
        // For example, byte 485 = 0b101 gives candidates 1, 0 and 4 for rows 169, 170 and 171, and
        // the 0 to 1 range turns the 4 into 1.
        Byte candidate = image[row.imageByte];
        if (row.mask != 0)
            candidate &= row.mask; // not shifted: clamping makes a set bit 1
        // Only value changes; the triple's minimum and maximum stay as they were.
        area[i].value = clampToRange(area[i], candidate);
    }
}

void parametersToGlobalImage(const GlobalTriple* area, Byte* image)
{
    // bits lives across the whole loop so that rows 169 to 171, consecutive and all at byte 485,
    // add up into one byte. Each of them rewrites the byte, and the write for row 171 leaves the
    // full sum.
    Byte bits = 0;
    for (int i = 0; i < globalParameterCount; ++i)
    {
        const auto& row = table[(std::size_t) i];
        if (!row.used)
            continue;
        if (row.mask == 0)
            image[row.imageByte] = area[i].value;
        else
        {
            // value(169) + 2 value(170) + 4 value(171): bits 3-7 end up clear.
            bits = (Byte) (bits + area[i].value * row.mask);
            // Values 1, 0, 1 give bits 1, then 1, then 5, so byte 485 ends as 5.
            image[row.imageByte] = bits;
        }
    }
}

const GlobalImage& defaultGlobalImage()
{
    // Built once, on the first call, as a function-local static, whose initialisation the language
    // makes thread-safe. Every later call returns the same image.
    static const GlobalImage image = makeDefaultGlobalImage();
    return image;
}
} // namespace data

namespace global
{
GlobalValueChangeAction::GlobalValueChangeAction(int i, int before, int after)
    : index(i), oldValue(before), newValue(after)
{
}

// Shared by perform and undo. It keeps the int's low byte, clamps it into the triple's current
// range and refreshes the rows; 300, for example, becomes 44 before clamping. For an unused or
// out-of-range index only the refresh happens.
void GlobalValueChangeAction::store(int value)
{
    if (auto* triple = data::getGlobalParameter(data::Container::getInstance()->globalParameters.data(), index))
        triple->value = data::clampToRange(*triple, (Byte) (value & 0xFF));
    // Without a host or main component the value is still stored; only the refresh is skipped.
    if (auto* host = ApplicationHost::getInstance(); host != nullptr && host->mainComponent != nullptr)
        host->mainComponent->refreshGlobalRows();
}

bool GlobalValueChangeAction::perform()
{
    store(newValue);
    // Returning true tells the undo manager the step succeeded, so it stays in the history.
    return true;
}

bool GlobalValueChangeAction::undo()
{
    store(oldValue);
    return true;
}

void changeGlobalValue(int index, int newValue)
{
    auto* triple = data::getGlobalParameter(data::Container::getInstance()->globalParameters.data(), index);
    // An index without a triple records 0 as the old value; undoing such a change then stores
    // nothing.
    const int oldValue = triple != nullptr ? triple->value : 0;
    // A new transaction first, so this change becomes an undo step of its own rather than joining
    // the previous edit.
    beginNewTransaction();
    // The undo manager takes ownership of the action and calls perform at once, which stores the
    // value and refreshes the rows.
    undoManager().perform(new GlobalValueChangeAction(index, oldValue, newValue));
}
} // namespace global
} // namespace tessary_editor::orlisk
