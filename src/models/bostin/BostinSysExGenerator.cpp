/*
 * Builds the Bostin's scene and global SysEx dumps by creating a new standard generator on each
 * call. The family id comes from the model-table row for bostin::modelIndex, or is 0 when that row
 * is absent.
 */
#include "models/bostin/BostinSysExGenerator.h"

#include "midi/ModelTable.h"
#include "midi/StandardTessarySysExGenerator.h"
#include "models/bostin/BostinImages.h"

namespace
{
StandardTessarySysExGenerator bostinDumps()
{
    const auto* row = ModelTable::findRow(bostin::modelIndex);
    return StandardTessarySysExGenerator(row != nullptr ? (int) row->familyId : 0, 0);
}
} // namespace

juce::MemoryBlock BostinSysExGenerator::createSceneDataDump(Data* sceneData, int channel)
{
    return bostinDumps().createSceneDataDump(sceneData, channel);
}

juce::MemoryBlock BostinSysExGenerator::createGlobalDataDump(Data* globalData, int channel)
{
    return bostinDumps().createGlobalDataDump(globalData, channel);
}
