#pragma once

#include <juce_core/juce_core.h>

class Data;
class GlobalData;
class SceneSet;

// The chunk functions of the settings files. Every failure throws
// FileException with its key. A failed read leaves the objects it was given
// exactly as they were: images are read into buffers of their own and copied
// over only when the whole chunk (for a set, every scene) was read.

// One scene chunk: header, then the image unpadded.
void writeDataChunk(const Data& image, juce::OutputStream& stream, const juce::String& dataId);
void readDataChunk(Data& image, juce::InputStream& stream, const juce::String& dataId);

// A set header followed by one scene chunk per scene, scene 0 first.
void writeSceneSetChunk(const SceneSet& sceneSet, juce::OutputStream& stream, const juce::String& dataId,
                        const juce::String& setId);
void readSceneSetChunk(SceneSet& sceneSet, juce::InputStream& stream, const juce::String& dataId,
                       const juce::String& setId);

// One global chunk: header, the image, then 0xFF up to a multiple of 16 bytes.
void writeGlobalDataChunk(const GlobalData& globalData, juce::OutputStream& stream,
                          const juce::String& globalId);
void readGlobalDataChunk(GlobalData& globalData, juce::InputStream& stream, const juce::String& globalId);
