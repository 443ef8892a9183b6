/*
 * Owns an ordered list of images and passes initialisation on to each one. Null items are never
 * stored, so the loops need no null check.
 */
#include "midi/DataSet.h"

DataSet::~DataSet()
{
    // First to last, as the items were added.
    for (auto& item : items)
        item.reset();
}

void DataSet::initialise()
{
    for (auto& item : items)
        item->initialise();
}

void DataSet::add(Data* item)
{
    if (item != nullptr)
        items.emplace_back(item);
}

Data* DataSet::getItem(int index) const
{
    if (index < 0 || index >= (int) items.size())
        return nullptr;
    return items[(size_t) index].get();
}
