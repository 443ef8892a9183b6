#pragma once

#include <cstdint>
#include <vector>

class DataCenter;
class DeviceEnvironment;
class SceneData;
class SceneSet;

// Puts received data into the document. Every apply function runs on the
// message thread (the transfer thread hands it over and waits), so the
// document and the undo manager are never touched from two threads.
class ReceivedDataApplier
{
public:
    static DataCenter* getDataCenter(const DeviceEnvironment* environment);

    // False only when the model table says the environment's model has fewer
    // than two scenes; such devices need no scene change.
    static bool hasSeveralScenes(const DeviceEnvironment* environment);

    // One undo transaction "ReceiveSceneData" replacing scene sceneIndex.
    // Does nothing without host, undo manager, environment or data center.
    static void applyScene(int sceneIndex, const SceneData& scene);

    // One undo transaction holding one action per scene, renamed after each
    // to "ReceiveSceneSet " and the scene number.
    static void applySceneSet(const SceneSet& sceneSet);

    // Copies the bytes into the environment's global data when the sizes
    // match and sets the global-modified flag; global data has no undo.
    static void applyGlobalData(DeviceEnvironment* environment, const std::vector<std::uint8_t>& bytes);
};
