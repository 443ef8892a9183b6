/*
 * Builds the Galden's default scene image at compile time. It starts from a zeroed 339-byte array
 * and writes the strip channel, slider, knob and button defaults, then the transport channel and
 * buttons, then the DAW mirror bytes. Every byte not written stays 0.
 */
#include "models/galden/GaldenImages.h"

#include "models/controller/DefaultImageBuilder.h"

namespace
{
constexpr std::array<std::uint8_t, galden::sceneSize> makeGaldenScene()
{
    using namespace galden;
    auto image = filledImage<sceneSize>(0x00);
    for (std::size_t k = 0; k < numStrips; ++k)
    {
        // Strip k starts at 3 + 31k. The last strip, strip 7, ends at byte 250, just before the
        // transport channel at 251.
        const std::size_t strip = stripBase + stripSize * k;
        // Channel, slider (enable, CC, lower, upper), knob (enable, CC, left, right).
        setBytes(image, {{strip, (std::uint8_t) groupChannelGlobal}, {strip + 1, 1}, {strip + 3, (std::uint8_t) k},
                         {strip + 5, 127}, {strip + 7, 1}, {strip + 9, (std::uint8_t) (16 + k)}, {strip + 11, 127}});
        // Solo, Mute and Rec: control change, momentary, off 0, on 127.
        for (std::size_t button = 0; button < 3; ++button)
        {
            // Example: strip 2's Mute button (button 1) starts at 3 + 62 + 13 + 6 = 84 and gets
            // number 32 + 16 + 2 = 50.
            const std::size_t at = strip + 13 + 6 * button;
            setBytes(image, {{at, (std::uint8_t) assignControlChange},
                             {at + 2, (std::uint8_t) (32 + 16 * button + k)},
                             {at + 4, 127}});
        }
    }
    image[transportChannelByte] = (std::uint8_t) groupChannelGlobal;
    constexpr std::uint8_t transportNumbers[numTransportButtons] = {58, 59, 46, 60, 61, 62, 43, 44, 42, 41, 45};
    for (std::size_t j = 0; j < numTransportButtons; ++j)
    {
        // Button j starts at 252 + 6j. The eleventh ends at byte 317, so the mirror bytes begin at
        // 318.
        const std::size_t at = transportBase + transportSize * j;
        setBytes(image, {{at, (std::uint8_t) assignControlChange}, {at + 2, transportNumbers[j]}, {at + 4, 127}});
    }
    // Every DAW function starts at Default.
    setRange(image, dawMirrorBase, dawMirrorBase + 4, dawFunctionCodes[0]);
    return image;
}
} // namespace

namespace galden
{
extern constexpr std::array<std::uint8_t, sceneSize> defaultScene = makeGaldenScene();
} // namespace galden
