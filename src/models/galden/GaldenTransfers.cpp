#include "models/galden/GaldenTransfers.h"

#include "framework/SceneSet.h"
#include "midi/ModelTable.h"
#include "models/galden/GaldenModelSpec.h"
#include "models/galden/GaldenSceneDataAccessor.h"

namespace
{
const ModelTableRow& galdenRow()
{
    const auto* row = ModelTable::findRow(galden::modelIndex);
    jassert(row != nullptr);
    return *row;
}
} // namespace

// The scene chunk is read and written on its own as well, though the model
// offers no scene-data file kind: its only file is the set.
GaldenFileAccessor::GaldenFileAccessor()
    : ChunkFileAccessor(galdenRow().sceneDataChunkId, galdenRow().sceneSetChunkId, "", true)
{
}

void GaldenFileAccessor::readSceneData(SceneData& scene, juce::InputStream& stream)
{
    ChunkFileAccessor::readSceneData(scene, stream);
    GaldenSceneDataAccessor::fixDawFunctionMirror(scene);
}

void GaldenFileAccessor::readSceneSet(SceneSet& sceneSet, juce::InputStream& stream)
{
    ChunkFileAccessor::readSceneSet(sceneSet, stream);
    for (int index = 0; index < sceneSet.getNumScenes(); ++index)
        if (auto* scene = sceneSet.getScene(index))
            GaldenSceneDataAccessor::fixDawFunctionMirror(*scene);
}

GaldenConnectionManager::GaldenConnectionManager() : ControllerSpecConnectionManager(galden::spec) {}

ConnectionCommandBase* GaldenConnectionManager::createWriteSceneDataCommand(CZQBMidi* client, Data* sceneData,
                                                                            int sceneIndex)
{
    // The set write of this one-scene model comes through here too.
    if (auto* scene = dynamic_cast<SceneData*>(sceneData))
        GaldenSceneDataAccessor::fixDawFunctionMirror(*scene);
    return ControllerSpecConnectionManager::createWriteSceneDataCommand(client, sceneData, sceneIndex);
}
