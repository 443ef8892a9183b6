#pragma once

#include "rusvel/core/Container.h"
#include "rusvel/gui/RusvelGuiSupport.h"
#include "rusvel/gui/Rusvel_ListInterfaces.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <functional>

namespace tessary_editor::rusvel
{
class Rusvel_TableListComponent;

// Told of mouse events on a name cell, with the component they happened on.
class Rusvel_ProgramListItemMouseListener
{
public:
    virtual ~Rusvel_ProgramListItemMouseListener() = default;
    virtual void itemMouseDown(juce::Component* source, const juce::MouseEvent&) = 0;
    virtual void itemMouseUp(juce::Component* source, const juce::MouseEvent&) = 0;
    virtual void itemMouseDrag(juce::Component* source, const juce::MouseEvent&) = 0;
};

class ProgramListItemMouseListenerHolder
{
public:
    virtual ~ProgramListItemMouseListenerHolder() = default;
    void addItemMouseListener(Rusvel_ProgramListItemMouseListener* l);
    void removeItemMouseListener(Rusvel_ProgramListItemMouseListener* l);

protected:
    void relayMouse(juce::Component* source, const juce::MouseEvent& e,
                    void (Rusvel_ProgramListItemMouseListener::*call)(juce::Component*,
                                                                      const juce::MouseEvent&));
    std::vector<Rusvel_ProgramListItemMouseListener*> itemMouseListeners;
};

class Rusvel_ProgramListItemComponentListener : public juce::Label::Listener
{
};

// The editable program name of a library row: a double click opens its
// editor; presses and drags still select and drag the row.
class Rusvel_ProgramListItemLabel : public juce::Label, public ProgramListItemMouseListenerHolder
{
public:
    Rusvel_ProgramListItemLabel();
    void paint(juce::Graphics&) override;
    void editorShown(juce::TextEditor*) override {}
    void editorAboutToBeHidden(juce::TextEditor*) override {}
    void mouseDown(const juce::MouseEvent&) override;
    void mouseDrag(const juce::MouseEvent&) override;
    void mouseUp(const juce::MouseEvent&) override;

    int32_t row = 0;
};

class Rusvel_ProgramListItemComponentWrapper : public juce::Component,
                                               public Rusvel_ProgramListItemMouseListener,
                                               public ProgramListItemMouseListenerHolder
{
public:
    Rusvel_ProgramListItemComponentWrapper();
    void itemMouseDown(juce::Component*, const juce::MouseEvent&) override;
    void itemMouseUp(juce::Component*, const juce::MouseEvent&) override;
    void itemMouseDrag(juce::Component*, const juce::MouseEvent&) override;
    void resized() override;

    int32_t row = 0;
    Rusvel_ProgramListItemLabel label;
};

// Texts of a program record for the tables.
namespace program_text
{
juce::String name(const data::Rusvel_ProgramData& program);
juce::String filterType(const data::Rusvel_ProgramData& program);
juce::String ampEGType(const data::Rusvel_ProgramData& program);
// A valid record: "PROG", "PRED" and the version word.
bool isValid(const data::Rusvel_ProgramData& program);
// Bytes as Latin-1 characters up to the first zero byte.
juce::String latin1(const uint8_t* bytes, size_t length);
} // namespace program_text
} // namespace tessary_editor::rusvel

namespace tessary_editor::rusvel_ui
{
using Programs = std::array<rusvel::data::Rusvel_ProgramData, rusvel::programCount>;

// Shared cell painting of the two program tables.
class ProgramListViewBase : public rusvel::ui::Rusvel_ListViewInterface,
                            public rusvel::Rusvel_ProgramListItemMouseListener
{
public:
    explicit ProgramListViewBase(Programs* programArray) : programs(programArray) {}

    int getColumnCount() override { return 8; }
    juce::String getColumnName(int columnId) override;
    int getColumnWidth(int columnId) override;

    void itemMouseDown(juce::Component* source, const juce::MouseEvent& e) override;
    void itemMouseUp(juce::Component* source, const juce::MouseEvent& e) override;
    void itemMouseDrag(juce::Component* source, const juce::MouseEvent& e) override;

    Programs* programs;

    void paintCell(juce::Graphics&, int row, int columnId, int width, int height, bool selected) override;
    // The text and colour of a cell, as painted (an empty text for none).
    virtual rusvel::ListCell cellFor(int row, int columnId, bool selected) = 0;

protected:
    // Columns 2 to 8 of a program that holds data.
    static rusvel::ListCell programCell(const rusvel::data::Rusvel_ProgramData& program, int columnId);
    // Library slot n, or slot 0 after the index error line.
    rusvel::data::Rusvel_ProgramData& librarySlot(int n);
};

// The library table: 100 rows with an editable name cell.
class Rusvel_ProgramListView : public ProgramListViewBase,
                               public rusvel::Rusvel_ProgramListItemComponentListener
{
public:
    using ProgramListViewBase::ProgramListViewBase;

    int getNumRows() override { return rusvel::libraryProgramCount; }
    void paintRowBackground(juce::Graphics&, int row, int width, int height, bool selected) override;
    rusvel::ListCell cellFor(int row, int columnId, bool selected) override;
    juce::Component* refreshComponentForCell(int row, int columnId, bool selected,
                                             juce::Component* existing) override;
    void labelTextChanged(juce::Label*) override;

    // The first 15 characters, anything but space, letters, digits and "_"
    // as a space; empty when nothing acceptable is left.
    static juce::String cleanProgramName(const juce::String& typed);

    // The library list the rename checks the selection of.
    std::function<rusvel::Rusvel_TableListComponent*()> findLibraryList;
};

// The current-program table: one row, no editable cells.
class Rusvel_CurrentProgramListView : public ProgramListViewBase, public juce::Label::Listener
{
public:
    using ProgramListViewBase::ProgramListViewBase;

    int getNumRows() override { return 1; }
    juce::String getColumnName(int columnId) override
    {
        return columnId == 1 ? juce::String() : ProgramListViewBase::getColumnName(columnId);
    }
    void paintRowBackground(juce::Graphics&, int row, int width, int height, bool selected) override;
    rusvel::ListCell cellFor(int row, int columnId, bool selected) override;
    void labelTextChanged(juce::Label*) override {}
};

// Library programs: publishes the selection, moves and copies programs as one undo step.
class Rusvel_ProgramListController : public rusvel::ui::Rusvel_UserListControllerInterface
{
public:
    explicit Rusvel_ProgramListController(Programs* programArray) : programs(programArray) {}
    void selectionChanged(const std::vector<int>& rows) override;
    void reorder(const std::vector<int>& newOrder, int insertIndex) override;
    void copy(const std::map<int, int>& targetToSource, int targetRow) override;

    Programs* programs;
};

// The current program: its row means no library slot, so it publishes nothing.
class Rusvel_CurrentProgramListController : public rusvel::ui::Rusvel_UserListControllerInterface
{
public:
    explicit Rusvel_CurrentProgramListController(Programs* programArray) : programs(programArray) {}
    void selectionChanged(const std::vector<int>&) override {}
    void reorder(const std::vector<int>& newOrder, int insertIndex) override;
    void copy(const std::map<int, int>& targetToSource, int targetRow) override;

    Programs* programs;

private:
    void reapply(size_t times);
};
} // namespace tessary_editor::rusvel_ui
