#pragma once

#include "rusvel/core/ModuleState.h"
#include "rusvel/gui/Rusvel_ListDrag.h"
#include "rusvel/gui/Rusvel_ListInterfaces.h"
#include "rusvel/gui/rusvel_DraggableTableListBox.h"

#include <memory>

namespace tessary_editor::rusvel
{
// The shell every Rusvel table shares: the table's model and drag container.
// Rows, columns and painting come from a view, selection and row edits go to
// a controller; the shell selects, starts row drags, draws the drop
// indicator, accepts drops of its own type and refreshes on data changes.
class Rusvel_TableListComponent : public juce::Component,
                                  public juce::TableListBoxModel,
                                  public data::DataChangeObserver,
                                  public ui::Rusvel_DraggableTableListBoxListener,
                                  public juce::DragAndDropContainer,
                                  public ui::Rusvel_ListRowMouseListener,
                                  public juce::ChangeListener
{
public:
    Rusvel_TableListComponent(ui::Rusvel_ListViewInterface* view,
                              ui::Rusvel_UserListControllerInterface* controller,
                              const juce::String& dragType, const juce::String& tableName);
    ~Rusvel_TableListComponent() override;

    void changeListenerCallback(juce::ChangeBroadcaster* source) override;
    int getNumRows() override;
    void paintRowBackground(juce::Graphics&, int row, int width, int height, bool selected) override;
    void paintCell(juce::Graphics&, int row, int columnId, int width, int height, bool selected) override;
    void selectedRowsChanged(int lastRowSelected) override;
    juce::var getDragSourceDescription(const juce::SparseSet<int>& rows) override;
    juce::Component* refreshComponentForCell(int row, int columnId, bool selected,
                                             juce::Component* existing) override;
    void dataChanged() override;
    void itemMouseDown(int row, const juce::MouseEvent&) override;
    void itemMouseUp(int row, const juce::MouseEvent&) override;
    void itemMouseDrag(int row, const juce::MouseEvent&) override;
    bool isInterestedInListDrag(const juce::var& description, juce::Component* source,
                                juce::Point<int>) override;
    void listItemDropped(const juce::var& description, juce::Component* source, juce::Point<int>) override;

    void paint(juce::Graphics&) override;
    void resized() override;

    // Rows and header 30 pixels high, read again and repainted.
    void applyRowHeight();

    // The rows the table shows as selected, ascending.
    std::vector<int> selectedRows() const;
    // Selects exactly these rows (notify: the controller hears of it).
    void selectRows(const std::vector<int>& rows, bool notify);

    ui::rusvel_DraggableTableListBox& getTable() { return *table; }
    ui::Rusvel_ListViewInterface* getView() const { return view; }

    ui::Rusvel_ListViewInterface* view;
    ui::Rusvel_UserListControllerInterface* controller;
    juce::uint32 insertLineColour = 0xffdce442;
    juce::uint32 copyTargetColour = 0xffdce442;
    juce::String dragTypeName;
    bool selectOnMouseUp = false;

    // The Option (alt) key, read at paint and drop time.
    static bool isCopyModifierDown();

protected:
    // The drop indicator of a row while a drag hovers: an insertion bar, or
    // with Option the target row filled.
    virtual void paintDropIndicator(juce::Graphics&, int row, int width, int height);
    // What a drop of this table's own type does; by default a move, or a copy with Option.
    virtual void handleDrop(const ui::Rusvel_UserListDragItem& item, juce::Component* source);
    void moveOrCopyDrop(const std::vector<int>& rows);

    std::unique_ptr<ui::rusvel_DraggableTableListBox> table;
};
} // namespace tessary_editor::rusvel
