/*
 * Undoable device rename. Perform records the old name, a byte copy of the global data and the
 * global-modified flag, then writes the new name through the global parameter accessor. Undo
 * restores those bytes, or only the old name when the data's size has changed since.
 */
#include "framework/SetDeviceNameAction.h"

#include "framework/DataCenter.h"
#include "framework/DeviceEnvironment.h"
#include "framework/GlobalData.h"
#include "framework/GlobalParameterDataAccessor.h"

#include <algorithm>

namespace
{
// Gathers the accessor, data center and global data afresh on each call, so perform and undo keep
// no pointers between calls.
struct DeviceNameTarget
{
    GlobalParameterDataAccessor* accessor = nullptr;
    DataCenter* dataCenter = nullptr;
    GlobalData* globalData = nullptr;

    bool find(DeviceEnvironment* environment)
    {
        if (environment == nullptr)
            return false;
        accessor = environment->getGlobalParameterDataAccessor();
        dataCenter = environment->getDataCenter();
        globalData = dataCenter != nullptr ? dataCenter->getGlobalData() : nullptr;
        // A null data center leaves the global data null and makes find fail, so the data center
        // is non-null whenever find succeeds.
        return accessor != nullptr && globalData != nullptr;
    }
};
} // namespace

SetDeviceNameAction::SetDeviceNameAction(DeviceEnvironment* document, const juce::String& name) : environment(document), newName(name) {}

bool SetDeviceNameAction::perform()
{
    DeviceNameTarget target;
    if (!target.find(environment))
        return false;
    savedModified = target.dataCenter->isGlobalModified();
    oldName = target.accessor->getDeviceName(target.globalData);
    const auto* bytes = target.globalData->getData();
    oldImage.assign(bytes, bytes + target.globalData->getSize());
    target.accessor->setDeviceName(target.globalData, newName);
    target.dataCenter->setGlobalModified(true);
    return true;
}

bool SetDeviceNameAction::undo()
{
    DeviceNameTarget target;
    if (!target.find(environment))
        return false;
    if ((int) oldImage.size() == target.globalData->getSize())
        std::copy(oldImage.begin(), oldImage.end(), target.globalData->getData());
    else
        target.accessor->setDeviceName(target.globalData, oldName);
    target.dataCenter->setGlobalModified(savedModified);
    return true;
}

int SetDeviceNameAction::getSizeInUnits()
{
    return (int) (newName.getNumBytesAsUTF8() + oldName.getNumBytesAsUTF8() + oldImage.size());
}
