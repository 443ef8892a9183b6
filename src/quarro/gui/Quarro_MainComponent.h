#pragma once

#include "quarro/core/QuarroModuleServices.h"
#include "quarro/gui/Quarro_Commands.h"
#include "quarro/gui/Quarro_FXParameterEditMainComponent.h"
#include "quarro/gui/Quarro_Pages.h"
#include "quarro/gui/Quarro_TabButton.h"

#include <array>
#include <memory>

// The Quarro window: header, the PROGRAM, GENERIC FX and GLOBAL pages with
// their tabs, the FX editor and the About panel laid over them. It runs the
// module's MIDI set-up, turns the end of every transfer step into messages it
// handles on the message thread, makes the Quarro commands the first target
// and answers what the module's core asks of its window.
class Quarro_MainComponent : public juce::Component,
                             public juce::MessageListener,
                             public juce::ChangeListener,
                             public juce::ChangeBroadcaster,
                             public juce::FileDragAndDropTarget,
                             public juce::Button::Listener,
                             public tessary_editor::quarro::ModuleServices
{
public:
    Quarro_MainComponent();
    ~Quarro_MainComponent() override;

    void paint(juce::Graphics&) override;
    void resized() override;
    void changeListenerCallback(juce::ChangeBroadcaster*) override;
    void handleMessage(const juce::Message& message) override;
    void fileDragEnter(const juce::StringArray&, int, int) override {}
    void fileDragExit(const juce::StringArray&) override {}
    bool isInterestedInFileDrag(const juce::StringArray& files) override;
    void filesDropped(const juce::StringArray& files, int x, int y) override;
    void buttonClicked(juce::Button* button) override;

    void showPage(int page) override;
    void refreshPrograms();
    void openFXEditor();
    void closeFXEditor();
    void openAbout();
    void closeAbout();
    // Posts the step's result: the error report, then the step's end.
    void onCommunicationFinished(int result);

    // The text key the error report of a result shows; none for 0.
    static juce::String resultMessageKey(int result);

    // ModuleServices: what the core asks of the window and the application.
    juce::UndoManager& getUndoManager() override;
    void commandStatusChanged() override;
    bool isWarningBeforeWriting() const override;
    bool hasMainWindow() const override;
    bool isDialogOpen() const override;
    void setDialogOpen(bool open) override;
    int showYesNoBox(const juce::String& title, const juce::String& message) override;
    void postToMainComponent(int kind, int value) override;
    std::unique_ptr<tessary_editor::quarro::TransferProgressWindow>
    createProgressWindow(const juce::String& title) override;
    int getShownPage() const override { return currentPage; }
    bool hasGenericFXPage() const override { return genericFXPage != nullptr; }
    bool isFXEditorShown() const override { return fxEditorShown; }
    std::vector<int> getSelectedProgramRows() const override;
    juce::SparseSet<int> getSelectedUserSlotRows() const override;
    void selectUserSlotRow(int row) override;
    void programRowSelected(int row) override;
    void slotListChanged() override;
    void programsChanged() override;
    void globalsChanged() override;
    void windowTitleChanged() override;

    int currentPage = -1;
    std::array<Quarro_TabButton*, 3> tabButtons{};
    std::unique_ptr<Quarro_ProgramPage> programPage;
    std::unique_ptr<Quarro_GenericFXPage> genericFXPage;
    std::unique_ptr<Quarro_GlobalPage> globalPage;
    std::array<juce::Component*, 3> pages{};
    tessary_editor::quarro::ApplicationCommandTarget commandTarget;
    std::unique_ptr<Quarro_AboutComponent> aboutPanel;
    bool aboutShown = false;
    std::unique_ptr<Quarro_FXParameterEditMainComponent> fxEditor;
    bool fxEditorShown = false;
    std::unique_ptr<Quarro_TabButton> programTabButton;
    std::unique_ptr<Quarro_TabButton> genericFXTabButton;
    std::unique_ptr<Quarro_TabButton> globalTabButton;
    std::unique_ptr<juce::Drawable> titleImage;
    std::unique_ptr<juce::Drawable> devicePicture;

private:
    void registerCommandTarget();
    void openLaunchDocument();
    // Opens a library in place of the document, after the unsaved-work question.
    void loadLibraryReplacing(const juce::String& path);
    void openPortsForDevice();
    // Runs f on the message thread: now when called there, else posted.
    void onMessageThread(std::function<void()> f);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(Quarro_MainComponent)
};
