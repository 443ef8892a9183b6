#include "models/fasko/FaskoModelSpec.h"

#include "models/controller/DefaultImageBuilder.h"

namespace
{
constexpr std::array<std::uint8_t, fasko::sceneSize> makeFaskoScene()
{
    auto image = filledImage<fasko::sceneSize>(0x00);
    for (std::size_t pad = 0; pad < fasko::numPads; ++pad)
    {
        // Upper row 37, 39, ... 51; lower row 36, 38, ... 50.
        const bool upper = pad < fasko::padsPerRow;
        const auto first = (std::uint8_t) (upper ? 37 + 2 * pad : 36 + 2 * (pad - fasko::padsPerRow));
        const std::size_t base = fasko::padBytes * pad;
        // Note pad, gate arpeggio on, momentary, touch-scale arpeggio off.
        setBytes(image, {{base, 0x48}, {base + 1, first}, {base + 5, (std::uint8_t) fasko::globalChannel}});
        setRange(image, base + 2, base + 4, (std::uint8_t) fasko::numberNone);
    }
    return image;
}

// clang-format off
constexpr std::array<std::uint8_t, fasko::globalSize> faskoGlobal = {
    0, 1, 100, 4, 176, 0, 0,
    1, 1, 0, 255, 1, 2, 0, 16, 1, 16, 0, 127, 255, 255,
    100, 1, 2, 0, 16, 255, 2, 255, 255,
    12, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11,
    255, 255, 255, 255,
};

constexpr int number = ParameterRow::kindNumber;
constexpr int list = ParameterRow::kindChoice;

// The pad's first byte packs the assign type, both gate-arpeggio switches
// and the behaviour; the others are whole bytes. Relative to the pad's block.
//                               id byte sh mask min max off kind    list
constexpr ParameterRow padRows[] = {
    {0, 0, 5,   7, 0,   3, 0, number, "AssignType"}, // assign type
    {1, 0, 3,   3, 0,   1, 0, number, "Enable"},     // gate arpeggio
    {2, 0, 1,   3, 0,   1, 0, list,   "Behavior"},   // pad behaviour
    {3, 0, 0,   1, 0,   1, 0, number, "Enable"},     // touch-scale gate arpeggio
    {4, 1, 0, 255, 0, 127, 0, number, "Value"},      // number 1
    {5, 2, 0, 255, 0, 128, 0, number, "Value"},      // number 2, 128 none
    {6, 3, 0, 255, 0, 128, 0, number, "Value"},      // number 3
    {7, 4, 0, 255, 0, 128, 0, number, "Value"},      // number 4
    {8, 5, 0, 255, 0,  16, 0, list,   "MidiCh"},     // channel, 16 the global one
};

//  base stride elements rows
constexpr ParameterGroup sceneGroupTable[] = {
    {0, 0,                          1, {}},      // 0 None
    {0, fasko::padBytes, fasko::numPads, padRows}, // 1 Trigger Pad
    {0, 0,                          1, {}},
    {0, 0,                          1, {}},
    {0, 0,                          1, {}},
    {0, 0,                          1, {}},
};

constexpr ParameterRow commonRows[] = {
    byteRow(0, 0, 0, 15, number, "MidiCh"),
    byteRow(1, 1, 0, 3, list, "VelocityCurve"),
    byteRow(2, 2, 1, 127, number, "Value"),
    byteRow(3, 3, 0, 127, number, "BPM"),
    // The Common tab stores the low byte of tempo x 10 whole and offers
    // three clocks, so the rows report what it stores.
    byteRow(4, 4, 0, 255, number, "BPM"),
    byteRow(5, 5, 0, 2, number, "MidiClock"),
};
constexpr ParameterRow xyPadRows[] = {
    byteRow(7, 7, 0, 2, list, "AssignType"),    byteRow(8, 8, 0, 127, number, "Value"),
    byteRow(9, 9, 0, 1, list, "Polarity"),      byteRow(10, 11, 0, 2, list, "AssignType"),
    byteRow(11, 12, 0, 127, number, "Value"),   byteRow(12, 13, 0, 1, list, "Polarity"),
    byteRow(13, 14, 0, 16, list, "MidiCh"),     byteRow(14, 15, 0, 1, list, "AssignType"),
    byteRow(15, 16, 0, 127, number, "Value"),   byteRow(16, 17, 0, 127, number, "Value"),
    byteRow(17, 18, 0, 127, number, "Value"),
};
constexpr ParameterRow touchScaleRows[] = {
    byteRow(18, 21, 0, 127, list, "Value"),     byteRow(19, 22, 0, 1, number, "AssignType"),
    byteRow(20, 23, 0, 127, list, "Value"),     byteRow(21, 24, 0, 1, list, "Polarity"),
    byteRow(22, 25, 0, 16, list, "MidiCh"),     byteRow(23, 27, 0, 10, list, "Speed"),
};
constexpr ParameterRow userScaleRows[] = {
    byteRow(24, 30, 0, 12, number, ""),         byteRow(25, 31, 0, 127, number, ""),
    byteRow(26, 32, 0, 127, number, "Value"),   byteRow(27, 33, 0, 127, number, "Value"),
    byteRow(28, 34, 0, 127, number, "Value"),   byteRow(29, 35, 0, 127, number, "Value"),
    byteRow(30, 36, 0, 127, number, "Value"),   byteRow(31, 37, 0, 127, number, "Value"),
    byteRow(32, 38, 0, 127, number, "Value"),   byteRow(33, 39, 0, 127, number, "Value"),
    byteRow(34, 40, 0, 127, number, "Value"),   byteRow(35, 41, 0, 127, number, "Value"),
    byteRow(36, 42, 0, 127, number, "Value"),
};

constexpr ParameterGroup globalGroupTable[] = {
    {0, 0, 1, {}},             // 0
    {0, 0, 1, {}},             // 1
    {0, 0, 1, commonRows},     // 2 Common
    {0, 0, 1, xyPadRows},      // 3 X-Y Pad
    {0, 0, 1, touchScaleRows}, // 4 Touch Scale
    {0, 0, 1, userScaleRows},  // 5 User Scale
};
// clang-format on
} // namespace

namespace fasko
{
extern constexpr std::array<std::uint8_t, sceneSize> defaultScene = makeFaskoScene();
extern constexpr std::array<std::uint8_t, globalSize> defaultGlobal = faskoGlobal;

std::span<const ParameterGroup> sceneGroups()
{
    return sceneGroupTable;
}

std::span<const ParameterGroup> globalGroups()
{
    return globalGroupTable;
}

const ControllerModelSpec spec{
    modelIndex,
    sceneSize,
    defaultScene.data(),
    "FaskoParameterStrings",
    ControllerSubIdSource::fixed,
    0,
    0,
    sceneGroupTable,
    {},
    {},
    // Inside the mode check; a scene write leaves the device on the written scene.
    {ControllerProtocol::Generation::first, true, true},
    defaultGlobal.data(),
};
} // namespace fasko
