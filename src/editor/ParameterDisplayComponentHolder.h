#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>
#include <vector>

class ParameterDisplayComponent;

// Owns the panel cells, in control order, and the set of selected cells.
class ParameterDisplayComponentHolder
{
public:
    ParameterDisplayComponentHolder();
    virtual ~ParameterDisplayComponentHolder();

    // Takes ownership of the cell.
    void addCell(ParameterDisplayComponent* cell);
    int getNumCells() const { return (int) cells.size(); }
    // The cell at position index, or null.
    ParameterDisplayComponent* getCell(int index) const;

    juce::SelectedItemSet<ParameterDisplayComponent*>& getSelection() { return *selection; }
    const juce::SelectedItemSet<ParameterDisplayComponent*>& getSelection() const { return *selection; }

private:
    std::vector<std::unique_ptr<ParameterDisplayComponent>> cells;
    std::unique_ptr<juce::SelectedItemSet<ParameterDisplayComponent*>> selection;

    JUCE_DECLARE_NON_COPYABLE(ParameterDisplayComponentHolder)
};
