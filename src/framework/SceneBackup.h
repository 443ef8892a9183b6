#pragma once

#include <memory>

class SceneData;

// A scene made by the current environment's data center, for actions that
// keep a copy of a scene; empty when there is no host, environment or data
// center.
std::unique_ptr<SceneData> createSceneBackup();
