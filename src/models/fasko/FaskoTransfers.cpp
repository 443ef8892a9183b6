/*
 * Binds the Fasko's file, connection and SysEx-export classes to its row in the model table. The
 * file accessor takes its three chunk ids from that row. Both dump methods hand their data to a
 * standard generator built from the row's family id.
 */
#include "models/fasko/FaskoTransfers.h"

#include "midi/ModelTable.h"
#include "midi/StandardTessarySysExGenerator.h"
#include "models/fasko/FaskoModelSpec.h"

namespace
{
const ModelTableRow& faskoRow()
{
    // The row is looked up again on each call and must exist for the Fasko's model index.
    const auto* row = ModelTable::findRow(fasko::modelIndex);
    jassert(row != nullptr);
    return *row;
}

// A new generator is built for each dump. Sub id 0 is passed beside the family id.
StandardTessarySysExGenerator faskoDumps()
{
    return StandardTessarySysExGenerator((int) faskoRow().familyId, 0);
}
} // namespace

FaskoFileAccessor::FaskoFileAccessor()
    : ChunkFileAccessor(faskoRow().sceneDataChunkId, faskoRow().sceneSetChunkId, faskoRow().globalDataChunkId, true)
{
}

FaskoConnectionManager::FaskoConnectionManager()
    : ControllerConnectionManager(fasko::modelIndex, {ControllerProtocol::Generation::first, true, true})
{
}

juce::MemoryBlock FaskoSysExGenerator::createSceneDataDump(Data* sceneData, int channel)
{
    return faskoDumps().createSceneDataDump(sceneData, channel);
}

juce::MemoryBlock FaskoSysExGenerator::createGlobalDataDump(Data* globalData, int channel)
{
    return faskoDumps().createGlobalDataDump(globalData, channel);
}
