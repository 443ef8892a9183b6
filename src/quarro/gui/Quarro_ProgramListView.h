#pragma once

#include "quarro/core/Quarro_ProgramData.h"
#include "quarro/gui/Quarro_ListInterfaces.h"

#include <vector>

// The PROGRAM page's list of the 200 programs: what each row shows (number,
// name, the four effects, routing and status, in white, yellow for edited
// content and red for warnings), the in-place rename of a name, and the
// controller that makes a single selected program current and turns drops
// into program replacements, one undo step per drop.
class Quarro_ProgramListItemMouseListener
{
public:
    virtual ~Quarro_ProgramListItemMouseListener() = default;
    virtual void itemMouseDown(juce::Component* source, const juce::MouseEvent&) = 0;
    virtual void itemMouseUp(juce::Component* source, const juce::MouseEvent&) = 0;
    virtual void itemMouseDrag(juce::Component* source, const juce::MouseEvent&) = 0;
};

class Quarro_ProgramListItemMouseListenerHolder
{
public:
    void addItemMouseListener(Quarro_ProgramListItemMouseListener* l) { mouseListeners.push_back(l); }
    void removeItemMouseListener(Quarro_ProgramListItemMouseListener* l);
    bool hasItemMouseListener(Quarro_ProgramListItemMouseListener* l) const;

protected:
    void passMouseDown(juce::Component* source, const juce::MouseEvent& e);
    void passMouseUp(juce::Component* source, const juce::MouseEvent& e);
    void passMouseDrag(juce::Component* source, const juce::MouseEvent& e);
    std::vector<Quarro_ProgramListItemMouseListener*> mouseListeners;
};

class Quarro_ProgramListItemComponentListener : public juce::Label::Listener
{
};

// The name of one program: white while the edit copy equals the stored
// program, yellow once edited; a double-click edits it.
class Quarro_ProgramListItemLabel : public juce::Label, public Quarro_ProgramListItemMouseListenerHolder
{
public:
    void mouseDown(const juce::MouseEvent& e) override { passMouseDown(this, e); }
    void mouseDrag(const juce::MouseEvent& e) override { passMouseDrag(this, e); }
    void mouseUp(const juce::MouseEvent& e) override { passMouseUp(this, e); }
    void paint(juce::Graphics&) override;

    int row = 0;
    bool editUnchanged = true;

protected:
    void editorShown(juce::TextEditor*) override {}
    void editorAboutToBeHidden(juce::TextEditor*) override {}
};

class Quarro_ProgramListItemComponentWrapper : public juce::Component,
                                               public Quarro_ProgramListItemMouseListener,
                                               public Quarro_ProgramListItemMouseListenerHolder
{
public:
    Quarro_ProgramListItemComponentWrapper();
    ~Quarro_ProgramListItemComponentWrapper() override;

    void itemMouseDown(juce::Component*, const juce::MouseEvent& e) override { passMouseDown(this, e); }
    void itemMouseUp(juce::Component*, const juce::MouseEvent& e) override { passMouseUp(this, e); }
    void itemMouseDrag(juce::Component*, const juce::MouseEvent& e) override { passMouseDrag(this, e); }

    int row = 0;
    bool selected = false;
    Quarro_ProgramListItemLabel label;
};

namespace tessary_editor::quarro::quarro_ui
{
class Quarro_ProgramListView : public ui::Quarro_ProgramListViewInterface,
                               public Quarro_ProgramListItemComponentListener,
                               public Quarro_ProgramListItemMouseListener
{
public:
    explicit Quarro_ProgramListView(data::Quarro_ProgramData* firstRecord) : records(firstRecord) {}

    int getNumRows() override { return programCount; }
    int getNumColumns() override { return 8; }
    juce::String getColumnName(int columnId) override;
    int getColumnWidth(int columnId) override;
    int getColumnMinimumWidth(int) override { return 20; }
    int getColumnPropertyFlags(int) override { return 3; }
    void paintRowBackground(juce::Graphics&, int row, int width, int height, bool selected) override;
    void paintCell(juce::Graphics&, int row, int columnId, int width, int height, bool selected) override;
    juce::Component* refreshComponentForCell(int row, int columnId, bool selected,
                                             juce::Component* existing) override;

    void labelTextChanged(juce::Label* label) override;
    void itemMouseDown(juce::Component* source, const juce::MouseEvent&) override;
    void itemMouseUp(juce::Component* source, const juce::MouseEvent&) override;
    void itemMouseDrag(juce::Component* source, const juce::MouseEvent&) override;

    // What a cell of the table shows (nothing drawn: an empty text, no colour).
    ui::Quarro_ListCell cellFor(int row, int columnId, bool selected) const;

    // The routing's name, empty outside 0-5.
    static juce::String routingName(int routing);
    // The rename filter: characters outside space, letters, digits, "_" and
    // "-" become spaces.
    static juce::String filterName(const juce::String& text);
    static bool isAllowedNameCharacter(juce::juce_wchar c);

    // How many rows the program list has selected (the rename is refused for several).
    std::function<int()> countSelectedRows;

private:
    data::Quarro_ProgramData* records;
};

class Quarro_ProgramListController : public ui::Quarro_UserListControllerInterface
{
public:
    explicit Quarro_ProgramListController(data::Quarro_ProgramData* firstRecord) : records(firstRecord) {}

    void setSelectedRows(const std::vector<int>& rows) override;
    void selectionChanged() override;
    void selectionResent() override {}
    void reorderRows(const std::vector<int>& order, int insertRow) override;
    void copyRows(const std::map<int, int>& targets, int targetRow) override;

private:
    data::Quarro_ProgramData* records;
};
} // namespace tessary_editor::quarro::quarro_ui
