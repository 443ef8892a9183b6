/*
 * Tracks a row drag over the table and scrolls the table while the pointer sits near an edge.
 * itemDragEnter and itemDragMove feed each position to trackPointer, which sets insertIndex,
 * hoverRow and autoScrollStep. The 100 ms timer applies that step to the viewport, and exit and
 * drop clear everything through resetDrag.
 */
#include "rusvel/gui/rusvel_DraggableTableListBox.h"

#include <cmath>

namespace tessary_editor::rusvel::ui
{
rusvel_DraggableTableListBox::rusvel_DraggableTableListBox(const juce::String& name,
                                                           juce::TableListBoxModel* tableModel,
                                                           Rusvel_DraggableTableListBoxListener* owner)
    : juce::TableListBox(name, tableModel), listener(owner)
{
    startTimer(100);
}

rusvel_DraggableTableListBox::~rusvel_DraggableTableListBox()
{
    stopTimer();
}

bool rusvel_DraggableTableListBox::isInterestedInDragSource(const SourceDetails& details)
{
    return listener != nullptr &&
           listener->isInterestedInListDrag(details.description, details.sourceComponent.get(),
                                            details.localPosition);
}

void rusvel_DraggableTableListBox::itemDragEnter(const SourceDetails& details)
{
    dragOver = true;
    itemDragMove(details);
}

void rusvel_DraggableTableListBox::itemDragMove(const SourceDetails& details)
{
    trackPointer(details.localPosition);
    repaint();
}

void rusvel_DraggableTableListBox::trackPointer(juce::Point<int> position)
{
    // jmax keeps the divisions below off zero when the row height is 0.
    const int h = juce::jmax(1, getRowHeight());
    const int half = h / 2;
    const int headerHeight = getHeaderHeight();
    const int x = position.x;
    const int y = position.y;

    // The step grows with the square of how deep the pointer is in the half-row edge zone. With
    // 30-pixel rows and header, y 35 gives -(45-35)²/3600, about -0.028, and anywhere over the
    // header the step is -(15·15)/3600 = -0.0625.
    if (y < headerHeight)
        autoScrollStep = -double(half * half) / 3600.0;
    else if (y < headerHeight + half)
        autoScrollStep = -double((headerHeight + half - y) * (headerHeight + half - y)) / 3600.0;
    else if (y > getHeight() - half)
        autoScrollStep = double((y - (getHeight() - half) + 1) * (y - (getHeight() - half) + 1)) / 3600.0;
    else
        autoScrollStep = 0.0;

    auto* rows = getModel();
    const int n = rows != nullptr ? rows->getNumRows() : 0;
    auto* view = getViewport();
    if (x >= 0 && x < getWidth() && view != nullptr)
    {
        const int cy = y + view->getViewPositionY() - view->getY();
        // insertIndex rounds to the nearest row boundary, clamped to 0..n: with 30-pixel rows, cy
        // 44 gives 1 and cy 46 gives 2. hoverRow is the row containing cy, or -1 past the last
        // row.
        insertIndex = juce::jlimit(0, n, (cy + half) / h);
        const int row = cy / h;
        hoverRow = row >= 0 && row < n ? row : -1;
    }
    else
    {
        insertIndex = -1;
        hoverRow = -1;
    }
}

void rusvel_DraggableTableListBox::resetDrag()
{
    dragOver = false;
    insertIndex = -1;
    hoverRow = -1;
    autoScrollStep = 0.0;
    repaint();
}

void rusvel_DraggableTableListBox::itemDragExit(const SourceDetails&)
{
    resetDrag();
}

void rusvel_DraggableTableListBox::itemDropped(const SourceDetails& details)
{
    // The owner still sees the last position; the reset follows.
    if (listener != nullptr)
        listener->listItemDropped(details.description, details.sourceComponent.get(), details.localPosition);
    resetDrag();
}

void rusvel_DraggableTableListBox::timerCallback()
{
    auto* view = getViewport();
    if (!dragOver || autoScrollStep == 0.0 || view == nullptr || view->getViewedComponent() == nullptr)
        return;
    const int range = view->getViewedComponent()->getHeight() - view->getHeight();
    const double fraction = range > 0 ? double(view->getViewPositionY()) / double(range) : 0.0;
    // The step is a fraction of the scroll range: range 600 at position 300 with step -0.028 gives
    // 0.472 × 600, so 283; the result never goes below 0.
    const int newY = juce::jmax(0, juce::roundToInt((fraction + autoScrollStep) * double(range)));
    view->setViewPosition(view->getViewPositionX(), newY);
}
} // namespace tessary_editor::rusvel::ui
