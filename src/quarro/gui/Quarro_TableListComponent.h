#pragma once

#include "quarro/gui/Quarro_DraggableTableListBox.h"
#include "quarro/gui/Quarro_ListInterfaces.h"

#include <memory>

// What the program list and the user-slot list share: the table with its
// header from the view, the drop feedback, row drags that carry the list's
// drag id, and drops handed to the controller as a new order or as copy
// targets, after the dragged rows are checked against the table.
class Quarro_TableListComponent : public juce::Component,
                                  public juce::TableListBoxModel,
                                  public tessary_editor::quarro::data::DataChangeObserver,
                                  public tessary_editor::quarro::ui::Quarro_DraggableTableListBoxListener,
                                  public juce::DragAndDropContainer,
                                  public juce::ChangeListener
{
public:
    Quarro_TableListComponent(tessary_editor::quarro::ui::Quarro_TableViewInterface& view,
                              tessary_editor::quarro::ui::Quarro_UserListControllerInterface& controller,
                              const juce::String& dragId, const juce::String& tableName);
    ~Quarro_TableListComponent() override;

    void paint(juce::Graphics&) override;
    void resized() override;
    void changeListenerCallback(juce::ChangeBroadcaster*) override {}
    int getNumRows() override;
    void paintRowBackground(juce::Graphics&, int row, int width, int height, bool selected) override;
    void paintCell(juce::Graphics&, int row, int columnId, int width, int height, bool selected) override;
    juce::var getDragSourceDescription(const juce::SparseSet<int>& selectedRows) override;
    juce::Component* refreshComponentForCell(int row, int columnId, bool selected,
                                             juce::Component* existing) override;
    bool isInterestedInDragSource(const juce::DragAndDropTarget::SourceDetails& details) override;
    void itemDropped(const juce::DragAndDropTarget::SourceDetails& details) override;

    // The row under a point of `from` (a parent of the list), -1 when none.
    int rowAt(const juce::Component& from, int x, int y) const;
    // The first file with the extension whose row under the drop (plus its
    // index among the files) is a row of the table: its index and target
    // row, or -1 and -1.
    std::pair<int, int> dropTarget(const juce::StringArray& files, const juce::String& extension,
                                   const juce::Component& from, int x, int y) const;

    // The selected rows, ascending.
    std::vector<int> getSelectedRowList() const;

    tessary_editor::quarro::ui::Quarro_TableViewInterface* view;
    tessary_editor::quarro::ui::Quarro_UserListControllerInterface* controller;
    juce::Colour insertLineColour{0xFFDCE442};
    juce::Colour copyTargetColour{0xFFDCE442};
    juce::String dragId;
    bool selectOnMouseUp = false;
    std::unique_ptr<tessary_editor::quarro::ui::Quarro_DraggableTableListBox> table;

protected:
    // Cell text colour before the view paints (the user list sets white).
    virtual void prepareCellPaint(juce::Graphics&) {}
    void handleRowMouseDown(int row);
    void handleRowMouseUp(int row);
    void handleRowMouseDrag(int row, const juce::MouseEvent& event);
};
