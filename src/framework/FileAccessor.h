#pragma once

#include <juce_core/juce_core.h>

class GlobalData;
class SceneData;
class SceneSet;

// Reads and writes a model's settings files. Every failure throws
// FileException; a failed read leaves the object it was given unchanged.
class FileAccessor
{
public:
    virtual ~FileAccessor() = default;

    virtual void readSceneData(SceneData& scene, juce::InputStream& stream) = 0;
    virtual void writeSceneData(const SceneData& scene, juce::OutputStream& stream) = 0;
    virtual void readSceneSet(SceneSet& sceneSet, juce::InputStream& stream) = 0;
    virtual void writeSceneSet(const SceneSet& sceneSet, juce::OutputStream& stream) = 0;
    virtual void readGlobalData(GlobalData& globalData, juce::InputStream& stream) = 0;
    virtual void writeGlobalData(const GlobalData& globalData, juce::OutputStream& stream) = 0;
};
