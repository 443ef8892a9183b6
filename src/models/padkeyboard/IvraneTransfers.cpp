/*
 * Builds the Ivrane's file accessor, connection managers and SysEx dump generators from its model
 * table row. The family classes take any model index, and the Ivrane classes fix it to
 * ivrane::modelIndex. Each dump call builds a fresh standard generator from the row's family id
 * and passes the data straight to it.
 */
#include "models/padkeyboard/IvraneTransfers.h"

#include "midi/ModelTable.h"
#include "midi/StandardTessarySysExGenerator.h"
#include "models/padkeyboard/IvraneModelSpec.h"

namespace
{
// Looks up the model's row in the model table; jassert flags an unknown index in debug builds.
const ModelTableRow& rowOf(int modelIndex)
{
    const auto* row = ModelTable::findRow(modelIndex);
    jassert(row != nullptr);
    return *row;
}

ControllerProtocol ivraneProtocol()
{
    // First generation with the mode check on; the other protocol fields keep their default
    // values.
    ControllerProtocol protocol;
    protocol.generation = ControllerProtocol::Generation::first;
    protocol.modeCheck = true;
    return protocol;
}
} // namespace

IvraneFileAccessor::IvraneFileAccessor()
    : ChunkFileAccessor(rowOf(ivrane::modelIndex).sceneDataChunkId, rowOf(ivrane::modelIndex).sceneSetChunkId,
                        rowOf(ivrane::modelIndex).globalDataChunkId, true)
{
}

IvraneFamilyConnectionManager::IvraneFamilyConnectionManager(int modelIndex)
    : ControllerConnectionManager(modelIndex, ivraneProtocol())
{
}

IvraneConnectionManager::IvraneConnectionManager() : IvraneFamilyConnectionManager(ivrane::modelIndex) {}

IvraneFamilySysExGenerator::IvraneFamilySysExGenerator(int model) : modelIndex(model) {}

juce::MemoryBlock IvraneFamilySysExGenerator::createSceneDataDump(Data* sceneData, int channel)
{
    return StandardTessarySysExGenerator((int) rowOf(modelIndex).familyId, 0).createSceneDataDump(sceneData, channel);
}

juce::MemoryBlock IvraneFamilySysExGenerator::createGlobalDataDump(Data* globalData, int channel)
{
    return StandardTessarySysExGenerator((int) rowOf(modelIndex).familyId, 0)
        .createGlobalDataDump(globalData, channel);
}

IvraneSysExGenerator::IvraneSysExGenerator() : IvraneFamilySysExGenerator(ivrane::modelIndex) {}
