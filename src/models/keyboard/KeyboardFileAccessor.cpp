#include "models/keyboard/KeyboardFileAccessor.h"

#include "midi/ModelTable.h"

namespace
{
const ModelTableRow& rowOf(const KeyboardModelSpec& spec)
{
    const auto* row = ModelTable::findRow(spec.modelIndex);
    jassert(row != nullptr);
    return *row;
}
} // namespace

// A model has single-scene and global files only where its row names their
// extensions; the one-scene models keep their scene chunk inside set files.
KeyboardFileAccessor::KeyboardFileAccessor(const KeyboardModelSpec& spec)
    : ChunkFileAccessor(rowOf(spec).sceneDataChunkId, rowOf(spec).sceneSetChunkId,
                        rowOf(spec).hasGlobalData ? rowOf(spec).globalDataChunkId : "",
                        *rowOf(spec).sceneDataExtension != '\0')
{
}
