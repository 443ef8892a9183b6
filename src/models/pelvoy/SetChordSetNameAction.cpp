/*
 * Performs and undoes a chord set rename on the current global data. Each perform and undo looks
 * up the accessor, data center and global data anew through ChordSetTarget, and returns false only
 * when the accessor is not the Pelvoy's or no global data exists. perform records the image and
 * its generation, the modified flag, the old name and the set's raw name bytes before writing the
 * new name. undo writes those bytes back and restores the flag.
 */
#include "models/pelvoy/SetChordSetNameAction.h"

#include "framework/DataCenter.h"
#include "framework/DeviceEnvironment.h"
#include "framework/GlobalData.h"
#include "models/pelvoy/PelvoyAccessors.h"
#include "models/pelvoy/PelvoyParameterTables.h"

namespace
{
struct ChordSetTarget
{
    PelvoyGlobalParameterDataAccessor* accessor = nullptr;
    DataCenter* dataCenter = nullptr;
    GlobalData* globalData = nullptr;

    bool find(DeviceEnvironment* environment)
    {
        if (environment == nullptr)
            return false;
        accessor =
            dynamic_cast<PelvoyGlobalParameterDataAccessor*>(environment->getGlobalParameterDataAccessor());
        dataCenter = environment->getDataCenter();
        globalData = dataCenter != nullptr ? dataCenter->getGlobalData() : nullptr;
        return accessor != nullptr && globalData != nullptr;
    }
};
constexpr int nameGroup = PelvoyGlobalDataParameterTable::chordSetNameGroup;
} // namespace

SetChordSetNameAction::SetChordSetNameAction(DeviceEnvironment* document,
                                             const ParameterInformation& requester, const juce::String& name,
                                             int set)
    : environment(document), page(requester), newName(name), chordSet(set)
{
}

bool SetChordSetNameAction::isSameImage(const GlobalData& data) const
{
    // Before the first perform any image matches; after it, only the same object at the same
    // generation does, so a newly received or opened image is left alone.
    return image == nullptr || (image == &data && imageGeneration == data.getImageGeneration());
}

bool SetChordSetNameAction::perform()
{
    ChordSetTarget target;
    if (!target.find(environment))
        return false;
    // Returning true rather than false makes a step on a stale image do nothing instead of
    // failing.
    if (!isSameImage(*target.globalData))
        return true;
    image = target.globalData;
    imageGeneration = target.globalData->getImageGeneration();
    savedGlobalModified = target.dataCenter->isGlobalModified();
    // The old state is read before setChordSetName writes; a redo records it again.
    oldName = target.accessor->getChordSetName(target.globalData, chordSet);
    for (int i = 0; i < pelvoy::chordSetNameBytes; ++i)
        oldBytes[(size_t) i] =
            (std::uint8_t) target.accessor->getRawValue(target.globalData, nameGroup, chordSet, i);
    target.accessor->setChordSetName(target.globalData, chordSet, newName);
    target.dataCenter->setGlobalModified(true);
    return true;
}

bool SetChordSetNameAction::undo()
{
    ChordSetTarget target;
    if (!target.find(environment))
        return false;
    if (!isSameImage(*target.globalData))
        return true;
    // Raw bytes, not the old name's text: the name setter refuses bytes above 127.
    for (int i = 0; i < pelvoy::chordSetNameBytes; ++i)
        target.accessor->setRawValue(target.globalData, nameGroup, chordSet, i, oldBytes[(size_t) i]);
    target.dataCenter->setGlobalModified(savedGlobalModified);
    return true;
}

int SetChordSetNameAction::getSizeInUnits()
{
    // The size for the undo manager's limit is the sum of both names' UTF-8 byte counts.
    return (int) (newName.getNumBytesAsUTF8() + oldName.getNumBytesAsUTF8());
}
