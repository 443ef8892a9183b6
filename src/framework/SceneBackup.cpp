/*
 * Asks the environment's data center for a new scene and hands it to the caller in a unique_ptr,
 * which owns it.
 */
#include "framework/SceneBackup.h"

#include "framework/DataCenter.h"
#include "framework/DeviceEnvironment.h"
#include "framework/SceneData.h"

std::unique_ptr<SceneData> createSceneBackup(const DeviceEnvironment* environment)
{
    auto* dataCenter = environment != nullptr ? environment->getDataCenter() : nullptr;
    return std::unique_ptr<SceneData>(dataCenter != nullptr ? dataCenter->createSceneData() : nullptr);
}
