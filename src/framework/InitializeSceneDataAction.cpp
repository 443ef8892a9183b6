/*
 * Undoable reset of a whole scene. perform copies the scene into the backup made at construction,
 * records the modified flag, initialises the scene and marks it modified; undo copies the backup
 * back and restores the flag.
 */
#include "framework/InitializeSceneDataAction.h"

#include "framework/DataCenter.h"
#include "framework/SceneActionTarget.h"
#include "framework/SceneBackup.h"
#include "framework/SceneData.h"

InitializeSceneDataAction::InitializeSceneDataAction(DeviceEnvironment* document, int scene)
    : environment(document), sceneIndex(scene), backup(createSceneBackup(environment))
{
}

InitializeSceneDataAction::~InitializeSceneDataAction() = default;

bool InitializeSceneDataAction::perform()
{
    SceneActionTarget target;
    if (!target.find(environment, sceneIndex, false) || backup == nullptr)
        return false;
    savedModified = target.dataCenter->isSceneModified();
    // A failed copy returns before initialise, so the scene keeps its data.
    if (!backup->copyFrom(*target.scene))
        return false;
    target.scene->initialise();
    target.dataCenter->setSceneModified(true);
    return true;
}

bool InitializeSceneDataAction::undo()
{
    SceneActionTarget target;
    if (!target.find(environment, sceneIndex, false) || backup == nullptr || !target.scene->copyFrom(*backup))
        return false;
    target.dataCenter->setSceneModified(savedModified);
    return true;
}

int InitializeSceneDataAction::getSizeInUnits()
{
    // The undo history counts the backup's size, or 0 when no backup was made.
    return backup != nullptr ? backup->getSize() : 0;
}
