/*
 * Owns the panel cells in the order they were added and keeps a selection set of raw pointers to
 * them; a lookup outside the range gives null.
 */
#include "editor/ParameterDisplayComponentHolder.h"

#include "editor/ParameterDisplayComponent.h"

ParameterDisplayComponentHolder::ParameterDisplayComponentHolder()
    : selection(std::make_unique<juce::SelectedItemSet<ParameterDisplayComponent*>>())
{
}

ParameterDisplayComponentHolder::~ParameterDisplayComponentHolder()
{
    // The selection is emptied before any cell is destroyed, so it never holds pointers to deleted
    // cells.
    selection->deselectAll();
    for (auto& cell : cells)
        cell.reset();
    selection.reset();
}

void ParameterDisplayComponentHolder::addCell(ParameterDisplayComponent* cell)
{
    if (cell != nullptr)
        cells.emplace_back(cell);
}

ParameterDisplayComponent* ParameterDisplayComponentHolder::getCell(int index) const
{
    return index >= 0 && index < (int) cells.size() ? cells[(size_t) index].get() : nullptr;
}
