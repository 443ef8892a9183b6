/*
 * Declares the user generic FX list: a view that paints slots from a shared record array, a
 * controller that turns selection, reorder and copy into status and undo actions, a table
 * component that connects the two, and the pane that owns them and accepts unit file drops. The
 * view and the controller each hold a pointer to the first record of the same array, so changes
 * made through undo actions show on the next repaint. The pane builds the list after its view and
 * controller, and the list keeps a reference to the view to listen for data changes.
 */
#pragma once

#include "quarro/core/Quarro_UserGenericFXData.h"
#include "quarro/gui/QuarroLookAndFeel.h"
#include "quarro/gui/Quarro_ListInterfaces.h"
#include "quarro/gui/Quarro_TableListComponent.h"

// The GENERIC FX page's list of the 50 user slots: unit name, developer,
// versions and whether the slot is in step with the device. Slots move and
// copy by drag as one undo step; a unit file dropped on a row loads into it.
class Quarro_UserListItemMouseListener
{
public:
    virtual ~Quarro_UserListItemMouseListener() = default;
    // Every mouse callback defaults to doing nothing, so an implementer overrides only the ones it
    // needs.
    virtual void itemMouseDown(juce::Component*, const juce::MouseEvent&) {}
    virtual void itemMouseUp(juce::Component*, const juce::MouseEvent&) {}
    virtual void itemMouseDrag(juce::Component*, const juce::MouseEvent&) {}
};

namespace tessary_editor::quarro::quarro_ui
{
class Quarro_UserGenericFXListView : public ui::Quarro_UserListViewInterface,
                                     public juce::Label::Listener,
                                     public Quarro_UserListItemMouseListener
{
public:
    // The view keeps the pointer to the first record and never deletes it; the array must outlive
    // the view.
    explicit Quarro_UserGenericFXListView(data::Quarro_UserGenericFXData* firstRecord) : records(firstRecord) {}

    // One row per user slot.
    int getNumRows() override { return userSlotCount; }
    // Columns are numbered 1 to 6: slot, name, developer, version, API and sync state.
    int getNumColumns() override { return 6; }
    juce::String getColumnName(int columnId) override;
    int getColumnWidth(int columnId) override;
    int getColumnMinimumWidth(int) override { return 20; }
    int getColumnPropertyFlags(int) override { return 3; }
    void paintRowBackground(juce::Graphics&, int row, int width, int height, bool selected) override;
    void paintCell(juce::Graphics&, int row, int columnId, int width, int height, bool selected) override;
    // Always returns null, so every cell is drawn by paintCell.
    juce::Component* refreshComponentForCell(int, int, bool, juce::Component* existing) override;
    // Cells are not editable labels, so label edits are ignored.
    void labelTextChanged(juce::Label*) override {}

    // The texts of a slot's cells (column ids 2-6), as the list shows them.
    static juce::String cellText(const data::Quarro_UserGenericFXData& record, int columnId);
    // What a cell of the table shows.
    ui::Quarro_ListCell cellFor(int row, int columnId, bool selected) const;
    // A packed version word as "major.minor-patch", each at most 99.
    static juce::String versionText(uint32_t word);

private:
    data::Quarro_UserGenericFXData* records;
};

class Quarro_UserGenericFXListController : public ui::Quarro_UserListControllerInterface
{
public:
    // Reads the same record array as the view and does not own it.
    explicit Quarro_UserGenericFXListController(data::Quarro_UserGenericFXData* firstRecord) : records(firstRecord)
    {
    }

    void setSelectedRows(const std::vector<int>& rows) override;
    // Neither selectionChanged nor selectionResent has any work in this controller.
    void selectionChanged() override {}
    void selectionResent() override {}
    void reorderRows(const std::vector<int>& order, int insertRow) override;
    void copyRows(const std::map<int, int>& targets, int targetRow) override;

private:
    data::Quarro_UserGenericFXData* records;
};
} // namespace tessary_editor::quarro::quarro_ui

class Quarro_UserListComponent : public Quarro_TableListComponent,
                                 public tessary_editor::quarro::ui::Quarro_UserListViewListener
{
public:
    Quarro_UserListComponent(tessary_editor::quarro::ui::Quarro_UserListViewInterface& view,
                             tessary_editor::quarro::ui::Quarro_UserListControllerInterface& controller);
    ~Quarro_UserListComponent() override;

    void selectedRowsChanged(int lastRowSelected) override;
    void dataChanged() override;
    void rowMouseDown(int row, const juce::MouseEvent&) override { handleRowMouseDown(row); }
    void rowMouseUp(int row, const juce::MouseEvent&) override { handleRowMouseUp(row); }
    void rowMouseDrag(int row, const juce::MouseEvent& e) override { handleRowMouseDrag(row, e); }

protected:
    // Cell text starts white before each cell picks its own colour.
    void prepareCellPaint(juce::Graphics& g) override { g.setColour(juce::Colours::white); }

private:
    // Kept so the destructor can remove this list from the view it listened to.
    tessary_editor::quarro::ui::Quarro_UserListViewInterface& userView;
};

class Quarro_UserGenericFXPaneComponent : public juce::Component,
                                          public juce::DragAndDropContainer,
                                          public juce::ApplicationCommandTarget,
                                          public juce::FileDragAndDropTarget
{
public:
    Quarro_UserGenericFXPaneComponent();
    ~Quarro_UserGenericFXPaneComponent() override;

    void paint(juce::Graphics&) override;
    void resized() override;
    void parentSizeChanged() override;
    juce::ApplicationCommandTarget* getNextCommandTarget() override { return nullptr; }
    void getAllCommands(juce::Array<juce::CommandID>&) override {}
    void getCommandInfo(juce::CommandID, juce::ApplicationCommandInfo&) override {}
    bool perform(const InvocationInfo&) override { return false; }
    bool isInterestedInFileDrag(const juce::StringArray& files) override;
    void filesDropped(const juce::StringArray& files, int x, int y) override;

    // Loads a unit file into slot t as one undo step, or shows why not.
    static void loadUnitFile(const juce::File& file, int slot);

    // View and controller are declared before the list, so they are built before the list's
    // constructor uses them and destroyed after the list.
    tessary_editor::quarro::quarro_ui::Quarro_UserGenericFXListView view;
    tessary_editor::quarro::quarro_ui::Quarro_UserGenericFXListController controller;
    QuarroLookAndFeel lookAndFeel;
    // Created in the pane's constructor once the view, controller and look and feel exist.
    std::unique_ptr<Quarro_UserListComponent> list;
};
