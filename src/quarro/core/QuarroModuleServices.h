#pragma once

#include <juce_data_structures/juce_data_structures.h>
#include <juce_events/juce_events.h>

#include <memory>
#include <vector>

namespace tessary_editor::quarro
{
// The transfer progress window, made by the module's window code. Deleting it closes it.
class TransferProgressWindow
{
public:
    virtual ~TransferProgressWindow() = default;
    // Starts its polling thread and shows it, modal.
    virtual void launch() = 0;
};

// A message to the Quarro main component: kind 0 a transfer result, 1 a step
// finished, 2 refresh the window title; value the result code.
class QuarroJuceMessage : public juce::Message
{
public:
    QuarroJuceMessage(int kindIn, int valueIn) : kind(kindIn), value(valueIn) {}
    const int kind;
    const int value;
};

// What the Quarro core needs of the running application and of the module's
// window. The application installs one when the Quarro window is built; the
// defaults are what the core does without a window (tests, start-up).
class ModuleServices
{
public:
    virtual ~ModuleServices() = default;

    // The application's undo manager, on which every Quarro edit is recorded.
    virtual juce::UndoManager& getUndoManager();
    virtual void commandStatusChanged() {}
    // The application preference "WarningBeforeWriting".
    virtual bool isWarningBeforeWriting() const { return true; }
    virtual bool hasMainWindow() const { return true; }

    // The application's flag for an open question, and its Yes/No box: -1
    // (nothing shown) while another question is open, else 1 Yes, 0 No.
    virtual bool isDialogOpen() const { return dialogOpen; }
    virtual void setDialogOpen(bool open) { dialogOpen = open; }
    virtual int showYesNoBox(const juce::String& title, const juce::String& message);

    // A QuarroJuceMessage to the main component.
    virtual void postToMainComponent(int kind, int value);
    virtual std::unique_ptr<TransferProgressWindow> createProgressWindow(const juce::String& title);

    // The main component's pages: 0 PROGRAM, 1 GENERIC FX, 2 GLOBAL.
    virtual int getShownPage() const { return 0; }
    virtual bool hasGenericFXPage() const { return true; }
    virtual void showPage(int page) { (void) page; }
    // The FX editor lies over the pages.
    virtual bool isFXEditorShown() const { return false; }
    // Selected rows of the program list and of the user slot list, ascending.
    virtual std::vector<int> getSelectedProgramRows() const { return {}; }
    virtual juce::SparseSet<int> getSelectedUserSlotRows() const { return {}; }
    // Selects that row alone in the user slot list, without notifying listeners.
    virtual void selectUserSlotRow(int row) { (void) row; }

    // The views follow the data: a program row the device chose, the slot
    // list, the programs (the FX editor when it is open), the global page and
    // the window title.
    virtual void programRowSelected(int row) { (void) row; }
    virtual void slotListChanged() {}
    virtual void programsChanged() {}
    virtual void globalsChanged() {}
    virtual void windowTitleChanged() {}

private:
    bool dialogOpen = false;
};

// The services in use; null brings back the defaults. The caller keeps ownership.
void setModuleServices(ModuleServices* services);
ModuleServices& services();
} // namespace tessary_editor::quarro
