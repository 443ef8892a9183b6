/*
 * Looks up, step by step, what a scene action needs in its environment.
 */
#include "framework/SceneActionTarget.h"

#include "framework/DataCenter.h"
#include "framework/DeviceEnvironment.h"

bool SceneActionTarget::find(DeviceEnvironment* document, int sceneIndex, bool needsAccessor)
{
    *this = {};
    environment = document;
    if (environment == nullptr)
        return false;
    accessor = environment->getSceneDataAccessor();
    if (needsAccessor && accessor == nullptr)
        return false;
    dataCenter = environment->getDataCenter();
    if (dataCenter == nullptr)
        return false;
    scene = dataCenter->getSceneData(sceneIndex);
    return scene != nullptr;
}
