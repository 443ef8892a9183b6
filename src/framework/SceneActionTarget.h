#pragma once

class DataCenter;
class DeviceEnvironment;
class SceneData;
class SceneDataAccessor;

// What an undoable scene action works on, found afresh through the host each
// time the action runs, so no action keeps a pointer into the document.
struct SceneActionTarget
{
    DeviceEnvironment* environment = nullptr;
    SceneDataAccessor* accessor = nullptr;
    DataCenter* dataCenter = nullptr;
    SceneData* scene = nullptr;

    // Fills what it finds: the current environment, its scene accessor, its
    // data center and the scene at sceneIndex. True only when everything
    // asked for was found (the accessor only when needsAccessor).
    bool find(int sceneIndex, bool needsAccessor);
};
