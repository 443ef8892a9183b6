#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <list>
#include <map>
#include <vector>

// The table of the PROGRAM and GENERIC FX lists: a table list box that takes
// drags of its own rows back, shows where they would land and scrolls by
// itself near its top and bottom edges, with the helpers that turn a drop
// into a new row order (move) or into target rows (copy).
namespace tessary_editor::quarro::ui
{
class Quarro_DraggableTableListBoxListener
{
public:
    virtual ~Quarro_DraggableTableListBoxListener() = default;
    virtual bool isInterestedInDragSource(const juce::DragAndDropTarget::SourceDetails& details) = 0;
    virtual void itemDropped(const juce::DragAndDropTarget::SourceDetails& details) = 0;
};

class Quarro_DraggableTableListBox : public juce::TableListBox, public juce::DragAndDropTarget, public juce::Timer
{
public:
    Quarro_DraggableTableListBox(juce::TableListBoxModel* model, Quarro_DraggableTableListBoxListener* owner);
    ~Quarro_DraggableTableListBox() override;

    bool isInterestedInDragSource(const SourceDetails& details) override;
    void itemDragEnter(const SourceDetails& details) override;
    void itemDragMove(const SourceDetails& details) override;
    void itemDragExit(const SourceDetails& details) override;
    void itemDropped(const SourceDetails& details) override;
    void timerCallback() override;

    // Follows the pointer at (x, y) in the table's coordinates.
    void updateDragPosition(juce::Point<int> position);
    void endDragFeedback();

    Quarro_DraggableTableListBoxListener* listener;
    bool dragging = false;
    int insertIndex = -1;
    int hoverRow = -1;
    double scrollSpeed = 0.0;
};

// A drag description: [drag id, [rows...]].
class Quarro_UserListDragItem
{
public:
    explicit Quarro_UserListDragItem(const juce::String& id) : dragId(id) {}
    explicit Quarro_UserListDragItem(const juce::var& description);
    virtual ~Quarro_UserListDragItem() = default;

    void addRow(int row) { rows.push_back(row); }
    juce::var toDescription() const;

    juce::String dragId;
    std::vector<int> rows;
};

// The rows after moving a block of rows before an insert position.
class Quarro_DragInsertOrder
{
public:
    explicit Quarro_DragInsertOrder(const std::list<int>* order) : currentOrder(order) {}
    virtual ~Quarro_DragInsertOrder() = default;

    const std::vector<int>& computeOrder(int insertIndex, const std::vector<int>& movedRows);

    const std::list<int>* currentOrder;
    std::vector<int> newOrder;
    std::vector<int> movedRowPositions;
};

// Target row -> source row of a block of rows copied onto a drop row; the
// block never runs past the last row.
class Quarro_DragCopyTarget
{
public:
    explicit Quarro_DragCopyTarget(int rows) : rowCount(rows) {}
    virtual ~Quarro_DragCopyTarget() = default;

    const std::map<int, int>& computeTargets(int dropRow, const std::vector<int>& sourceRows);

    int rowCount;
    std::map<int, int> targets;
};

// The description is [id, [...], ...] with exactly that id.
bool isDragDescriptionOf(const juce::String& id, const juce::DragAndDropTarget::SourceDetails& details);
bool isDragDescriptionOf(const juce::String& id, const juce::var& description);

// The rows 0..count-1 a drag description names, in its order; rows outside
// the table or named twice are left out.
std::vector<int> checkedDragRows(const std::vector<int>& rows, int count);
} // namespace tessary_editor::quarro::ui
