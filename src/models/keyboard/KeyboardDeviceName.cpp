/*
 * Reads, encodes and writes the device name as one byte per parameter of element 0 in the given
 * group, starting at firstParameter.
 */
#include "models/keyboard/KeyboardDeviceName.h"

#include "framework/CurrentDeviceEnvironment.h"
#include "framework/DataCenter.h"
#include "framework/DeviceEnvironment.h"
#include "framework/SceneDataAccessor.h"
#include "framework/SetParameterAction.h"

juce::String KeyboardDeviceName::read(const SceneDataAccessor& accessor, const SceneData* scene, int group)
{
    juce::String name;
    for (int i = 0; i < maxCharacters; ++i)
    {
        // Only the low byte of each value counts; for example, codes 72, 105 and 0 read as "Hi".
        const int code = accessor.getValue(scene, group, 0, firstParameter + i) & 0xFF;
        if (code == 0)
            break;
        name += juce::String::charToString((juce::juce_wchar) code);
    }
    return name;
}

std::optional<KeyboardDeviceName::Bytes> KeyboardDeviceName::encode(const juce::String& text)
{
    Bytes bytes{};
    const auto utf8 = text.toUTF8();
    // sizeInBytes counts the terminating 0, hence the minus one. A longer text is copied up to 26
    // bytes, and the last byte is then forced to 0, which leaves 25.
    const auto length = std::min<size_t>(utf8.sizeInBytes() - 1, (size_t) numBytes);
    std::memcpy(bytes.data(), utf8.getAddress(), length);
    bytes[numBytes - 1] = 0;

    // Only bytes before the first 0 are checked. Any multi-byte UTF-8 character in the kept part
    // has a byte at or above 0x80, which rejects the whole text.
    for (const auto byte : bytes)
    {
        if (byte == 0)
            break;
        if (byte >= 0x80)
            return std::nullopt;
    }
    return bytes;
}

std::vector<std::unique_ptr<juce::UndoableAction>>
KeyboardDeviceName::actionsForCurrentScene(int group, const Bytes& bytes)
{
    std::vector<std::unique_ptr<juce::UndoableAction>> actions;
    auto* environment = getCurrentDeviceEnvironment();
    auto* dataCenter = environment != nullptr ? environment->getDataCenter() : nullptr;
    if (dataCenter == nullptr || dataCenter->getCurrentSceneData() == nullptr)
        return actions;

    const int scene = dataCenter->getCurrentScene();
    // All 26 bytes are written, padding included, so a shorter name clears the rest of a longer
    // old one.
    for (int i = 0; i < numBytes; ++i)
        actions.push_back(std::make_unique<SetParameterAction>(environment, scene, group, 0,
                                                               firstParameter + i, bytes[(size_t) i]));
    return actions;
}
