#include "models/controller/ControllerSysExGenerator.h"

#include "midi/ModelTable.h"
#include "midi/StandardTessary2GSysExGenerator.h"
#include "midi/StandardTessarySysExGenerator.h"
#include "models/controller/ControllerSubId.h"

ControllerSysExGenerator::ControllerSysExGenerator(const ControllerModelSpec& modelSpec) : spec(modelSpec) {}

namespace
{
// The dump that makeDump takes from the generator of the model's frames:
// second generation (the files hold member 0 where the frames carry the
// member byte), else first generation under the current sub id, which a
// model on the member id lacks without a current environment.
template <class MakeDump>
juce::MemoryBlock dumpOfModel(const ControllerModelSpec& spec, const ModelTableRow& row, MakeDump makeDump)
{
    if (spec.protocol.generation == ControllerProtocol::Generation::second)
        return makeDump(StandardTessary2GSysExGenerator((int) row.familyId, spec.protocol.memberByte, 0));
    const auto subId = ControllerSubId::current(spec);
    if (!subId.has_value())
        return {};
    return makeDump(StandardTessarySysExGenerator((int) row.familyId, *subId));
}
} // namespace

juce::MemoryBlock ControllerSysExGenerator::createSceneDataDump(Data* sceneData, int channel)
{
    const auto* row = ModelTable::findRow(spec.modelIndex);
    if (row == nullptr)
        return {};
    return dumpOfModel(spec, *row, [&](const auto& generator)
                       { return generator.createSceneDataDump(sceneData, channel); });
}

juce::MemoryBlock ControllerSysExGenerator::createGlobalDataDump(Data* globalData, int channel)
{
    const auto* row = ModelTable::findRow(spec.modelIndex);
    if (row == nullptr || !row->hasGlobalData)
        return {};
    // The first-generation global dump is the one the global write sends.
    return dumpOfModel(spec, *row, [&](const auto& generator)
                       { return generator.createGlobalDataDump(globalData, channel); });
}
