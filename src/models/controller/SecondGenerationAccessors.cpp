#include "models/controller/SecondGenerationAccessors.h"

#include "framework/GlobalData.h"
#include "framework/SceneData.h"
#include "framework/SceneNameBytes.h"

SecondGenerationSceneDataAccessor::SecondGenerationSceneDataAccessor(int model,
                                                                     SceneParameterTable* parameterTable,
                                                                     StringTable* stringTable,
                                                                     SceneData* defaults)
    : SceneDataAccessor(model, parameterTable, stringTable, defaults)
{
}

juce::String SecondGenerationSceneDataAccessor::getSceneName(const SceneData* scene) const
{
    if (scene == nullptr || scene->getSize() < sceneNameOffset + sceneNameSize)
        return {};
    return SceneNameBytes::read(scene->getData() + sceneNameOffset, sceneNameSize);
}

void SecondGenerationSceneDataAccessor::setSceneName(SceneData* scene, const juce::String& name)
{
    if (scene == nullptr || scene->getSize() < sceneNameOffset + sceneNameSize)
        return;
    // One byte of the field stays free, so a stored name always ends in a blank.
    auto* bytes = scene->getData() + sceneNameOffset;
    if (SceneNameBytes::write(bytes, sceneNameSize - 1, name))
        bytes[sceneNameSize - 1] = ' ';
}

DeviceNameGlobalDataAccessor::DeviceNameGlobalDataAccessor(int model, SceneParameterTable* parameterTable,
                                                           StringTable* stringTable, GlobalData* reference)
    : GlobalParameterDataAccessor(model, parameterTable, stringTable, reference)
{
}

juce::String DeviceNameGlobalDataAccessor::getDeviceName(const GlobalData* data) const
{
    if (data == nullptr || data->getSize() < deviceNameOffset + deviceNameSize)
        return {};
    return SceneNameBytes::read(data->getData() + deviceNameOffset, deviceNameSize);
}

void DeviceNameGlobalDataAccessor::setDeviceName(GlobalData* data, const juce::String& name)
{
    if (data == nullptr || data->getSize() < deviceNameOffset + deviceNameSize)
        return;
    // One byte of the field stays free, so a stored name always ends in a blank.
    auto* bytes = data->getData() + deviceNameOffset;
    if (SceneNameBytes::write(bytes, deviceNameSize - 1, name))
        bytes[deviceNameSize - 1] = ' ';
}
