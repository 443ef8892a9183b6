#pragma once

#include "rusvel/core/RusvelSingleton.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <map>
#include <vector>

namespace tessary_editor::rusvel::ui
{
// Told of mouse events on a list's cell components, by row.
class Rusvel_ListRowMouseListener
{
public:
    virtual ~Rusvel_ListRowMouseListener() = default;
    virtual void itemMouseDown(int row, const juce::MouseEvent&) = 0;
    virtual void itemMouseUp(int row, const juce::MouseEvent&) = 0;
    virtual void itemMouseDrag(int row, const juce::MouseEvent&) = 0;
};
using Rusvel_ProgramListViewListener = Rusvel_ListRowMouseListener;
using Rusvel_UserListViewListener = Rusvel_ListRowMouseListener;

// What a Rusvel table shows: its rows, columns, row backgrounds and cells.
class Rusvel_ListViewInterface : public Rusvel_ListenerHolder<Rusvel_ListRowMouseListener>
{
public:
    ~Rusvel_ListViewInterface() override = default;

    // After every painted cell of the library list.
    virtual void cellPainted(int /*columnId*/, int /*width*/, int /*height*/) {}
    virtual int getNumRows() = 0;
    virtual int getColumnCount() = 0;
    virtual juce::String getColumnName(int columnId) = 0;
    virtual int getColumnWidth(int columnId) = 0;
    virtual int getColumnMinimumWidth(int) { return 20; }
    // Visible and resizable, nothing else.
    virtual int getColumnPropertyFlags(int) { return 3; }
    virtual void paintRowBackground(juce::Graphics&, int row, int width, int height, bool selected) = 0;
    virtual void paintCell(juce::Graphics&, int row, int columnId, int width, int height, bool selected) = 0;
    virtual juce::Component* refreshComponentForCell(int row, int columnId, bool selected,
                                                     juce::Component* existing)
    {
        juce::ignoreUnused(row, columnId, selected);
        delete existing;
        return nullptr;
    }

protected:
    void relay(int row, const juce::MouseEvent& e,
               void (Rusvel_ListRowMouseListener::*call)(int, const juce::MouseEvent&))
    {
        callListeners([&](Rusvel_ListRowMouseListener& l) { (l.*call)(row, e); });
    }
};
using Rusvel_ProgramListViewInterface = Rusvel_ListViewInterface;
using Rusvel_UserListViewInterface = Rusvel_ListViewInterface;

// What a Rusvel table does with its selection and with drops: publishes the
// selection and turns a move or copy of rows into one undo step.
class Rusvel_UserListControllerInterface
{
public:
    virtual ~Rusvel_UserListControllerInterface() = default;
    virtual void selectionChanged(const std::vector<int>& rows) = 0;
    virtual void selectionCommitted() {}
    virtual void contentRefreshed() {}
    // Entry j of newOrder is the row whose content goes to row j.
    virtual void reorder(const std::vector<int>& newOrder, int insertIndex) = 0;
    virtual void copy(const std::map<int, int>& targetToSource, int targetRow) = 0;
};
} // namespace tessary_editor::rusvel::ui
