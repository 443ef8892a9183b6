#pragma once

#include <optional>

class DeviceEnvironment;

// The device environment the host currently holds, or null when there is no
// host or no environment yet. Objects that act on the document look it up
// each time they run instead of keeping a pointer.
DeviceEnvironment* getCurrentDeviceEnvironment();

// The model index of the current environment's device; nullopt without one.
std::optional<int> getCurrentModelIndex();
