#include "framework/CurrentDeviceEnvironment.h"

#include "app/Host.h"
#include "framework/DeviceEnvironment.h"

DeviceEnvironment* getCurrentDeviceEnvironment()
{
    auto* host = Host::getInstance();
    return host != nullptr ? host->getDeviceEnvironment() : nullptr;
}

std::optional<int> getCurrentModelIndex()
{
    if (auto* environment = getCurrentDeviceEnvironment())
        return environment->getModelIndex();
    return std::nullopt;
}
