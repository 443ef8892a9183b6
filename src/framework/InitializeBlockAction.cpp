/*
 * Undoable reset of one control's parameters in a scene. perform copies the whole scene into the
 * backup made at construction, then has the scene's accessor initialise the control's block; undo
 * copies the backup back.
 */
#include "framework/InitializeBlockAction.h"

#include "framework/DataCenter.h"
#include "framework/SceneActionTarget.h"
#include "framework/SceneBackup.h"
#include "framework/SceneData.h"
#include "framework/SceneDataAccessor.h"

InitializeBlockAction::InitializeBlockAction(DeviceEnvironment* document, int scene, const ParameterInformation& target)
    : environment(document), sceneIndex(scene), control(target), backup(createSceneBackup(environment))
{
}

InitializeBlockAction::~InitializeBlockAction() = default;

bool InitializeBlockAction::perform()
{
    SceneActionTarget target;
    if (!target.find(environment, sceneIndex, true) || backup == nullptr)
        return false;
    // Read before the scene is marked modified, so undo can put the flag back as it was.
    savedModified = target.dataCenter->isSceneModified();
    // The copy comes before the reset; if it fails, the scene is left untouched.
    if (!backup->copyFrom(*target.scene))
        return false;
    target.accessor->initialiseBlock(target.scene, &control);
    target.dataCenter->setSceneModified(true);
    return true;
}

bool InitializeBlockAction::undo()
{
    SceneActionTarget target;
    if (!target.find(environment, sceneIndex, false) || backup == nullptr || !target.scene->copyFrom(*backup))
        return false;
    target.dataCenter->setSceneModified(savedModified);
    return true;
}

int InitializeBlockAction::getSizeInUnits()
{
    return backup != nullptr ? backup->getSize() : 0;
}
