/*
 * Builds the default scene and global images at compile time and exposes them along with the
 * Pelvoy's ControllerModelSpec. Each image starts with a fixed header copied byte for byte,
 * followed by repeated records filled in loops: knobs and buttons in the scene, chord set names
 * and chords in the global image. The static_asserts tie header lengths, record counts and strides
 * to the image sizes, so a layout that leaves a gap or overruns fails to compile.
 */
#include "models/pelvoy/PelvoyModelSpec.h"

namespace pelvoy
{
namespace
{
constexpr std::array<std::uint8_t, sceneSize> makeDefaultScene()
{
    std::array<std::uint8_t, sceneSize> image{};
    constexpr std::uint8_t head[] = {
        // name: nine blanks and a zero
        0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x00,
        // knob user page CCs
        0x14, 0x15, 0x16, 0x17, 0x18, 0x19, 0x1A, 0x1B,
        // arp user page, mod mappings: unassigned
        0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
        // property exchange, program number display
        0x00, 0x01,
        // arpeggiator
        0x00, 0x00, 0x00, 0x01, 0x07, 0x00, 0x00, 0x02, 0x40, 0x0C, 0x00, 0x64, 0x00, 0xC8, 0x00, 0x64,
        // chord, keyboard, wheel, encoder
        0x00, 0x00, 0x00, 0x10, 0x03, 0x0C, 0x10, 0x00, 0x7F, 0x10, 0x01, 0x2B, 0x10, 0x01, 0x2C};
    // The header must end exactly where the first knob record starts.
    static_assert(sizeof(head) == knobBase);
    for (int i = 0; i < knobBase; ++i)
        image[(std::size_t) i] = head[i];
    // 128 knob records of 3 bytes fill offsets 62 to 445, ending at buttonBase.
    for (int k = 0; k < knobCount; ++k)
    {
        const int at = knobBase + knobStride * k;
        image[(std::size_t) at] = 0x10;
        image[(std::size_t) at + 1] = 0x00;
        image[(std::size_t) at + 2] = 0x7F;
    }
    constexpr std::uint8_t buttonNumbers[buttonCount] = {41, 42, 45, 46, 47, 48, 49, 58, 59};
    for (int b = 0; b < buttonCount; ++b)
    {
        // Button records differ only in their fourth byte, taken from buttonNumbers.
        const std::uint8_t button[buttonStride] = {0x10, 0x01, 0x01, buttonNumbers[b], 0x00, 0x7F};
        for (int p = 0; p < buttonStride; ++p)
            image[(std::size_t)(buttonBase + buttonStride * b + p)] = button[p];
    }
    return image;
}

constexpr std::array<std::uint8_t, globalSize> makeDefaultGlobal()
{
    std::array<std::uint8_t, globalSize> image{};
    constexpr std::uint8_t head[] = {0x00, 0x00, 0xFF, 0x0A, 0x02, 0x0A, 0x00, 0x7F, 0x00, 0x00,
                                     0x07, 0x0A, 0x01, 0x01, 0x07, 0x0A, 0x04, 0x04, 0x03};
    static_assert(sizeof(head) == chordSetNameBase);
    for (int i = 0; i < chordSetNameBase; ++i)
        image[(std::size_t) i] = head[i];
    for (int s = 0; s < chordSetCount; ++s)
    {
        const int at = chordSetNameBase + chordSetNameBytes * s;
        // Set s is named User plus its number in two digits: s = 0 gives User01 and s = 31 gives
        // User32, six bytes filling the field with no terminator.
        const std::uint8_t name[chordSetNameBytes] = {
            'U', 's', 'e', 'r', (std::uint8_t)('0' + (s + 1) / 10), (std::uint8_t)('0' + (s + 1) % 10)};
        for (int c = 0; c < chordSetNameBytes; ++c)
            image[(std::size_t)(at + c)] = name[c];
    }
    for (int e = 0; e < chordCount; ++e)
    {
        // Element e is key e % 12 of set e / 12. Its first byte is 3, the next three are 48, 52
        // and 55 raised by the key (key 2 gives 50, 54, 57), and the other five are 0xFF.
        const int at = chordBase + chordStride * e;
        const int key = e % chordsPerSet;
        image[(std::size_t) at] = 3;
        image[(std::size_t) at + 1] = (std::uint8_t)(48 + key);
        image[(std::size_t) at + 2] = (std::uint8_t)(52 + key);
        image[(std::size_t) at + 3] = (std::uint8_t)(55 + key);
        for (int n = 4; n <= 8; ++n)
            image[(std::size_t)(at + n)] = 0xFF;
    }
    return image;
}

constexpr auto sceneImage = makeDefaultScene();
constexpr auto globalImage = makeDefaultGlobal();
// The last chord's ninth byte is the image's last: 211 + 9 × 383 + 8 = 3666.
static_assert(chordBase + chordStride * (chordCount - 1) + 8 == globalSize - 1);
static_assert(buttonBase + buttonStride * buttonCount == sceneSize);
} // namespace

// Both accessors return namespace-scope arrays that live for the whole program.
const std::array<std::uint8_t, sceneSize>& defaultScene()
{
    return sceneImage;
}

const std::array<std::uint8_t, globalSize>& defaultGlobal()
{
    return globalImage;
}

const ControllerModelSpec spec{
    modelIndex,
    sceneSize,
    sceneImage.data(),
    "PelvoyParameterStrings",
    ControllerSubIdSource::fixed,
    0,
    0,
    sceneGroups(),
    {},
    {},
    // Second-generation frames with the member byte, every command inside the mode check.
    {ControllerProtocol::Generation::second, true, false, true},
    globalImage.data(),
};
} // namespace pelvoy
