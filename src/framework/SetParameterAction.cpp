/*
 * Undoable single-parameter write. Perform saves the scene-modified flag and a byte copy of the
 * scene, then sets the value. Undo copies the scene back and reports whether it could.
 */
#include "framework/SetParameterAction.h"

#include "framework/DataCenter.h"
#include "framework/SceneActionTarget.h"
#include "framework/SceneBackup.h"
#include "framework/SceneData.h"
#include "framework/SceneDataAccessor.h"

SetParameterAction::SetParameterAction(DeviceEnvironment* document, int scene, int controlGroup, int controlElement, int parameter,
                                       int newValue)
    : environment(document), sceneIndex(scene), group(controlGroup), element(controlElement), parameterId(parameter), value(newValue)
{
}

SetParameterAction::~SetParameterAction() = default;

bool SetParameterAction::perform()
{
    SceneActionTarget target;
    if (!target.find(environment, sceneIndex, true))
        return false;
    savedModified = target.dataCenter->isSceneModified();
    // The backup is allocated once and reused, so a redo after an undo refreshes it with the scene
    // as it is at that moment.
    if (backup == nullptr)
        backup = createSceneBackup(environment);
    // Without a backup the value is still written; it just cannot be undone.
    if (backup != nullptr && !backup->copyFrom(*target.scene))
        backup.reset();
    target.accessor->setValue(target.scene, group, element, parameterId, value);
    target.dataCenter->setSceneModified(true);
    return true;
}

bool SetParameterAction::undo()
{
    SceneActionTarget target;
    const bool found = target.find(environment, sceneIndex, true);
    bool restored = false;
    if (found && backup != nullptr)
        restored = target.scene->copyFrom(*backup);
    if (target.dataCenter != nullptr && target.accessor != nullptr)
        target.dataCenter->setSceneModified(savedModified);
    return restored;
}

int SetParameterAction::getSizeInUnits()
{
    // The added 16 keeps the size above zero even without a backup; a 512-byte scene counts as
    // 528.
    return (backup != nullptr ? backup->getSize() : 0) + 16;
}
