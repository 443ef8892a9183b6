/*
 * Reads and writes the scene name kept in the first sceneNameSize bytes of a scene image.
 */
#include "models/controller/ControllerNamedSceneDataAccessor.h"

#include "framework/SceneData.h"
#include "framework/SceneNameBytes.h"

juce::String ControllerNamedSceneDataAccessor::getSceneName(const SceneData* scene) const
{
    if (scene == nullptr)
        return {};
    // A scene shorter than the field is read only as far as it goes; a 5-byte scene gives a name
    // from 5 bytes.
    return SceneNameBytes::read(scene->getData(), juce::jmin(sceneNameSize, scene->getSize()));
}

void ControllerNamedSceneDataAccessor::setSceneName(SceneData* scene, const juce::String& name)
{
    // A scene shorter than the field is left untouched rather than partly written.
    if (scene != nullptr && scene->getSize() >= sceneNameSize)
        SceneNameBytes::write(scene->getData(), sceneNameSize, name);
}
