#pragma once

#include <juce_core/juce_core.h>

class DeviceEnvironment;
class SceneSet;
class SceneData;
class GlobalData;

// Opens and saves the settings files of the current controller model.
class FileManager
{
public:
    FileManager();
    virtual ~FileManager();

    bool openFile(const juce::String& path, bool askDiscard);
    bool saveSceneSet(DeviceEnvironment* environment);
    bool saveSceneSetAs(DeviceEnvironment* environment);
    bool writeSceneSetFile(DeviceEnvironment* environment, SceneSet* sceneSet, const juce::String& path);
    bool readSceneDataFile(DeviceEnvironment* environment, SceneData* sceneData, const juce::String& path);
    void openGlobalDataFile(DeviceEnvironment* environment);
    bool readGlobalDataFile(DeviceEnvironment* environment, GlobalData* globalData, const juce::String& path);
    bool saveGlobalDataFile(DeviceEnvironment* environment);

private:
    JUCE_DECLARE_NON_COPYABLE(FileManager)
};
