#pragma once

#include <juce_core/juce_core.h>

#include <list>
#include <map>
#include <vector>

namespace tessary_editor::rusvel::ui
{
// Drag types: program rows and unit rows never land in each other's tables.
extern const juce::String programListDragType; // "ProgramListDragItem"
extern const juce::String userListDragType;    // "UserListDragItem"

// What a row drag carries: its type and the dragged rows, as a var of two
// elements (the type, then an array of the rows).
class Rusvel_UserListDragItem
{
public:
    Rusvel_UserListDragItem() = default;
    Rusvel_UserListDragItem(const juce::String& type, const std::vector<int>& draggedRows)
        : valid(true), typeName(type), rows(draggedRows)
    {
    }
    // Reads a description; `valid` only when it has the shape above.
    explicit Rusvel_UserListDragItem(const juce::var& description);
    virtual ~Rusvel_UserListDragItem() = default;

    void addRow(int row) { rows.push_back(row); }
    juce::var toVar() const;

    // The test every Rusvel table applies before it accepts a drag.
    static bool isDragItemOfType(const juce::String& type, const juce::var& description);

    bool valid = false;
    juce::String typeName;
    std::vector<int> rows;
};

// The row order after a move: entry j of newOrder is the old row that goes to row j.
class Rusvel_DragInsertOrder
{
public:
    explicit Rusvel_DragInsertOrder(const std::list<int>* currentOrder) : order(currentOrder) {}
    virtual ~Rusvel_DragInsertOrder() = default;

    const std::vector<int>& compute(int insertIndex, const std::vector<int>& draggedRows);

    const std::list<int>* order;
    std::vector<int> newOrder;
    std::vector<int> movedPositions;
};

// Where a copy lands: target row to source row, the block moved up to fit.
class Rusvel_DragCopyTarget
{
public:
    explicit Rusvel_DragCopyTarget(int rows) : rowCount(rows) {}
    virtual ~Rusvel_DragCopyTarget() = default;

    const std::map<int, int>& compute(int targetRow, const std::vector<int>& draggedRows);

    int rowCount;
    std::map<int, int> targets;
};

// 0 ... n - 1, the order a move starts from.
std::list<int> identityOrder(int rowCount);
} // namespace tessary_editor::rusvel::ui
