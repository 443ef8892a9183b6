/*
 * Builds the Cadrel's file accessor from the model-table row for its model index, passing on that
 * row's scene, scene-set and global-data chunk ids.
 */
#include "models/cadrel/CadrelFileAccessor.h"

#include "midi/ModelTable.h"
#include "models/cadrel/CadrelImages.h"

namespace
{
const ModelTableRow& cadrelRow()
{
    const auto* row = ModelTable::findRow(cadrel::modelIndex);
    jassert(row != nullptr);
    return *row;
}
} // namespace

CadrelFileAccessor::CadrelFileAccessor()
    : ChunkFileAccessor(cadrelRow().sceneDataChunkId, cadrelRow().sceneSetChunkId, cadrelRow().globalDataChunkId,
                        true)
{
}
