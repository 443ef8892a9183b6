/*
 * A TableListBox that is also a drag-and-drop target. While an item hovers over it, it tracks an
 * insertion index, a hovered row and an auto-scroll speed, and a 100 ms timer scrolls the viewport
 * by that speed until the drag leaves or is dropped. The drop itself is passed to the listener.
 * Helpers build and parse drag descriptions (an id string plus an array of row numbers), compute
 * the new row order for a move, map source rows onto target rows for a copy, and filter dragged
 * rows down to valid, unique ones.
 */
#include "quarro/gui/Quarro_DraggableTableListBox.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace tessary_editor::quarro::ui
{
Quarro_DraggableTableListBox::Quarro_DraggableTableListBox(juce::TableListBoxModel* tableModel,
                                                           Quarro_DraggableTableListBoxListener* owner)
    : juce::TableListBox({}, tableModel), listener(owner)
{
    // The timer runs for the list's whole life, but timerCallback returns at once unless a drag is
    // under way and scrollSpeed is non-zero.
    startTimer(100);
}

Quarro_DraggableTableListBox::~Quarro_DraggableTableListBox()
{
    stopTimer();
}

bool Quarro_DraggableTableListBox::isInterestedInDragSource(const SourceDetails& details)
{
    // Without a listener, no drag is accepted.
    return listener != nullptr && listener->isInterestedInDragSource(details);
}

void Quarro_DraggableTableListBox::itemDragEnter(const SourceDetails& details)
{
    dragging = true;
    updateDragPosition(details.localPosition);
}

void Quarro_DraggableTableListBox::itemDragMove(const SourceDetails& details)
{
    updateDragPosition(details.localPosition);
}

void Quarro_DraggableTableListBox::itemDragExit(const SourceDetails&)
{
    endDragFeedback();
}

void Quarro_DraggableTableListBox::itemDropped(const SourceDetails& details)
{
    if (listener != nullptr)
        listener->itemDropped(details);
    // The feedback is cleared only after the listener has handled the drop.
    endDragFeedback();
}

void Quarro_DraggableTableListBox::endDragFeedback()
{
    dragging = false;
    insertIndex = -1;
    hoverRow = -1;
    scrollSpeed = 0.0;
    repaint();
}

void Quarro_DraggableTableListBox::updateDragPosition(juce::Point<int> position)
{
    // jmax keeps a row height of 0 from dividing by zero below.
    const int rowSize = juce::jmax(1, getRowHeight());
    const int half = rowSize / 2;
    const int headerHeight = getHeader().getHeight();
    const int height = getHeight();
    const int x = position.x;
    const int y = position.y;

    // The speed grows with the square of the depth into the half-row band at the top or bottom.
    // With half 10 and header 24, y 30 gives -(34-30)^2/3600 = -16/3600; above the header it stays
    // at -100/3600.
    if (y < headerHeight)
        scrollSpeed = -double(half * half) / 3600.0;
    else if (headerHeight + half - y > 0)
        scrollSpeed = -double((headerHeight + half - y) * (headerHeight + half - y)) / 3600.0;
    else if (y - (height - half) > 0)
        scrollSpeed = double((y - (height - half) + 1) * (y - (height - half) + 1)) / 3600.0;
    else
        scrollSpeed = 0.0;

    // Outside the list's width there is no insertion point and no hover row, but the scroll speed
    // set above still applies.
    if (x < 0 || x >= getWidth())
    {
        insertIndex = -1;
        hoverRow = -1;
    }
    else
    {
        const int rows = getNumRows();
        auto* view = getViewport();
        const int viewTop = view != nullptr ? view->getViewPositionY() : 0;
        const int viewportTop = view != nullptr ? view->getY() : headerHeight;
        // Rounds to the nearest row boundary. With rowSize 20, the viewport at 24, no scroll and y
        // 55, (55+10-24)/20 = 2, so the drop goes before row 2. The clamp allows rows, meaning
        // after the last row.
        insertIndex = juce::jlimit(0, rows, (y + viewTop + half - viewportTop) / rowSize);
        const int under = y + viewTop - viewportTop;
        const int row = under / rowSize;
        // under is tested before dividing, because integer division would turn -5/20 into row 0;
        // points above the first row or past the last one hover nothing.
        hoverRow = (under < 0 || row >= rows) ? -1 : row;
    }
    repaint();
}

void Quarro_DraggableTableListBox::timerCallback()
{
    if (!dragging || scrollSpeed == 0.0)
        return;
    auto* view = getViewport();
    if (view == nullptr || view->getViewedComponent() == nullptr)
        return;
    // The view position is turned into a fraction of the scrollable height, moved by the speed,
    // mapped back and floored at 0. For example, scrollable 400, position 100 and speed 0.01 give
    // 0.26*400 = 104.
    const int scrollable = view->getViewedComponent()->getHeight() - view->getViewHeight();
    const double fraction = scrollable > 0 ? double(view->getViewPositionY()) / double(scrollable) : 0.0;
    const int target = juce::jmax(0, juce::roundToInt((fraction + scrollSpeed) * double(scrollable)));
    view->setViewPosition(view->getViewPositionX(), target);
}

Quarro_UserListDragItem::Quarro_UserListDragItem(const juce::var& description)
{
    // A description of the wrong shape leaves dragId and rows as constructed.
    if (!(description.isArray() && description.size() >= 2 && description[0].isString() &&
          description[1].isArray()))
        return;
    dragId = description[0].toString();
    if (const auto* list = description[1].getArray())
        for (const auto& row : *list)
            rows.push_back(int(row));
}

// Builds the same [id, [rows]] shape that the constructor and isDragDescriptionOf accept.
juce::var Quarro_UserListDragItem::toDescription() const
{
    juce::Array<juce::var> rowList;
    for (int row : rows)
        rowList.add(row);
    juce::Array<juce::var> description;
    description.add(dragId);
    description.add(juce::var(rowList));
    return juce::var(description);
}

const std::vector<int>& Quarro_DragInsertOrder::computeOrder(int insertIndex, const std::vector<int>& movedRows)
{
    newOrder.clear();
    movedRowPositions.clear();
    // Works on a copy of currentOrder, or an empty list when it is null. Each moved row is removed
    // once, and insertIndex drops by one for each removed row that lay before it. For example,
    // order 0 1 2 3 4 with {1} moved to 4 gives 0 2 3 1 4.
    std::list<int> work = currentOrder != nullptr ? *currentOrder : std::list<int>{};
    std::list<int> toFind(movedRows.begin(), movedRows.end());

    int kept = 0;
    for (auto it = work.begin(); it != work.end() && !toFind.empty();)
    {
        auto found = std::find(toFind.begin(), toFind.end(), *it);
        if (found == toFind.end())
        {
            ++it;
            ++kept;
            continue;
        }
        toFind.erase(found);
        it = work.erase(it);
        if (kept < insertIndex)
            --insertIndex;
    }

    insertIndex = juce::jlimit(0, int(work.size()), insertIndex);
    auto it = work.begin();
    for (int i = 0; i < insertIndex; ++i, ++it)
        newOrder.push_back(*it);
    for (int row : movedRows)
    {
        // movedRowPositions records where each moved row lands, in the order of movedRows.
        movedRowPositions.push_back(int(newOrder.size()));
        newOrder.push_back(row);
    }
    for (; it != work.end(); ++it)
        newOrder.push_back(*it);
    return newOrder;
}

const std::map<int, int>& Quarro_DragCopyTarget::computeTargets(int dropRow, const std::vector<int>& sourceRows)
{
    targets.clear();
    const int count = int(sourceRows.size());
    // The block is shifted up so it fits below rowCount. With rowCount 10, three sources dropped
    // on row 9 start at row 7, so rows 7, 8 and 9 map to the sources in order.
    const int start = std::max(0, std::min(dropRow, rowCount - count));
    for (int j = 0; j < count && start + j < rowCount; ++j)
        targets.emplace(start + j, sourceRows[size_t(j)]);
    return targets;
}

bool isDragDescriptionOf(const juce::String& id, const juce::var& description)
{
    return description.isArray() && description.size() >= 2 && description[0].isString() &&
           description[0].toString() == id && description[1].isArray();
}

bool isDragDescriptionOf(const juce::String& id, const juce::DragAndDropTarget::SourceDetails& details)
{
    return isDragDescriptionOf(id, details.description);
}

std::vector<int> checkedDragRows(const std::vector<int>& rows, int count)
{
    std::vector<int> result;
    std::set<int> seen;
    // Drops rows that are out of range or repeated, keeping first occurrences in their given
    // order.
    for (int row : rows)
        if (row >= 0 && row < count && seen.insert(row).second)
            result.push_back(row);
    return result;
}
} // namespace tessary_editor::quarro::ui
