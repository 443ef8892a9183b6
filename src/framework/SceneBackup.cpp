#include "framework/SceneBackup.h"

#include "framework/CurrentDeviceEnvironment.h"
#include "framework/DataCenter.h"
#include "framework/DeviceEnvironment.h"
#include "framework/SceneData.h"

std::unique_ptr<SceneData> createSceneBackup()
{
    auto* environment = getCurrentDeviceEnvironment();
    auto* dataCenter = environment != nullptr ? environment->getDataCenter() : nullptr;
    return std::unique_ptr<SceneData>(dataCenter != nullptr ? dataCenter->createSceneData() : nullptr);
}
