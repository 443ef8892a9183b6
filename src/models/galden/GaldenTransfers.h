#pragma once

#include "framework/ChunkFileAccessor.h"
#include "models/controller/ControllerSpecConnectionManager.h"

// The Galden's settings file is a scene set of its one scene; every read
// ends with the DAW-function fix-up of the scenes read.
class GaldenFileAccessor final : public ChunkFileAccessor
{
public:
    GaldenFileAccessor();

    void readSceneData(SceneData& scene, juce::InputStream& stream) override;
    void readSceneSet(SceneSet& sceneSet, juce::InputStream& stream) override;
};

// First-generation scene transfers inside the mode check; the scene to be
// written gets the DAW-function fix-up first. No global transfers.
class GaldenConnectionManager final : public ControllerSpecConnectionManager
{
public:
    GaldenConnectionManager();

    ConnectionCommandBase* createWriteSceneDataCommand(CZQBMidi* client, Data* sceneData,
                                                       int sceneIndex) override;
};
