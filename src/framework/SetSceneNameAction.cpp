#include "framework/SetSceneNameAction.h"

#include "framework/DataCenter.h"
#include "framework/SceneActionTarget.h"
#include "framework/SceneDataAccessor.h"

SetSceneNameAction::SetSceneNameAction(DeviceEnvironment* document, int scene, const juce::String& name) : environment(document), sceneIndex(scene), newName(name)
{
}

bool SetSceneNameAction::perform()
{
    SceneActionTarget target;
    if (!target.find(environment, sceneIndex, true))
        return false;
    savedModified = target.dataCenter->isSceneModified();
    oldName = target.accessor->getSceneName(target.scene);
    target.accessor->setSceneName(target.scene, newName);
    target.dataCenter->setSceneModified(true);
    return true;
}

bool SetSceneNameAction::undo()
{
    SceneActionTarget target;
    if (!target.find(environment, sceneIndex, true))
        return false;
    target.accessor->setSceneName(target.scene, oldName);
    target.dataCenter->setSceneModified(savedModified);
    return true;
}

int SetSceneNameAction::getSizeInUnits()
{
    return (int) (newName.getNumBytesAsUTF8() + oldName.getNumBytesAsUTF8());
}
