/*
 * Builds the export's scene dump by giving the model table's family id and the current sub id to
 * the standard generator. The spec is held by reference, so it must outlive the generator.
 */
#include "models/keyboard/KeyboardSysExGenerator.h"

#include "midi/ModelTable.h"
#include "midi/StandardTessarySysExGenerator.h"
#include "models/keyboard/KeyboardSubId.h"

KeyboardSysExGenerator::KeyboardSysExGenerator(const KeyboardModelSpec& modelSpec) : spec(modelSpec) {}

juce::MemoryBlock KeyboardSysExGenerator::createSceneDataDump(Data* sceneData, int channel)
{
    const auto* row = ModelTable::findRow(spec.modelIndex);
    const auto subId = KeyboardSubId::current(spec);
    // A missing model row or sub id gives an empty block instead of a dump.
    if (row == nullptr || !subId.has_value())
        return {};
    return StandardTessarySysExGenerator((int) row->familyId, *subId).createSceneDataDump(sceneData, channel);
}

juce::MemoryBlock KeyboardSysExGenerator::createGlobalDataDump(Data*, int)
{
    return {};
}
