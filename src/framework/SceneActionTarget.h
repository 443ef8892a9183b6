#pragma once

class DataCenter;
class DeviceEnvironment;
class SceneData;
class SceneDataAccessor;

// What an undoable scene action works on, found afresh in the action's
// environment each time it runs, so no action keeps a pointer into the data.
struct SceneActionTarget
{
    DeviceEnvironment* environment = nullptr;
    SceneDataAccessor* accessor = nullptr;
    DataCenter* dataCenter = nullptr;
    SceneData* scene = nullptr;

    // Fills what it finds: the environment, its scene accessor, its data
    // center and the scene at sceneIndex. True only when everything asked for
    // was found (the accessor only when needsAccessor).
    bool find(DeviceEnvironment* document, int sceneIndex, bool needsAccessor);
};
