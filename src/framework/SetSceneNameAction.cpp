/*
 * Undoable scene rename. Perform keeps the old name and a raw copy of the scene's bytes, writes
 * the new name through the accessor, and marks the scene modified only when some byte changed.
 * Undo copies the saved bytes back.
 */
#include "framework/SetSceneNameAction.h"

#include "framework/DataCenter.h"
#include "framework/SceneActionTarget.h"
#include "framework/SceneData.h"
#include "framework/SceneDataAccessor.h"

#include <cstring>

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
    // replaceAll resizes the block to the scene's size, so each perform replaces the previous
    // image.
    oldImage.replaceAll(target.scene->getData(), (size_t) target.scene->getSize());
    target.accessor->setSceneName(target.scene, newName);
    // A name stored as it was (or refused) changes nothing to mark.
    if (!oldImage.matches(target.scene->getData(), (size_t) target.scene->getSize()))
        target.dataCenter->setSceneModified(true);
    return true;
}

bool SetSceneNameAction::undo()
{
    SceneActionTarget target;
    if (!target.find(environment, sceneIndex, true))
        return false;
    // A scene whose size changed since perform cannot take the saved image, so undo fails and
    // leaves the scene alone.
    if (oldImage.getSize() != (size_t) target.scene->getSize())
        return false;
    std::memcpy(target.scene->getData(), oldImage.getData(), oldImage.getSize());
    target.dataCenter->setSceneModified(savedModified);
    return true;
}

int SetSceneNameAction::getSizeInUnits()
{
    return (int) (newName.getNumBytesAsUTF8() + oldName.getNumBytesAsUTF8());
}
