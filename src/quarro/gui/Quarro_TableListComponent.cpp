/*
 * Hosts a JUCE table whose rows, columns and cells come from the view, and turns mouse gestures
 * and drops into calls on the controller. A drag starts in handleRowMouseDrag with a description
 * that holds the list's drag id and the selected rows. itemDropped accepts only descriptions with
 * that same id and checks the rows against the table. With Alt held it asks for copy targets under
 * the hovered row; otherwise it asks for a new order at the table's insert index. The rows that
 * result are then selected.
 */
#include "quarro/gui/Quarro_TableListComponent.h"

using namespace tessary_editor::quarro;

Quarro_TableListComponent::Quarro_TableListComponent(ui::Quarro_TableViewInterface& viewIn,
                                                     ui::Quarro_UserListControllerInterface& controllerIn,
                                                     const juce::String& id, const juce::String& tableName)
    : view(&viewIn), controller(&controllerIn), dragId(id)
{
    table = std::make_unique<ui::Quarro_DraggableTableListBox>(this, this);
    table->setName(tableName);
    addAndMakeVisible(*table);

    auto& header = table->getHeader();
    // Column ids start at 1, since JUCE reserves id 0, and every column's text and widths come
    // from the view; -1 leaves the maximum width open.
    for (int column = 1; column <= view->getNumColumns(); ++column)
        header.addColumn(view->getColumnName(column), column, view->getColumnWidth(column),
                         view->getColumnMinimumWidth(column), -1, view->getColumnPropertyFlags(column));
    header.setColour(juce::TableHeaderComponent::textColourId, juce::Colour(0xFFFFFFFF));
    header.setColour(juce::TableHeaderComponent::backgroundColourId, juce::Colour(0xFF2D2D2D));
    header.setColour(juce::TableHeaderComponent::outlineColourId, juce::Colour(0xFF2D2D2D));
    header.setColour(juce::TableHeaderComponent::highlightColourId, juce::Colour(0xFF2D2D2D));
    header.setPopupMenuActive(false);
    table->setMultipleSelectionEnabled(true);
    table->setRowHeight(30);
    table->setHeaderHeight(30);
    // Scroll steps are 20 pixels horizontally and 30 vertically, which is one row.
    table->getViewport()->setSingleStepSizes(20, 30);
    // The listener registered here is removed in the destructor before the table is released.
    data::Quarro_DataChangeBroadcaster::getInstance()->addListener(this);
}

Quarro_TableListComponent::~Quarro_TableListComponent()
{
    data::Quarro_DataChangeBroadcaster::getInstance()->removeListener(this);
    table.reset();
}

void Quarro_TableListComponent::paint(juce::Graphics& g)
{
    g.fillAll(juce::Colour(0xFF646464));
}

void Quarro_TableListComponent::resized()
{
    table->setBounds(getLocalBounds());
}

int Quarro_TableListComponent::getNumRows()
{
    return view->getNumRows();
}

void Quarro_TableListComponent::paintRowBackground(juce::Graphics& g, int row, int width, int height,
                                                   bool selected)
{
    view->paintRowBackground(g, row, width, height, selected);
    // Drop feedback is drawn only while the table reports a drag in progress.
    if (!table->dragging)
        return;
    // With Alt held the drop copies rather than moves, so the hovered row is filled instead of
    // drawing an insert line.
    if (juce::ModifierKeys::getCurrentModifiers().isAltDown())
    {
        if (row == table->hoverRow)
        {
            g.setColour(copyTargetColour);
            g.fillRect(0, 0, width, height);
        }
        return;
    }
    const int insert = table->insertIndex;
    if (insert < 0)
        return;
    const int rows = getNumRows();
    // An insert index past the last row marks the bottom of the last row. For example, with 200
    // rows, insert 200 draws on row 199 at height - 2, while insert 5 draws at the top of row 5.
    const int marked = insert < rows ? insert : insert - 1;
    if (row != marked)
        return;
    g.setColour(insertLineColour);
    g.fillRect(0, insert < rows ? 0 : height - 2, width, 2);
}

void Quarro_TableListComponent::paintCell(juce::Graphics& g, int row, int columnId, int width, int height,
                                          bool selected)
{
    prepareCellPaint(g);
    view->paintCell(g, row, columnId, width, height, selected);
    if (columnId != 0)
        view->cellPainted(columnId, width, height);
}

juce::var Quarro_TableListComponent::getDragSourceDescription(const juce::SparseSet<int>& selectedRows)
{
    // The description carries the drag id, so only a list with the same id accepts the drop.
    ui::Quarro_UserListDragItem item(dragId);
    for (int i = 0; i < selectedRows.size(); ++i)
        item.addRow(selectedRows[i]);
    return item.toDescription();
}

juce::Component* Quarro_TableListComponent::refreshComponentForCell(int row, int columnId, bool selected,
                                                                    juce::Component* existing)
{
    return view->refreshComponentForCell(row, columnId, selected, existing);
}

bool Quarro_TableListComponent::isInterestedInDragSource(const juce::DragAndDropTarget::SourceDetails& details)
{
    return ui::isDragDescriptionOf(dragId, details);
}

void Quarro_TableListComponent::itemDropped(const juce::DragAndDropTarget::SourceDetails& details)
{
    if (!ui::isDragDescriptionOf(dragId, details))
        return;
    const int rows = getNumRows();
    // The dragged rows are checked against the current row count before use, and an empty result
    // ends the drop.
    const auto dragged = ui::checkedDragRows(ui::Quarro_UserListDragItem(details.description).rows, rows);
    if (dragged.empty())
        return;

    juce::SparseSet<int> newSelection;
    if (juce::ModifierKeys::getCurrentModifiers().isAltDown())
    {
        // A copy needs a hovered row; without one the drop does nothing.
        const int hover = table->hoverRow;
        if (hover < 0)
            return;
        ui::Quarro_DragCopyTarget copy(rows);
        const auto targets = copy.computeTargets(hover, dragged);
        controller->copyRows(targets, hover);
        // Each copy target becomes one selected row.
        for (const auto& entry : targets)
            newSelection.addRange({entry.first, entry.first + 1});
    }
    else
    {
        const int insert = table->insertIndex;
        if (insert < 0)
            return;
        // This identity order 0 to rows - 1 is what the insert helper rearranges. Its
        // movedRowPositions then says where the dragged rows landed, and those positions become
        // the selection.
        std::list<int> order;
        for (int i = 0; i < rows; ++i)
            order.push_back(i);
        ui::Quarro_DragInsertOrder move(&order);
        const auto newOrder = move.computeOrder(insert, dragged);
        controller->reorderRows(newOrder, insert);
        for (int position : move.movedRowPositions)
            newSelection.addRange({position, position + 1});
    }
    // Sent with notification, so the table's selection listeners hear of the new rows.
    table->setSelectedRows(newSelection, juce::sendNotification);
}

std::vector<int> Quarro_TableListComponent::getSelectedRowList() const
{
    std::vector<int> rows;
    const auto selected = table->getSelectedRows();
    const int count = view->getNumRows();
    // Selected indices outside the view's current row count are left out.
    for (int i = 0; i < selected.size(); ++i)
        if (selected[i] >= 0 && selected[i] < count)
            rows.push_back(selected[i]);
    return rows;
}

void Quarro_TableListComponent::handleRowMouseDown(int row)
{
    selectOnMouseUp = false;
    // Pressing on a row that is already selected postpones the selection change to mouse-up, so
    // dragging several selected rows keeps them all selected.
    if (table->isRowSelected(row))
    {
        selectOnMouseUp = true;
        return;
    }
    table->selectRowsBasedOnModifierKeys(row, juce::ModifierKeys::getCurrentModifiers(), false);
}

void Quarro_TableListComponent::handleRowMouseUp(int row)
{
    if (selectOnMouseUp)
        table->selectRowsBasedOnModifierKeys(row, juce::ModifierKeys::getCurrentModifiers(), true);
}

void Quarro_TableListComponent::handleRowMouseDrag(int row, const juce::MouseEvent& event)
{
    if (isDragAndDropActive())
        return;
    auto* rowComponent = table->getComponentForRowNumber(row);
    if (rowComponent == nullptr)
        return;
    const auto down = event.getMouseDownPosition().roundToInt();
    const auto now = event.getPosition();
    // The drag starts only once the pointer has moved 5 pixels, counted as |dx| + |dy|; for
    // example, 3 across and 2 down is enough.
    if (std::abs(now.x - down.x) + std::abs(now.y - down.y) < 5)
        return;
    ui::Quarro_UserListDragItem item(dragId);
    for (int selected : getSelectedRowList())
        item.addRow(selected);
    // If no valid rows are selected, there is no drag.
    if (item.rows.empty())
        return;
    const auto image = rowComponent->createComponentSnapshot(rowComponent->getLocalBounds(), true, 1.0f);
    // The image's left edge at the list's, its top at the pointer.
    const juce::Point<int> offset(-event.getEventRelativeTo(this).getPosition().x, 0);
    // false keeps the drag inside the application's own windows.
    startDragging(item.toDescription(), this, juce::ScaledImage(image), false, &offset);
}

int Quarro_TableListComponent::rowAt(const juce::Component& from, int x, int y) const
{
    const auto& box = *table;
    const auto inBox = box.getLocalPoint(&from, juce::Point<int>(x, y));
    auto* viewport = box.getViewport();
    if (inBox.x < 0 || inBox.x >= box.getWidth() || viewport == nullptr)
        return -1;
    // Gives the point's distance from the top of the rows: the scroll position is added and the
    // viewport's offset below the header is subtracted. For example, y 100 with the viewport at 30
    // and scrolled 60 gives 130, which is row 4 with 30-pixel rows.
    const int offset = inBox.y + viewport->getViewPositionY() - viewport->getY();
    if (offset < 0)
        return -1;
    // jmax keeps the divisor at least 1 even if the row height is 0.
    const int row = offset / juce::jmax(1, box.getRowHeight());
    return row < view->getNumRows() ? row : -1;
}

std::pair<int, int> Quarro_TableListComponent::dropTarget(const juce::StringArray& files,
                                                          const juce::String& extension,
                                                          const juce::Component& from, int x, int y) const
{
    const int rows = view->getNumRows();
    for (int i = 0; i < files.size(); ++i)
    {
        if (!files[i].endsWithIgnoreCase(extension))
            continue;
        // The row under the point is the same for every file, and each matching file's index is
        // added to it. For example, with 200 rows and row 198, the file at index 1 targets 199,
        // while index 2 would fall past the end and is passed over.
        const int row = rowAt(from, x, y);
        // If there is no row under the point, the search ends at once.
        if (row < 0)
            break;
        if (i + row < rows)
            return {i, i + row};
    }
    return {-1, -1};
}
