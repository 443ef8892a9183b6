/*
 * Builds the Kavrin file, connection and SysEx classes from the model index and its row of the
 * model table. The file accessor takes its three chunk ids from that row, and both dumps go
 * through a generator made for the row's family id.
 */
#include "models/kavrin/KavrinTransfers.h"

#include "midi/ModelTable.h"
#include "midi/StandardTessary2GSysExGenerator.h"
#include "models/kavrin/KavrinModelSpec.h"

namespace
{
const ModelTableRow& kavrinRow()
{
    const auto* row = ModelTable::findRow(kavrin::modelIndex);
    jassert(row != nullptr);
    return *row;
}

// A new generator is made for each dump, so no generator state carries over from one call to the
// next.
StandardTessary2GSysExGenerator dumpGenerator()
{
    return StandardTessary2GSysExGenerator((int) kavrinRow().familyId);
}
} // namespace

KavrinFileAccessor::KavrinFileAccessor()
    : ChunkFileAccessor(kavrinRow().sceneDataChunkId, kavrinRow().sceneSetChunkId, kavrinRow().globalDataChunkId,
                        true)
{
}

KavrinConnectionManager::KavrinConnectionManager()
    : ControllerConnectionManager(kavrin::modelIndex, {ControllerProtocol::Generation::second, true, false})
{
}

juce::MemoryBlock KavrinSysExGenerator::createSceneDataDump(Data* sceneData, int channel)
{
    return dumpGenerator().createSceneDataDump(sceneData, channel);
}

juce::MemoryBlock KavrinSysExGenerator::createGlobalDataDump(Data* globalData, int channel)
{
    return dumpGenerator().createGlobalDataDump(globalData, channel);
}
