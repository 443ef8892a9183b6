#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// What the Quarro window needs of the running application, which installs it
// at start-up. Without one the window works on its own: a spare undo
// manager, no command manager, no main window, no device.
namespace tessary_editor::quarro
{
class ApplicationServices
{
public:
    virtual ~ApplicationServices() = default;

    virtual juce::UndoManager& getUndoManager();
    virtual juce::ApplicationCommandManager* getCommandManager() { return nullptr; }
    virtual bool hasMainWindow() const { return false; }
    virtual void setWindowTitle(const juce::String& title) { (void) title; }

    // The application's flag for an open question, and its Yes/No box (-1
    // while another question is open, else 1 Yes, 0 No).
    virtual bool isDialogOpen() const { return dialogOpen; }
    virtual void setDialogOpen(bool open) { dialogOpen = open; }
    virtual int showYesNoBox(const juce::String& title, const juce::String& message);

    // The preferences the window reads.
    struct Preferences
    {
        bool midiPortManualSetting = false;
        juce::String midiInPortName;
        juce::String midiOutPortName;
        bool warningBeforeWriting = true;
        bool enableAutoReceive = true;
    };
    virtual Preferences getPreferences() const { return {}; }
    // The application as the next command target, when it runs.
    virtual juce::ApplicationCommandTarget* getApplicationCommandTarget() { return nullptr; }

    // The chosen device's input and output port names; empty without one.
    virtual juce::String getDeviceInputPortName() const { return {}; }
    virtual juce::String getDeviceOutputPortName() const { return {}; }
    // The document the application was started with, and one opened while it
    // runs; each is emptied as it is taken.
    virtual juce::String takeLaunchDocumentPath() { return {}; }
    virtual juce::String takeOpenedDocumentPath() { return {}; }

    // Replaces the Quarro window by the classic content and the device-select
    // page; the Quarro main component is gone when this returns.
    virtual void returnToDeviceSelect() {}
    // The main window's quit request, with its question about unsaved work.
    virtual void requestQuit() {}
    // The preferences dialog; true when it was closed with OK.
    virtual bool runPreferencesDialog(juce::Component* parent)
    {
        (void) parent;
        return false;
    }
    virtual void startDeviceScan() {}

    static void set(ApplicationServices* services);
    static ApplicationServices& get();

private:
    bool dialogOpen = false;
};
} // namespace tessary_editor::quarro
