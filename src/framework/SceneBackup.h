#pragma once

#include <memory>

class DeviceEnvironment;
class SceneData;

// A scene made by the environment's data center, for actions that keep a
// copy of a scene; empty without environment or data center.
std::unique_ptr<SceneData> createSceneBackup(const DeviceEnvironment* environment);
