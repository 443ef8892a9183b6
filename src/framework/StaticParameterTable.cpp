/*
 * Answers parameter look-ups from a span of constant groups, where each group's row list serves
 * every element of the group.
 */
#include "framework/StaticParameterTable.h"

StaticParameterTable::StaticParameterTable(std::span<const ParameterGroup> tableGroups) : groups(tableGroups)
{
}

const ParameterGroup* StaticParameterTable::findGroup(int group) const
{
    // Groups out of range give null, so the count getters answer 0 for them.
    if (group < 0 || group >= (int) groups.size())
        return nullptr;
    return &groups[(size_t) group];
}

bool StaticParameterTable::lookUp(ParameterRow& row, int group, int element, int parameter) const
{
    auto* found = findGroup(group);
    if (found == nullptr || element < 0 || element >= found->elementCount || parameter < 0 ||
        parameter >= (int) found->rows.size())
        return false;
    row = found->rows[(size_t) parameter];
    // The row's offset is relative to one element. Offset 3 in element 2 of a group with base 16
    // and stride 8 lands at byte 35.
    row.byteOffset += found->baseOffset + found->elementStride * element;
    return true;
}

int StaticParameterTable::getGroupCount() const
{
    return (int) groups.size();
}

int StaticParameterTable::getElementCount(int group) const
{
    auto* found = findGroup(group);
    return found != nullptr ? found->elementCount : 0;
}

int StaticParameterTable::getParameterCount(int group) const
{
    auto* found = findGroup(group);
    return found != nullptr ? (int) found->rows.size() : 0;
}
