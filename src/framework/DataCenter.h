#pragma once

#include <juce_core/juce_core.h>

#include <memory>

class GlobalData;
class SceneData;
class SceneSet;

// The document of the device being edited: its scenes, global data, the
// current scene and what has changed since the last save or load.
class DataCenter
{
public:
    DataCenter();
    virtual ~DataCenter();

    // A new scene holding the model's default image; the caller owns it.
    virtual SceneData* createSceneData() const = 0;
    // A new set of the model's scenes, all holding the default image.
    virtual SceneSet* createSceneSet() const = 0;

    // The scene at currentScene, or nullptr when the data center or its set
    // is missing, the index is outside the set or the item is not a scene.
    static SceneData* getCurrentSceneData(const DataCenter* dataCenter);
    SceneData* getCurrentSceneData() const { return getCurrentSceneData(this); }

    // The scene at index, with the same checks.
    SceneData* getSceneData(int index) const;

    int getCurrentScene() const { return currentScene; }
    void setCurrentScene(int index) { currentScene = index; }
    bool isSceneModified() const { return sceneModified; }
    void setSceneModified(bool modified) { sceneModified = modified; }
    bool isGlobalModified() const { return globalModified; }
    void setGlobalModified(bool modified) { globalModified = modified; }
    const juce::String& getFilePath() const { return filePath; }
    void setFilePath(const juce::String& path) { filePath = path; }

    SceneSet* getSceneSet() const { return sceneSet.get(); }
    GlobalData* getGlobalData() const { return globalData.get(); }
    // Take ownership, replacing (and deleting) what was there.
    void setSceneSet(SceneSet* newSet);
    void setGlobalData(GlobalData* newData);

private:
    int currentScene = 0;
    bool sceneModified = false;
    bool globalModified = false;
    juce::String filePath;
    std::unique_ptr<SceneSet> sceneSet;
    std::unique_ptr<GlobalData> globalData;

    JUCE_DECLARE_NON_COPYABLE(DataCenter)
};
