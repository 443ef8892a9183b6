/*
 * Computes at compile time the scene image that a new or reset Cadrel scene starts from. The image
 * begins all zero with a blank name, and then each strip and transport button is set through
 * setBytes at offsets within its block.
 */
#include "models/cadrel/CadrelImages.h"

#include "models/controller/DefaultImageBuilder.h"

namespace
{
constexpr std::array<std::uint8_t, cadrel::sceneSize> makeCadrelScene()
{
    auto image = filledImage<cadrel::sceneSize>(0x00);
    setRange(image, 0, cadrel::sceneNameLength - 1, ' ');
    constexpr std::uint8_t sliderNumbers[cadrel::numStrips] = {2, 3, 4, 5, 6, 8, 9, 12, 13};
    for (std::size_t strip = 0; strip < cadrel::numStrips; ++strip)
    {
        // Strip k starts at byte 16 + 23 × k. For example, strip 8 starts at 200 and ends at 222,
        // below the transport channel byte at 224.
        const std::size_t base = cadrel::stripBase + cadrel::stripSize * strip;
        // Across the nine strips, knob CCs run 14 to 22, first-button CCs run 23 to 31 and
        // second-button CCs run 33 to 41.
        const auto k = (std::uint8_t) strip;
        setBytes(image, {{base, (std::uint8_t) cadrel::sceneChannel},
                         // slider, knob: enabled, CC number, 0 to 127
                         {base + 1, 1}, {base + 2, sliderNumbers[strip]}, {base + 3, 0}, {base + 4, 127},
                         {base + 5, 1}, {base + 6, (std::uint8_t) (14 + k)}, {base + 7, 0}, {base + 8, 127},
                         // two momentary buttons on CC, 0 off and 127 on
                         {base + 9, 1}, {base + 10, (std::uint8_t) (23 + k)}, {base + 12, 127},
                         {base + 16, 1}, {base + 17, (std::uint8_t) (33 + k)}, {base + 19, 127}});
    }
    image[cadrel::transportChannelByte] = (std::uint8_t) cadrel::sceneChannel;
    // REW, PLAY, FF, LOOP, STOP, REC
    constexpr std::uint8_t ccNumbers[cadrel::numTransportButtons] = {47, 45, 48, 49, 46, 44};
    constexpr std::uint8_t mmcCommands[cadrel::numTransportButtons] = {4, 2, 3, 1, 0, 5};
    for (std::size_t button = 0; button < cadrel::numTransportButtons; ++button)
    {
        // Button j starts at byte 225 + 5 × j, so the last button, j 5, spans bytes 250 to 254.
        const std::size_t base = cadrel::transportBase + cadrel::transportSize * button;
        setBytes(image, {{base, 1}, {base + 1, ccNumbers[button]}, {base + 2, mmcCommands[button]}, {base + 3, 127}});
    }
    return image;
}
} // namespace

namespace cadrel
{
extern constexpr std::array<std::uint8_t, sceneSize> defaultScene = makeCadrelScene();
} // namespace cadrel
