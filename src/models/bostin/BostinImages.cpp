/*
 * Builds the default scene and global byte images at compile time, starting from all-zero arrays
 * and overwriting chosen bytes. The scene gets a name of spaces, the X-Y pad defaults and twelve
 * 16-byte pad blocks starting at byte 32.
 */
#include "models/bostin/BostinImages.h"

#include "models/controller/DefaultImageBuilder.h"

namespace
{
constexpr std::array<std::uint8_t, bostin::sceneSize> makeBostinScene()
{
    auto image = filledImage<bostin::sceneSize>(0x00);
    setRange(image, 0, bostin::sceneNameLength - 1, ' ');
    // X-Y pad: global channel, X on pitch bend, Y on CC 1, touch message off
    // on CC 16 with the values 0 and 127.
    setBytes(image, {{16, (std::uint8_t) bostin::globalChannel}, {17, 2}, {18, 0}, {19, 0}, {20, 1}, {21, 1}, {22, 0},
                     {23, 0}, {24, 16}, {25, 0}, {26, 127}});
    constexpr std::uint8_t firstNotes[bostin::numPads] = {39, 48, 45, 43, 51, 49, 36, 38, 40, 42, 44, 46};
    for (std::size_t pad = 0; pad < bostin::numPads; ++pad)
    {
        // Pad 0's block starts at byte 32 and pad 11's at 208, so the last block ends at byte 223,
        // inside the 240-byte scene.
        const std::size_t base = 32 + 16 * pad;
        setBytes(image, {{base, (std::uint8_t) bostin::globalChannel}, {base + 1, 2}, {base + 2, firstNotes[pad]}});
        // Numbers 2 to 8 (offsets 3 to 9) hold numberOff, so a default pad sends only its first
        // note.
        setRange(image, base + 3, base + 9, (std::uint8_t) bostin::numberOff);
        setBytes(image, {{base + 12, 127}, {base + 13, 1}});
    }
    return image;
}

constexpr std::array<std::uint8_t, bostin::globalSize> makeBostinGlobal()
{
    auto image = filledImage<bostin::globalSize>(0x00);
    // Byte 1 holds the velocity curve and byte 2 the constant velocity; byte 0, the channel, stays
    // 0.
    setBytes(image, {{1, 1}, {2, 127}});
    return image;
}
} // namespace

namespace bostin
{
extern constexpr std::array<std::uint8_t, sceneSize> defaultScene = makeBostinScene();
extern constexpr std::array<std::uint8_t, globalSize> defaultGlobal = makeBostinGlobal();
} // namespace bostin
