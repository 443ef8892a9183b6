/*
 * Forwards reading and writing of scene data, scene sets and global data to the chunk functions,
 * using the model's chunk ids. A file kind whose id is empty is refused with a FileException:
 * reads throw invalidHeader and writes throw internalError. Single scene files also need
 * sceneDataFiles to be true. Scene sets need both the set id and the data id, because both are
 * passed to the scene set chunk functions.
 */
#include "framework/ChunkFileAccessor.h"

#include "framework/FileException.h"
#include "framework/GlobalData.h"
#include "framework/SceneData.h"
#include "framework/SceneSet.h"
#include "framework/SettingsChunks.h"

ChunkFileAccessor::ChunkFileAccessor(const juce::String& data, const juce::String& set,
                                     const juce::String& global, bool singleSceneFiles)
    : dataId(data), setId(set), globalId(global), sceneDataFiles(singleSceneFiles)
{
}

void ChunkFileAccessor::readSceneData(SceneData& scene, juce::InputStream& stream)
{
    // With sceneDataFiles false, the data id is still used by readSceneSet and writeSceneSet, but
    // a scene file on its own is refused.
    if (!sceneDataFiles || dataId.isEmpty())
        throw FileException(FileException::invalidHeader);
    readDataChunk(scene, stream, dataId);
}

void ChunkFileAccessor::writeSceneData(const SceneData& scene, juce::OutputStream& stream)
{
    if (!sceneDataFiles || dataId.isEmpty())
        throw FileException(FileException::internalError);
    writeDataChunk(scene, stream, dataId);
}

void ChunkFileAccessor::readSceneSet(SceneSet& sceneSet, juce::InputStream& stream)
{
    // Both ids must be present, because the set chunk functions receive the data id along with the
    // set id.
    if (setId.isEmpty() || dataId.isEmpty())
        throw FileException(FileException::invalidHeader);
    readSceneSetChunk(sceneSet, stream, dataId, setId);
}

void ChunkFileAccessor::writeSceneSet(const SceneSet& sceneSet, juce::OutputStream& stream)
{
    if (setId.isEmpty() || dataId.isEmpty())
        throw FileException(FileException::internalError);
    writeSceneSetChunk(sceneSet, stream, dataId, setId);
}

void ChunkFileAccessor::readGlobalData(GlobalData& globalData, juce::InputStream& stream)
{
    if (globalId.isEmpty())
        throw FileException(FileException::invalidHeader);
    readGlobalDataChunk(globalData, stream, globalId);
}

void ChunkFileAccessor::writeGlobalData(const GlobalData& globalData, juce::OutputStream& stream)
{
    if (globalId.isEmpty())
        throw FileException(FileException::internalError);
    writeGlobalDataChunk(globalData, stream, globalId);
}
