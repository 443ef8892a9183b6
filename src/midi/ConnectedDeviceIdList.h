#pragma once

#include "base/CZQBSingleton.h"
#include "base/PriorityRecursiveMutex.h"
#include "midi/DeviceId.h"

#include <vector>

// The result of the last device scan, sorted by model index and then by input
// port name. Every operation takes the list's lock; a reader that needs
// several operations to agree holds getLock() around them.
class ConnectedDeviceIdList : public CZQBSingleton<ConnectedDeviceIdList>
{
public:
    ConnectedDeviceIdList() = default;

    int getCount() const;
    // A copy of entry `index`; an empty DeviceId when there is none.
    DeviceId getDeviceId(int index) const;
    // Same model index and the same input and output names.
    bool contains(const DeviceId& id) const;
    bool containsModel(const DeviceId& id) const;
    // Keeps only ids of models in the model table; no duplicate check.
    void add(const DeviceId& id);
    void clear();
    void sort();

    PriorityRecursiveMutex& getLock() const { return lock; }

private:
    std::vector<DeviceId> devices;
    mutable PriorityRecursiveMutex lock;

    JUCE_DECLARE_NON_COPYABLE(ConnectedDeviceIdList)
};
