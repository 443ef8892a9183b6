/*
 * Builds the Cadrel's SysEx exports by passing scene dumps to the standard generator, with the
 * family id taken from the model table.
 */
#include "models/cadrel/CadrelSysExGenerator.h"

#include "midi/ModelTable.h"
#include "midi/StandardTessarySysExGenerator.h"
#include "models/cadrel/CadrelImages.h"

juce::MemoryBlock CadrelSysExGenerator::createSceneDataDump(Data* sceneData, int channel)
{
    const auto* row = ModelTable::findRow(cadrel::modelIndex);
    // A model with no table row is dumped with family id 0.
    return StandardTessarySysExGenerator(row != nullptr ? (int) row->familyId : 0, 0)
        .createSceneDataDump(sceneData, channel);
}

juce::MemoryBlock CadrelSysExGenerator::createGlobalDataDump(Data*, int)
{
    // The empty block stands for the missing global dump.
    return {};
}
