#include "framework/CurrentDeviceEnvironment.h"

DeviceEnvironment* getCurrentDeviceEnvironment()
{
    return nullptr;
}

std::optional<int> getCurrentModelIndex()
{
    return std::nullopt;
}
