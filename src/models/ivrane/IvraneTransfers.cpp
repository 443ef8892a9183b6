/*
 * Builds the Ivrane's file accessor, connection manager and SysEx dumps. Each one reads its ids
 * from the model-table row for ivrane::modelIndex.
 */
#include "models/ivrane/IvraneTransfers.h"

#include "midi/ModelTable.h"
#include "midi/StandardTessarySysExGenerator.h"
#include "models/ivrane/IvraneModelSpec.h"

namespace
{
// Looks the row up on every call. The row must exist, and the assertion checks this only in debug
// builds.
const ModelTableRow& ivraneRow()
{
    const auto* row = ModelTable::findRow(ivrane::modelIndex);
    jassert(row != nullptr);
    return *row;
}

// First generation with the mode check on; every other protocol field keeps its default.
ControllerProtocol ivraneProtocol()
{
    ControllerProtocol protocol;
    protocol.generation = ControllerProtocol::Generation::first;
    protocol.modeCheck = true;
    return protocol;
}

// A new generator each call, with the row's family id and sub id 0.
StandardTessarySysExGenerator dumpGenerator()
{
    return StandardTessarySysExGenerator((int) ivraneRow().familyId, 0);
}
} // namespace

// Scene-data, scene-set and global-data chunk ids from the row, plus the true flag.
IvraneFileAccessor::IvraneFileAccessor()
    : ChunkFileAccessor(ivraneRow().sceneDataChunkId, ivraneRow().sceneSetChunkId, ivraneRow().globalDataChunkId,
                        true)
{
}

IvraneConnectionManager::IvraneConnectionManager() : ControllerConnectionManager(ivrane::modelIndex, ivraneProtocol())
{
}

// Both dumps go through a freshly made generator, so they share family id and sub id.
juce::MemoryBlock IvraneSysExGenerator::createSceneDataDump(Data* sceneData, int channel)
{
    return dumpGenerator().createSceneDataDump(sceneData, channel);
}

juce::MemoryBlock IvraneSysExGenerator::createGlobalDataDump(Data* globalData, int channel)
{
    return dumpGenerator().createGlobalDataDump(globalData, channel);
}
