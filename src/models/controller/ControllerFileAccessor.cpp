#include "models/controller/ControllerFileAccessor.h"

#include "midi/ModelTable.h"

namespace
{
const ModelTableRow& rowOf(const ControllerModelSpec& spec)
{
    const auto* row = ModelTable::findRow(spec.modelIndex);
    jassert(row != nullptr);
    return *row;
}
} // namespace

// A model has single-scene and global files only where its row names their
// extensions; the one-scene models keep their scene chunk inside set files.
ControllerFileAccessor::ControllerFileAccessor(const ControllerModelSpec& spec)
    : ChunkFileAccessor(rowOf(spec).sceneDataChunkId, rowOf(spec).sceneSetChunkId,
                        rowOf(spec).hasGlobalData ? rowOf(spec).globalDataChunkId : "",
                        *rowOf(spec).sceneDataExtension != '\0')
{
}
