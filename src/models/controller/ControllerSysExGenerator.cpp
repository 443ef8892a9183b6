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

// Second-generation frames with the member byte: the files hold member 0.
bool withMemberByte(const ControllerModelSpec& spec)
{
    return spec.protocol.generation == ControllerProtocol::Generation::second && spec.protocol.memberByte;
}
} // namespace

juce::MemoryBlock ControllerSysExGenerator::createSceneDataDump(Data* sceneData, int channel)
{
    const auto* row = ModelTable::findRow(spec.modelIndex);
    if (row != nullptr && secondGeneration(spec))
        return StandardTessary2GSysExGenerator((int) row->familyId).createSceneDataDump(sceneData, channel);
    if (row != nullptr && withMemberByte(spec))
        return StandardTessary2GSysExGenerator((int) row->familyId, true, 0).createSceneDataDump(sceneData, channel);
    const auto subId = ControllerSubId::current(spec);
    if (row == nullptr || !subId.has_value())
        return {};
    return StandardTessarySysExGenerator((int) row->familyId, *subId).createSceneDataDump(sceneData, channel);
}

juce::MemoryBlock ControllerSysExGenerator::createGlobalDataDump(Data* globalData, int channel)
{
    const auto* row = ModelTable::findRow(spec.modelIndex);
    if (row == nullptr || !row->hasGlobalData)
        return {};
    if (secondGeneration(spec))
        return StandardTessary2GSysExGenerator((int) row->familyId).createGlobalDataDump(globalData, channel);
    if (withMemberByte(spec))
        return StandardTessary2GSysExGenerator((int) row->familyId, true, 0).createGlobalDataDump(globalData, channel);
    // The first-generation global dump is the one the global write sends.
    const auto subId = ControllerSubId::current(spec);
    if (!subId.has_value())
        return {};
    return StandardTessarySysExGenerator((int) row->familyId, *subId).createGlobalDataDump(globalData, channel);
}
