/*
 * Reads and writes settings-file chunks through the chunk header reader and writer: a data chunk
 * per image, a set chunk wrapping one data chunk per scene, and a global chunk padded with 0xFF.
 * Reads check the header's id and item size, read each image into a vector of their own and seek
 * to the end of the declared payload. Only then do they copy into the target, so a throw part-way
 * changes nothing.
 */
#include "framework/SettingsChunks.h"

#include "framework/ChunkHeaderReader.h"
#include "framework/ChunkHeaderWriter.h"
#include "framework/FileException.h"
#include "framework/GlobalData.h"
#include "framework/SceneData.h"
#include "framework/SceneSet.h"

#include <cstring>
#include <vector>

namespace
{
// An empty image writes no bytes and needs no data pointer. A non-empty image with no data, or a
// short write, throws a write error.
void writeImage(const Data& image, juce::OutputStream& stream)
{
    if (image.getSize() > 0 &&
        (image.getData() == nullptr || !stream.write(image.getData(), (size_t) image.getSize())))
        throw FileException(FileException::writeError);
}

// Moves the stream past the chunk's declared payload.
void skipPayload(juce::InputStream& stream, const ChunkHeaderReader& header)
{
    if (header.getPayloadSize() < 0)
        throw FileException(FileException::dataSizeError);
    // Seeks from the chunk's start, not from where reading stopped, so any payload after the image
    // is skipped. If the header were 12 bytes, a chunk at 100 with a 40-byte payload would end at
    // 152.
    const juce::int64 end =
        header.getChunkStart() + header.getHeaderSize() + (juce::int64) header.getPayloadSize();
    if (!stream.setPosition(end))
        throw FileException(FileException::unexpectedEoF);
}

// Reads one data chunk of an image of imageSize bytes into a buffer of its own.
std::vector<std::uint8_t> readChunkImage(juce::InputStream& stream, const juce::String& id, int imageSize)
{
    ChunkHeaderReader header(stream);
    header.read();
    if (!header.hasId(id))
        throw FileException(FileException::invalidHeader);
    // The file's item size must equal the target's image size exactly, so images of another size
    // are refused before any byte is read.
    if (header.getItemSize() != imageSize || imageSize <= 0)
        throw FileException(FileException::dataSizeError);

    std::vector<std::uint8_t> bytes((size_t) imageSize);
    if (stream.read(bytes.data(), imageSize) != imageSize)
        throw FileException(FileException::readError);
    skipPayload(stream, header);
    return bytes;
}

void copyInto(Data& image, const std::vector<std::uint8_t>& bytes)
{
    if (image.getData() == nullptr || (size_t) image.getSize() != bytes.size())
        throw FileException(FileException::internalError);
    std::memcpy(image.getData(), bytes.data(), bytes.size());
}
} // namespace

void writeDataChunk(const Data& image, juce::OutputStream& stream, const juce::String& dataId)
{
    ChunkHeaderWriter(stream).write(dataId, image.getSize(), 1, image.getSize());
    writeImage(image, stream);
}

void readDataChunk(Data& image, juce::InputStream& stream, const juce::String& dataId)
{
    copyInto(image, readChunkImage(stream, dataId, image.getSize()));
}

void writeSceneSetChunk(const SceneSet& sceneSet, juce::OutputStream& stream, const juce::String& dataId,
                        const juce::String& setId)
{
    const int count = sceneSet.getNumScenes();
    if (count <= 0)
        throw FileException(FileException::internalError);
    // Every scene is checked before the header is written, so a set with a missing scene throws
    // without writing a byte.
    for (int i = 0; i < count; ++i)
        if (sceneSet.getScene(i) == nullptr)
            throw FileException(FileException::internalError);

    // The set header declares every scene as if padded to 16 bytes, although
    // the scene chunks that follow are not padded.
    const int size = sceneSet.getScene(0)->getSize();
    // The padding is worked out from scene 0. A 40-byte scene pads by 8, so 3 scenes declare 3 ×
    // (48 + header size) bytes.
    const int pad = size % 16 != 0 ? 16 - size % 16 : 0;
    ChunkHeaderWriter(stream).write(setId, count * (size + pad + ChunkHeaderWriter::headerSize), count, size);
    for (int i = 0; i < count; ++i)
        writeDataChunk(*sceneSet.getScene(i), stream, dataId);
}

void readSceneSetChunk(SceneSet& sceneSet, juce::InputStream& stream, const juce::String& dataId,
                       const juce::String& setId)
{
    ChunkHeaderReader header(stream);
    header.read();
    if (!header.hasId(setId))
        throw FileException(FileException::invalidHeader);

    // Taken as unsigned, so a negative count reads every scene of the set.
    const auto count = std::min((juce::uint32) sceneSet.getNumScenes(), (juce::uint32) header.getItemCount());

    std::vector<std::vector<std::uint8_t>> scenes;
    for (juce::uint32 i = 0; i < count; ++i)
    {
        auto* scene = sceneSet.getScene((int) i);
        if (scene == nullptr)
            throw FileException(FileException::internalError);
        scenes.push_back(readChunkImage(stream, dataId, scene->getSize()));
    }
    // The set's own declared payload is then skipped, seeking from the set header's start.
    skipPayload(stream, header);

    // Every scene was read: only now does the set change. Scenes past the
    // file's count keep what they held.
    for (juce::uint32 i = 0; i < count; ++i)
        copyInto(*sceneSet.getScene((int) i), scenes[i]);
}

void writeGlobalDataChunk(const GlobalData& globalData, juce::OutputStream& stream,
                          const juce::String& globalId)
{
    const int size = globalData.getSize();
    ChunkHeaderWriter(stream).write(globalId, size, 1, size);
    writeImage(globalData, stream);
    // The padding is not counted in the header's payload size. A 100-byte image gets 12 bytes of
    // 0xFF, ending at 112.
    if (size % 16 != 0)
        if (!stream.writeRepeatedByte(0xFF, (size_t) (16 - size % 16)))
            throw FileException(FileException::writeError);
}

void readGlobalDataChunk(GlobalData& globalData, juce::InputStream& stream, const juce::String& globalId)
{
    copyInto(globalData, readChunkImage(stream, globalId, globalData.getSize()));
    // Reached only after copyInto succeeded, since it throws otherwise, so the global data is told
    // of a new image only when it has one.
    globalData.noteImageReplaced();
}
