#pragma once

#include "framework/FileAccessor.h"

// A file accessor over the chunk functions with a model's chunk ids. An empty
// id means the model lacks that file kind. A model's accessor names its ids:
//
//     class AmbrelFileAccessor : public ChunkFileAccessor
//     {
//     public:
//         AmbrelFileAccessor() : ChunkFileAccessor("AMBRScnD", "AMBRScnS", "", false) {}
//     };
class ChunkFileAccessor : public FileAccessor
{
public:
    // sceneDataFiles: whether single scenes are files of their own; the
    // one-scene models use their data id only inside scene-set files.
    ChunkFileAccessor(const juce::String& dataId, const juce::String& setId, const juce::String& globalId,
                      bool sceneDataFiles);

    // A kind the model lacks is refused with a FileException rather than
    // reporting success for a file that was not read or written.
    void readSceneData(SceneData& scene, juce::InputStream& stream) override;
    void writeSceneData(const SceneData& scene, juce::OutputStream& stream) override;
    void readSceneSet(SceneSet& sceneSet, juce::InputStream& stream) override;
    void writeSceneSet(const SceneSet& sceneSet, juce::OutputStream& stream) override;
    void readGlobalData(GlobalData& globalData, juce::InputStream& stream) override;
    void writeGlobalData(const GlobalData& globalData, juce::OutputStream& stream) override;

    const juce::String& getDataId() const { return dataId; }
    const juce::String& getSetId() const { return setId; }
    const juce::String& getGlobalId() const { return globalId; }
    bool hasSceneDataFiles() const { return sceneDataFiles; }

private:
    juce::String dataId, setId, globalId;
    bool sceneDataFiles;
};
