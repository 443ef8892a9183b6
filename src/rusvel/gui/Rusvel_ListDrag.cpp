/*
 * Encodes a row drag as a var holding the type name and an array of rows, and decodes it back. For
 * a drop, it computes either the new row order after a move, with the dragged rows gathered at the
 * insertion point, or which target row receives which source row in a copy. Both compute methods
 * clear and refill their own result members and return references to them. A result therefore
 * holds only until the next compute call on the same object.
 */
#include "rusvel/gui/Rusvel_ListDrag.h"

#include <algorithm>

namespace tessary_editor::rusvel::ui
{
const juce::String programListDragType("ProgramListDragItem");
const juce::String userListDragType("UserListDragItem");

namespace
{
bool hasItemShape(const juce::var& description)
{
    const auto* elements = description.getArray();
    // A description that is not an array gives a null pointer and fails. Elements after the first
    // two are ignored.
    return elements != nullptr && elements->size() >= 2 && (*elements)[0].isString() &&
           (*elements)[1].isArray();
}
} // namespace

Rusvel_UserListDragItem::Rusvel_UserListDragItem(const juce::var& description)
{
    if (!hasItemShape(description))
        return;
    const auto& elements = *description.getArray();
    typeName = elements[0].toString();
    for (const auto& row : *elements[1].getArray())
        rows.push_back(int(row));
    valid = true;
}

juce::var Rusvel_UserListDragItem::toVar() const
{
    juce::var description;
    description.append(juce::var(typeName));
    juce::Array<juce::var> rowVars;
    for (int row : rows)
        rowVars.add(row);
    description.append(juce::var(rowVars));
    return description;
}

bool Rusvel_UserListDragItem::isDragItemOfType(const juce::String& type, const juce::var& description)
{
    // Checks only the shape and the type name, with no need to build an item or consult its valid
    // flag.
    return hasItemShape(description) && (*description.getArray())[0].toString() == type;
}

const std::vector<int>& Rusvel_DragInsertOrder::compute(int insertIndex, const std::vector<int>& draggedRows)
{
    newOrder.clear();
    movedPositions.clear();
    // Works on a copy of the current order. With no order it starts empty, and newOrder then holds
    // just the dragged rows.
    std::list<int> remaining = order != nullptr ? *order : std::list<int>();
    std::list<int> pending(draggedRows.begin(), draggedRows.end());

    // Every dragged row before the insertion point moves that point up by one.
    int kept = 0;
    // Example: order 0 to 5, dragged {1, 4}, insertIndex 5. Removing 1 (kept 1) lowers the index
    // to 4, and removing 4 (kept 3) lowers it to 3. That leaves {0, 2, 3, 5}, so newOrder is {0,
    // 2, 3, 1, 4, 5} and movedPositions is {3, 4}.
    for (auto it = remaining.begin(); it != remaining.end();)
    {
        if (auto found = std::find(pending.begin(), pending.end(), *it); found != pending.end())
        {
            // Each dragged entry is used up once, so a row listed once in the drag removes only
            // one occurrence from the order.
            pending.erase(found);
            it = remaining.erase(it);
            if (kept < insertIndex)
                --insertIndex;
        }
        else
        {
            ++kept;
            ++it;
        }
    }

    auto split = remaining.begin();
    // The insertion point is clamped to 0 through the remaining size, so an index past the end
    // appends.
    std::advance(split, juce::jlimit(0, int(remaining.size()), insertIndex));
    newOrder.insert(newOrder.end(), remaining.begin(), split);
    for (int row : draggedRows)
    {
        movedPositions.push_back(int(newOrder.size()));
        newOrder.push_back(row);
    }
    newOrder.insert(newOrder.end(), split, remaining.end());
    return newOrder;
}

const std::map<int, int>& Rusvel_DragCopyTarget::compute(int targetRow, const std::vector<int>& draggedRows)
{
    targets.clear();
    if (draggedRows.empty())
        return targets;
    // The block is moved up so it ends at the last row. With rowCount 10, targetRow 8 and three
    // dragged rows, first is 7, giving {7:a, 8:b, 9:c} for dragged rows a, b and c.
    const int first = std::min(targetRow, rowCount - int(draggedRows.size()));
    for (size_t j = 0; j < draggedRows.size(); ++j)
        targets.emplace(first + int(j), draggedRows[j]);
    return targets;
}

std::list<int> identityOrder(int rowCount)
{
    std::list<int> order;
    for (int i = 0; i < rowCount; ++i)
        order.push_back(i);
    return order;
}
} // namespace tessary_editor::rusvel::ui
