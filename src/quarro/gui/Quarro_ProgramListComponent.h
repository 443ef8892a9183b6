#pragma once

#include "quarro/gui/QuarroLookAndFeel.h"
#include "quarro/gui/Quarro_ProgramListView.h"
#include "quarro/gui/Quarro_TableListComponent.h"

// The table of the 200 programs. A single selected program becomes the
// current one and the device is switched to it; the list follows every data
// change; a double-click opens the FX editor unless a warning stops it.
class Quarro_ProgramListComponent : public Quarro_TableListComponent,
                                    public tessary_editor::quarro::ui::Quarro_ProgramListViewListener
{
public:
    Quarro_ProgramListComponent(tessary_editor::quarro::ui::Quarro_ProgramListViewInterface& view,
                                tessary_editor::quarro::ui::Quarro_UserListControllerInterface& controller);
    ~Quarro_ProgramListComponent() override;

    void selectedRowsChanged(int lastRowSelected) override;
    void dataChanged() override;
    void rowMouseDown(int row, const juce::MouseEvent&) override { handleRowMouseDown(row); }
    void rowMouseUp(int row, const juce::MouseEvent&) override { handleRowMouseUp(row); }
    void rowMouseDrag(int row, const juce::MouseEvent& e) override { handleRowMouseDrag(row, e); }
    void cellDoubleClicked(int row, int columnId, const juce::MouseEvent&) override;

    // The device chose program n (Program Change or its current-program reply).
    void selectProgramRow(int n);

    // The warning a double-click on the row shows instead of opening the FX
    // editor: the message key, or empty when the editor opens.
    static juce::String fxEditorWarningKey(int row);

    // The Bank Select and Program Change of program n on channel c.
    static std::vector<uint8_t> programSelectBytes(int n, int channel);

    bool resendCurrentProgram = false;

private:
    tessary_editor::quarro::ui::Quarro_ProgramListViewInterface& programView;
};

// The PROGRAM page's list holder; a program file dropped on a row is
// imported into that slot as one undo step.
class Quarro_ProgramPaneComponent : public juce::Component,
                                    public juce::DragAndDropContainer,
                                    public juce::ApplicationCommandTarget,
                                    public juce::FileDragAndDropTarget
{
public:
    Quarro_ProgramPaneComponent();
    ~Quarro_ProgramPaneComponent() override;

    void paint(juce::Graphics&) override;
    void resized() override;
    void parentSizeChanged() override;
    juce::ApplicationCommandTarget* getNextCommandTarget() override { return nullptr; }
    void getAllCommands(juce::Array<juce::CommandID>&) override {}
    void getCommandInfo(juce::CommandID, juce::ApplicationCommandInfo&) override {}
    bool perform(const InvocationInfo&) override { return false; }
    bool isInterestedInFileDrag(const juce::StringArray& files) override;
    void filesDropped(const juce::StringArray& files, int x, int y) override;

    tessary_editor::quarro::quarro_ui::Quarro_ProgramListView view;
    tessary_editor::quarro::quarro_ui::Quarro_ProgramListController controller;
    QuarroLookAndFeel lookAndFeel;
    std::unique_ptr<Quarro_ProgramListComponent> list;
};

// Reads a program file: true with its first 504 bytes when it is a regular
// file of a bounded size that holds a valid program image, else the read-error
// key to show.
bool readProgramFile(const juce::File& file, tessary_editor::quarro::Quarro_ProgramImage& image,
                     juce::String& errorKey);
