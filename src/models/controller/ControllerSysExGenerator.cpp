#include "models/controller/ControllerSysExGenerator.h"

#include "midi/ModelTable.h"
#include "midi/StandardTessary2GSysExGenerator.h"
#include "midi/StandardTessarySysExGenerator.h"
#include "models/controller/ControllerSubId.h"

ControllerSysExGenerator::ControllerSysExGenerator(const ControllerModelSpec& modelSpec) : spec(modelSpec) {}

namespace
{
bool secondGeneration(const ControllerModelSpec& spec)
{
    return spec.protocol.generation == ControllerProtocol::Generation::second && !spec.protocol.memberByte;
}
} // namespace

juce::MemoryBlock ControllerSysExGenerator::createSceneDataDump(Data* sceneData, int channel)
{
    const auto* row = ModelTable::findRow(spec.modelIndex);
    if (row != nullptr && secondGeneration(spec))
        return StandardTessary2GSysExGenerator((int) row->familyId).createSceneDataDump(sceneData, channel);
    const auto subId = ControllerSubId::current(spec);
    if (row == nullptr || !subId.has_value())
        return {};
    return StandardTessarySysExGenerator((int) row->familyId, *subId).createSceneDataDump(sceneData, channel);
}

juce::MemoryBlock ControllerSysExGenerator::createGlobalDataDump(Data* globalData, int channel)
{
    const auto* row = ModelTable::findRow(spec.modelIndex);
    if (row == nullptr || !row->hasGlobalData || !secondGeneration(spec))
        return {};
    return StandardTessary2GSysExGenerator((int) row->familyId).createGlobalDataDump(globalData, channel);
}
