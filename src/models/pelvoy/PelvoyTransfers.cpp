/*
 * Sets up the Pelvoy's connection and SysEx export. The connection manager is built with the model
 * index and a second-generation protocol with mode check and member byte. Each dump is produced by
 * a fresh standard generator made from the model table's family id.
 */
#include "models/pelvoy/PelvoyTransfers.h"

#include "midi/ModelTable.h"
#include "midi/StandardTessary2GSysExGenerator.h"
#include "models/pelvoy/PelvoyImages.h"

namespace
{
// The family id of the model table.
int pelvoyModelId()
{
    const auto* row = ModelTable::findRow(pelvoy::modelIndex);
    // A model index missing from the table gives id 0.
    return row != nullptr ? (int) row->familyId : 0;
}

ControllerProtocol pelvoyProtocol()
{
    ControllerProtocol protocol;
    protocol.generation = ControllerProtocol::Generation::second;
    protocol.modeCheck = true;
    protocol.memberByte = true;
    return protocol;
}

StandardTessary2GSysExGenerator dumpBuilder()
{
    return StandardTessary2GSysExGenerator(pelvoyModelId(), true, 0);
}
} // namespace

PelvoyConnectionManager::PelvoyConnectionManager()
    : ControllerConnectionManager(pelvoy::modelIndex, pelvoyProtocol())
{
}

juce::MemoryBlock PelvoySysExGenerator::createSceneDataDump(Data* sceneData, int channel)
{
    return dumpBuilder().createSceneDataDump(sceneData, channel);
}

juce::MemoryBlock PelvoySysExGenerator::createGlobalDataDump(Data* globalData, int channel)
{
    return dumpBuilder().createGlobalDataDump(globalData, channel);
}
