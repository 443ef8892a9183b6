/*
 * Undoable whole-scene replacement. The constructor copies the source into a scene of the model's
 * size and allocates a backup. Perform saves the current scene and flag, then copies the new scene
 * in. Undo copies the backup back.
 */
#include "framework/SetSceneDataAction.h"

#include "framework/DataCenter.h"
#include "framework/SceneActionTarget.h"
#include "framework/SceneBackup.h"
#include "framework/SceneData.h"

SetSceneDataAction::SetSceneDataAction(DeviceEnvironment* document, int scene, const SceneData* source)
    : environment(document), sceneIndex(scene), newScene(createSceneBackup(environment)), backup(createSceneBackup(environment))
{
    // A scene that could not take the source's bytes would write the default
    // image instead of the data the user asked for.
    if (newScene != nullptr && (source == nullptr || !newScene->copyFrom(*source)))
        newScene.reset();
}

SetSceneDataAction::~SetSceneDataAction() = default;

bool SetSceneDataAction::perform()
{
    SceneActionTarget target;
    // A null newScene means the constructor rejected the source, so the action refuses to perform.
    if (!target.find(environment, sceneIndex, false) || newScene == nullptr || backup == nullptr)
        return false;
    savedModified = target.dataCenter->isSceneModified();
    // If either copy fails, the modified flag is left as it was.
    if (!backup->copyFrom(*target.scene) || !target.scene->copyFrom(*newScene))
        return false;
    target.dataCenter->setSceneModified(true);
    return true;
}

bool SetSceneDataAction::undo()
{
    SceneActionTarget target;
    if (!target.find(environment, sceneIndex, false) || backup == nullptr || !target.scene->copyFrom(*backup))
        return false;
    target.dataCenter->setSceneModified(savedModified);
    return true;
}

int SetSceneDataAction::getSizeInUnits()
{
    return (newScene != nullptr ? newScene->getSize() : 0) + (backup != nullptr ? backup->getSize() : 0);
}
