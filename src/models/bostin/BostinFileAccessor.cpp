/*
 * Builds the Bostin's file accessor from the scene, set and global chunk ids in the model table's
 * Bostin row.
 */
#include "models/bostin/BostinFileAccessor.h"

#include "midi/ModelTable.h"
#include "models/bostin/BostinImages.h"

namespace
{
const ModelTableRow& bostinRow()
{
    const auto* row = ModelTable::findRow(bostin::modelIndex);
    // Checked only in debug builds.
    jassert(row != nullptr);
    return *row;
}
} // namespace

BostinFileAccessor::BostinFileAccessor()
    : ChunkFileAccessor(bostinRow().sceneDataChunkId, bostinRow().sceneSetChunkId, bostinRow().globalDataChunkId,
                        true)
{
}
