/*
 * Stores the scene name and the wireless device name as fixed-size text fields inside a scene
 * image or a global data image. Both accessors go through two shared helpers that check that the
 * field fits and use SceneNameBytes. The helpers write the text into one byte less than the field
 * and set the last byte to a blank. A stored scene name therefore takes at most 11 bytes and a
 * device name at most 25.
 */
#include "models/controller/SecondGenerationAccessors.h"

#include "framework/GlobalData.h"
#include "framework/SceneData.h"
#include "framework/SceneNameBytes.h"

namespace
{
// A name field of an image: empty when the image is missing or too short.
juce::String readName(const Data* data, int offset, int size)
{
    // The image must cover the whole field; a 20-byte global image gives an empty device name,
    // since offset 8 plus size 26 needs 34 bytes.
    if (data == nullptr || data->getSize() < offset + size)
        return {};
    return SceneNameBytes::read(data->getData() + offset, size);
}

void writeName(Data* data, int offset, int size, const juce::String& name)
{
    // A missing or too short image is left untouched.
    if (data == nullptr || data->getSize() < offset + size)
        return;
    // One byte of the field stays free, so a stored name always ends in a blank.
    auto* bytes = data->getData() + offset;
    // The trailing blank is written only when write reports success.
    if (SceneNameBytes::write(bytes, size - 1, name))
        bytes[size - 1] = ' ';
}
} // namespace

SecondGenerationSceneDataAccessor::SecondGenerationSceneDataAccessor(int model,
                                                                     SceneParameterTable* parameterTable,
                                                                     StringTable* stringTable,
                                                                     SceneData* defaults,
                                                                     ValueTextWithoutData textWithoutScene)
    : SceneDataAccessor(model, parameterTable, stringTable, defaults, textWithoutScene)
{
}

juce::String SecondGenerationSceneDataAccessor::getSceneName(const SceneData* scene) const
{
    // The scene name occupies bytes 0 to 11.
    return readName(scene, sceneNameOffset, sceneNameSize);
}

void SecondGenerationSceneDataAccessor::setSceneName(SceneData* scene, const juce::String& name)
{
    writeName(scene, sceneNameOffset, sceneNameSize, name);
}

DeviceNameGlobalDataAccessor::DeviceNameGlobalDataAccessor(int model, SceneParameterTable* parameterTable,
                                                           StringTable* stringTable, GlobalData* reference,
                                                           ValueTextWithoutData textWithoutData)
    : GlobalParameterDataAccessor(model, parameterTable, stringTable, reference, textWithoutData)
{
}

juce::String DeviceNameGlobalDataAccessor::getDeviceName(const GlobalData* data) const
{
    return readName(data, deviceNameOffset, deviceNameSize);
}

void DeviceNameGlobalDataAccessor::setDeviceName(GlobalData* data, const juce::String& name)
{
    // The device name field spans bytes 8 to 33, so the global data needs at least 34 bytes.
    writeName(data, deviceNameOffset, deviceNameSize, name);
}
