#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "app/DeferredQuit.h"

#include <functional>
#include <memory>

namespace tessary_editor::platform
{
class QuitSignals;
class SingleInstance;
} // namespace tessary_editor::platform

// The application object: names the application, builds the host and its
// managers at start-up, hands over to Host::start, and releases the host at
// shut-down. Paths from a second start or the command line become
// open-document requests.
class Application : public juce::JUCEApplication, public juce::MessageListener
{
public:
    Application();
    ~Application() override;

    const juce::String getApplicationName() override { return "VEXLO TESSARY Editor"; }
    const juce::String getApplicationVersion() override;
    // One editor per user is enforced by main() (SingleInstance), which also
    // hands the command line over. The framework's own rule would take a
    // machine-wide lock in /var/tmp, blocking other users' editors and
    // dropping the command line, so it is switched off here.
    bool moreThanOneInstanceAllowed() override { return true; }
    void initialise(const juce::String& commandLine) override;
    void shutdown() override;
    void anotherInstanceStarted(const juce::String& commandLine) override;
    void systemRequestedQuit() override;
    void memoryWarningReceived() override {}
    bool backButtonPressed() override { return false; }

    // The application receives no bus messages.
    void handleMessage(const juce::Message&) override {}

    const juce::String& getDocumentPath() const { return documentPath; }

    // The single-instance guard that main() claimed; the application listens
    // on it for the command lines of later starts. Not owned.
    static void setSingleInstance(tessary_editor::platform::SingleInstance* instance);

    // Splits a command line: blanks separate tokens outside double quotes; a
    // quoted part ends its token (kept even when empty).
    static juce::StringArray splitCommandLine(const juce::String& commandLine);
    // The first token that does not begin with '-' (empty when there is none).
    static juce::String findDocumentPath(const juce::String& commandLine);

    // Start-up steps 2 to 7 without the window: builds the host and the
    // managers and returns whether everything start-up needs exists.
    static bool createHostAndManagers();

    // Start-up after the platform hooks: the host and its managers; on a
    // failure the boot-failure alert and then stopLoop; in both cases
    // Host::start with documentPath. True when the boot may go on.
    static bool startUp(const juce::String& documentPath, const std::function<void()>& stopLoop);

    // The literal boot-failure alert.
    static constexpr const char* bootFailureTitle = "Error";
    static constexpr const char* bootFailureMessage = "Failed to boot this application..";

private:
    // Quit asked from outside (signals, the start-up exit timer): the window's
    // quit request when there is a window, else quit at once; while a modal
    // step keeps the editor busy, once that step has ended.
    void requestQuitFromOutside();
    void quitFromOutside();

    juce::String documentPath;
    std::unique_ptr<tessary_editor::platform::QuitSignals> quitSignals;
    std::unique_ptr<DeferredQuit> deferredQuit;
};

// Posts message 3 for path when a model claims its extension (exact,
// case-sensitive); other paths are ignored. Message thread.
void requestOpenDocument(const juce::String& path);

// The framework's entry point uses this to make the application.
juce::JUCEApplicationBase* createApplicationInstance();
