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

KeyboardFileAccessor::KeyboardFileAccessor(const KeyboardModelSpec& spec)
    : ChunkFileAccessor(rowOf(spec).sceneDataChunkId, rowOf(spec).sceneSetChunkId, {}, false)
{
}
