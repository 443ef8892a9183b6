/*
 * A table list that takes column layout, cell painting and cell components from a list view, and
 * sends selection, moves and copies to a list controller. Either of the two may be null; the
 * matching work is then skipped, or the table reports zero rows. Dragged rows travel through JUCE
 * drag and drop as a description that holds the drag type and the row numbers, and drops of any
 * other type are refused. On a drop with Alt held, rows are copied onto targets derived from the
 * hovered row. Otherwise they are moved to the insert index, and the affected rows are selected
 * afterwards. Data changes refresh the table and the window title.
 */
#include "rusvel/gui/Rusvel_TableListComponent.h"

#include "rusvel/core/ApplicationHost.h"
#include "rusvel/gui/Rusvel_ListDrag.h"

#include <algorithm>
#include <cstdlib>

namespace tessary_editor::rusvel
{
Rusvel_TableListComponent::Rusvel_TableListComponent(ui::Rusvel_ListViewInterface* listView,
                                                     ui::Rusvel_UserListControllerInterface* listController,
                                                     const juce::String& dragType,
                                                     const juce::String& tableName)
    : view(listView), controller(listController), dragTypeName(dragType)
{
    table = std::make_unique<ui::rusvel_DraggableTableListBox>(juce::String(), this, this);
    addAndMakeVisible(*table);
    table->setName(tableName);
    auto& header = table->getHeader();
    // Column ids run from 1 to getColumnCount; with no view, the loop adds no columns.
    for (int id = 1; view != nullptr && id <= view->getColumnCount(); ++id)
        header.addColumn(view->getColumnName(id), id, view->getColumnWidth(id),
                         view->getColumnMinimumWidth(id), -1, view->getColumnPropertyFlags(id));
    header.setPopupMenuActive(false);
    table->setMultipleSelectionEnabled(true);
    if (view != nullptr)
        view->addListener(this);
    setSize(800, 515);
    table->selectRow(0);
    data::Rusvel_DataChangeBroadcaster::getInstance()->addListener(this);
}

Rusvel_TableListComponent::~Rusvel_TableListComponent()
{
    // Not made again at shutdown just to forget this list.
    if (auto* broadcaster = LockedInstance<data::Rusvel_DataChangeBroadcaster>::peek())
        broadcaster->removeListener(this);
    if (view != nullptr)
        view->removeListener(this);
    table.reset();
}

void Rusvel_TableListComponent::paint(juce::Graphics& g)
{
    g.fillAll(juce::Colour(0xff646464));
}

void Rusvel_TableListComponent::resized()
{
    table->setBounds(getLocalBounds());
}

void Rusvel_TableListComponent::applyRowHeight()
{
    table->setRowHeight(30);
    // Sets the scroll steps to 20 horizontally and 30 vertically, which matches the 30-pixel row
    // height.
    table->getViewport()->setSingleStepSizes(20, 30);
    table->updateContent();
    table->sendLookAndFeelChange();
    table->updateContent();
    table->repaint();
}

int Rusvel_TableListComponent::getNumRows()
{
    return view != nullptr ? view->getNumRows() : 0;
}

bool Rusvel_TableListComponent::isCopyModifierDown()
{
    // Alt is the copy modifier. It is read from the global modifier state, which paint and drop
    // callbacks can use even though they have no mouse event.
    return juce::ModifierKeys::currentModifiers.isAltDown();
}

void Rusvel_TableListComponent::paintRowBackground(juce::Graphics& g, int row, int width, int height,
                                                   bool selected)
{
    if (view != nullptr)
        view->paintRowBackground(g, row, width, height, selected);
    // The drop indicator is painted only while a drag hovers over the table.
    if (table->dragOver)
        paintDropIndicator(g, row, width, height);
}

void Rusvel_TableListComponent::paintDropIndicator(juce::Graphics& g, int row, int width, int height)
{
    if (isCopyModifierDown())
    {
        // In copy mode, only the hovered row is highlighted and no insert line is drawn.
        if (row == table->hoverRow)
            g.fillAll(juce::Colour(copyTargetColour));
        return;
    }
    const int k = table->insertIndex;
    if (k < 0)
        return;
    const int n = getNumRows();
    // Insert index k draws a line at the top of row k, and an index past the end draws it at the
    // bottom of the last row. For example, with n = 100, k = 5 marks y 0 to 2 of row 5, and k =
    // 100 marks the bottom two pixels of row 99.
    if ((k >= n ? k - 1 : k) != row)
        return;
    g.setColour(juce::Colour(insertLineColour));
    g.fillRect(0, k < n ? 0 : height - 2, width, 2);
}

void Rusvel_TableListComponent::paintCell(juce::Graphics& g, int row, int columnId, int width, int height,
                                          bool selected)
{
    g.setColour(juce::Colours::white);
    if (view != nullptr)
        view->paintCell(g, row, columnId, width, height, selected);
}

std::vector<int> Rusvel_TableListComponent::selectedRows() const
{
    std::vector<int> rows;
    // Rows are collected in ascending order by testing each row in turn.
    const int n = view != nullptr ? view->getNumRows() : 0;
    for (int row = 0; row < n; ++row)
        if (table->isRowSelected(row))
            rows.push_back(row);
    return rows;
}

void Rusvel_TableListComponent::selectRows(const std::vector<int>& rows, bool notify)
{
    juce::SparseSet<int> set;
    // Each row is added as the one-row range [row, row + 1).
    for (int row : rows)
        set.addRange({row, row + 1});
    // Passing false changes the selection without calling selectedRowsChanged, so the controller
    // is not told of it.
    table->setSelectedRows(set, notify ? juce::sendNotification : juce::dontSendNotification);
}

void Rusvel_TableListComponent::selectedRowsChanged(int)
{
    if (controller == nullptr)
        return;
    controller->selectionChanged(selectedRows());
    // The controller receives the new rows first and is then told that the selection is committed.
    controller->selectionCommitted();
}

void Rusvel_TableListComponent::changeListenerCallback(juce::ChangeBroadcaster* source)
{
    // Only change messages from a tab bar are handled. They republish the current selection and
    // refresh the controller.
    if (controller == nullptr || dynamic_cast<juce::TabbedButtonBar*>(source) == nullptr)
        return;
    controller->selectionChanged(selectedRows());
    controller->contentRefreshed();
}

juce::var Rusvel_TableListComponent::getDragSourceDescription(const juce::SparseSet<int>& rows)
{
    std::vector<int> dragged;
    for (int i = 0; i < rows.size(); ++i)
        dragged.push_back(rows[i]);
    // The rows are sorted ascending, whatever the order of the ranges in the set.
    std::sort(dragged.begin(), dragged.end());
    return ui::Rusvel_UserListDragItem(dragTypeName, dragged).toVar();
}

juce::Component* Rusvel_TableListComponent::refreshComponentForCell(int row, int columnId, bool selected,
                                                                    juce::Component* existing)
{
    if (view != nullptr)
        return view->refreshComponentForCell(row, columnId, selected, existing);
    // With no view, the old cell component is deleted and no component is returned.
    delete existing;
    return nullptr;
}

void Rusvel_TableListComponent::dataChanged()
{
    table->updateContent();
    table->repaint();
    if (controller != nullptr)
        controller->contentRefreshed();
    if (auto* host = ApplicationHost::getInstance())
        host->updateWindowTitle();
}

void Rusvel_TableListComponent::itemMouseDown(int row, const juce::MouseEvent&)
{
    // A press on a selected row keeps the selection until release, so
    // several rows can be dragged together.
    if (table->isRowSelected(row))
    {
        selectOnMouseUp = true;
        return;
    }
    selectOnMouseUp = false;
    table->selectRowsBasedOnModifierKeys(row, juce::ModifierKeys::currentModifiers, false);
}

void Rusvel_TableListComponent::itemMouseUp(int row, const juce::MouseEvent&)
{
    // This runs only when the press fell on a row that was already selected. For example, a plain
    // click without a drag on one of three selected rows leaves only that row selected.
    if (selectOnMouseUp)
        table->selectRowsBasedOnModifierKeys(row, juce::ModifierKeys::currentModifiers, true);
}

void Rusvel_TableListComponent::itemMouseDrag(int row, const juce::MouseEvent& event)
{
    if (isDragAndDropActive())
        return;
    auto* rowComponent = table->getComponentForRowNumber(row);
    if (rowComponent == nullptr)
        return;
    const auto e = event.getEventRelativeTo(this);
    const auto moved = e.getPosition() - e.getMouseDownPosition();
    // The distance is measured as |dx| + |dy|: a move of (3, 1) = 4 does not start a drag, while
    // (3, 2) = 5 does.
    if (std::abs(moved.x) + std::abs(moved.y) < 5)
        return;
    // The drag carries the whole current selection, in ascending order, and not only the row that
    // was pressed.
    const ui::Rusvel_UserListDragItem item(dragTypeName, selectedRows());
    if (item.rows.empty())
        return;
    const auto image = rowComponent->createComponentSnapshot(rowComponent->getLocalBounds(), true, 1.0f);
    // The snapshot is shifted left by the mouse's x position in this component, with no vertical
    // shift.
    const juce::Point<int> offset(-e.x, 0);
    startDragging(item.toVar(), this, juce::ScaledImage(image), false, &offset);
}

bool Rusvel_TableListComponent::isInterestedInListDrag(const juce::var& description, juce::Component*,
                                                       juce::Point<int>)
{
    return ui::Rusvel_UserListDragItem::isDragItemOfType(dragTypeName, description);
}

void Rusvel_TableListComponent::listItemDropped(const juce::var& description, juce::Component* source,
                                                juce::Point<int>)
{
    if (!ui::Rusvel_UserListDragItem::isDragItemOfType(dragTypeName, description))
        return;
    // The drag type is checked again here before the description is decoded into an item.
    handleDrop(ui::Rusvel_UserListDragItem(description), source);
}

void Rusvel_TableListComponent::handleDrop(const ui::Rusvel_UserListDragItem& item, juce::Component*)
{
    moveOrCopyDrop(item.rows);
}

void Rusvel_TableListComponent::moveOrCopyDrop(const std::vector<int>& rows)
{
    if (controller == nullptr)
        return;
    if (isCopyModifierDown())
    {
        // A negative hover row means no row is under the mouse, and the copy is dropped.
        const int b = table->hoverRow;
        if (b < 0)
            return;
        ui::Rusvel_DragCopyTarget copyTarget(getNumRows());
        const auto targets = copyTarget.compute(b, rows);
        // The targets map each target row to its source row. The target rows are then selected
        // with notification, so the controller also hears of the new selection.
        controller->copy(targets, b);
        std::vector<int> selection;
        for (const auto& [target, source] : targets)
            selection.push_back(target);
        selectRows(selection, true);
        return;
    }
    const int b = table->insertIndex;
    if (b < 0)
        return;
    // An identity order 0 to n−1 is rearranged so the dragged rows sit at index b. The controller
    // receives the full new order, and the positions where the dragged rows landed become the
    // selection.
    const auto order = ui::identityOrder(getNumRows());
    ui::Rusvel_DragInsertOrder insertOrder(&order);
    insertOrder.compute(b, rows);
    controller->reorder(insertOrder.newOrder, b);
    selectRows(insertOrder.movedPositions, true);
}
} // namespace tessary_editor::rusvel
