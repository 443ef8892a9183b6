/*
 * Keeps the scanned device ids in a vector guarded by one lock that every method takes, so each
 * single call sees a consistent list. add filters ids against the model table and sort orders the
 * entries on demand; nothing sorts them on insertion, so callers sort after filling the list.
 */
#include "midi/ConnectedDeviceIdList.h"

#include "midi/ModelTable.h"

#include <algorithm>
#include <mutex>

int ConnectedDeviceIdList::getCount() const
{
    std::scoped_lock guard(lock);
    return (int) devices.size();
}

DeviceId ConnectedDeviceIdList::getDeviceId(int index) const
{
    std::scoped_lock guard(lock);
    // An index outside the list gives a default DeviceId rather than failing.
    if (index < 0 || index >= (int) devices.size())
        return {};
    return devices[(std::size_t) index];
}

bool ConnectedDeviceIdList::contains(const DeviceId& id) const
{
    std::scoped_lock guard(lock);
    return std::any_of(devices.begin(), devices.end(),
                       [&](const DeviceId& d) {
                           return d.modelIndex == id.modelIndex && d.inputName == id.inputName &&
                                  d.outputName == id.outputName;
                       });
}

bool ConnectedDeviceIdList::containsModel(const DeviceId& id) const
{
    std::scoped_lock guard(lock);
    return std::any_of(devices.begin(), devices.end(),
                       [&](const DeviceId& d) { return d.modelIndex == id.modelIndex; });
}

void ConnectedDeviceIdList::add(const DeviceId& id)
{
    std::scoped_lock guard(lock);
    // An id whose model index has no row in the model table is dropped silently.
    if (ModelTable::findRow(id.modelIndex) == nullptr)
        return;
    devices.push_back(id);
}

void ConnectedDeviceIdList::clear()
{
    std::scoped_lock guard(lock);
    devices.clear();
}

void ConnectedDeviceIdList::sort()
{
    std::scoped_lock guard(lock);
    // Stable, so entries equal in model index and input name keep their insertion order; output
    // names are not compared.
    std::stable_sort(devices.begin(), devices.end(),
                     [](const DeviceId& a, const DeviceId& b)
                     {
                         if (a.modelIndex != b.modelIndex)
                             return a.modelIndex < b.modelIndex;
                         return a.inputName.compare(b.inputName) < 0;
                     });
}
