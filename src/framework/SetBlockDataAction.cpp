/*
 * Undoable write of a parameter block into one scene. Perform copies the scene's bytes into a
 * backup made at construction, then writes the block through the scene accessor. Undo copies the
 * backup back and restores the scene-modified flag that was seen before perform.
 */
#include "framework/SetBlockDataAction.h"

#include "framework/DataCenter.h"
#include "framework/SceneActionTarget.h"
#include "framework/SceneBackup.h"
#include "framework/SceneData.h"
#include "framework/SceneDataAccessor.h"

SetBlockDataAction::SetBlockDataAction(DeviceEnvironment* document, int scene, const ParameterBlockData& newBlock,
                                       const ParameterInformation& target)
    : environment(document), sceneIndex(scene), block(newBlock), control(target), backup(createSceneBackup(environment))
{
}

SetBlockDataAction::~SetBlockDataAction() = default;

bool SetBlockDataAction::perform()
{
    SceneActionTarget target;
    // A null backup means construction could not make one, so the action fails rather than write
    // what it could not undo.
    if (!target.find(environment, sceneIndex, true) || backup == nullptr)
        return false;
    savedModified = target.dataCenter->isSceneModified();
    if (!backup->copyFrom(*target.scene))
        return false;
    target.accessor->setBlock(target.scene, &control, block);
    target.dataCenter->setSceneModified(true);
    return true;
}

bool SetBlockDataAction::undo()
{
    SceneActionTarget target;
    if (!target.find(environment, sceneIndex, false) || backup == nullptr || !target.scene->copyFrom(*backup))
        return false;
    target.dataCenter->setSceneModified(savedModified);
    return true;
}

int SetBlockDataAction::getSizeInUnits()
{
    return backup != nullptr ? backup->getSize() : 0;
}
