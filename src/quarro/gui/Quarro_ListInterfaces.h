#pragma once

#include "quarro/core/Quarro_DataChangeBroadcaster.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <map>
#include <vector>

// The pieces a Quarro list is made of: a view that answers the table's
// questions about rows, columns and painting, and a controller that turns
// selections and drops into actions.
namespace tessary_editor::quarro::ui
{
// What a cell shows: its text and the colour it is drawn in.
struct Quarro_ListCell
{
    juce::String text;
    juce::Colour colour;

    bool operator==(const Quarro_ListCell&) const = default;
};

// What both views answer.
class Quarro_TableViewInterface
{
public:
    virtual ~Quarro_TableViewInterface() = default;
    virtual int getNumRows() = 0;
    virtual int getNumColumns() = 0;
    virtual juce::String getColumnName(int columnId) = 0;
    virtual int getColumnWidth(int columnId) = 0;
    virtual int getColumnMinimumWidth(int columnId) = 0;
    virtual int getColumnPropertyFlags(int columnId) = 0;
    virtual void paintRowBackground(juce::Graphics&, int row, int width, int height, bool selected) = 0;
    virtual void paintCell(juce::Graphics&, int row, int columnId, int width, int height, bool selected) = 0;
    virtual juce::Component* refreshComponentForCell(int row, int columnId, bool selected,
                                                     juce::Component* existing) = 0;
    virtual void cellPainted(int columnId, int width, int height)
    {
        (void) columnId;
        (void) width;
        (void) height;
    }
};

// Mouse events on a row's cell component, as the view passes them on.
class Quarro_RowMouseListener
{
public:
    virtual ~Quarro_RowMouseListener() = default;
    virtual void rowMouseDown(int row, const juce::MouseEvent&) = 0;
    virtual void rowMouseUp(int row, const juce::MouseEvent&) = 0;
    virtual void rowMouseDrag(int row, const juce::MouseEvent&) = 0;
};

class Quarro_ProgramListViewListener : public Quarro_RowMouseListener
{
};

class Quarro_UserListViewListener : public Quarro_RowMouseListener
{
};

class Quarro_ProgramListViewInterface : public Quarro_ListenerHolder<Quarro_ProgramListViewListener>,
                                        public Quarro_TableViewInterface
{
};

class Quarro_UserListViewInterface : public Quarro_ListenerHolder<Quarro_UserListViewListener>,
                                     public Quarro_TableViewInterface
{
};

class Quarro_UserListControllerInterface
{
public:
    virtual ~Quarro_UserListControllerInterface() = default;
    virtual void setSelectedRows(const std::vector<int>& rows) = 0;
    virtual void selectionChanged() = 0;
    virtual void selectionResent() = 0;
    // New row k takes old row order[k].
    virtual void reorderRows(const std::vector<int>& order, int insertRow) = 0;
    // Target row -> source row.
    virtual void copyRows(const std::map<int, int>& targets, int targetRow) = 0;
};
} // namespace tessary_editor::quarro::ui
