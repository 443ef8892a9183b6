#pragma once

#include <juce_core/juce_core.h>

#include <functional>

class DeviceEnvironment;
class SceneSet;
class SceneData;
class GlobalData;
class DataCenter;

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

    // Back to a new document: defaults in every scene and the global data,
    // no file, nothing modified, no undo history; message 1.
    static void resetDocument(DeviceEnvironment* environment);

    // The chosen file with the expected extension (compared ignoring case);
    // another extension is replaced, a missing one appended.
    static juce::File withExpectedExtension(const juce::File& chosen, const juce::String& extension);

    // Writes through a temporary file renamed over target only when the body
    // succeeded, so a failed save leaves the old file. Failures are shown.
    static bool writeFile(const juce::File& target, const std::function<void(juce::OutputStream&)>& body);

private:
    static void finishOpen(DataCenter* dataCenter, const juce::String& path);

    JUCE_DECLARE_NON_COPYABLE(FileManager)
};
