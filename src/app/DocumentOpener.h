#pragma once

#include <juce_events/juce_events.h>

class Host;

// Answers the bus messages that open settings files from outside the file
// menu: the platform's open request (3), a scene-set file dropped on the
// window (21), a scene-data file dropped on a scene (22) and a global-data
// file dropped (23); and opens a file double-clicked in the file browser.
// Owned by the host; message thread only.
class DocumentOpener : public juce::MessageListener
{
public:
    explicit DocumentOpener(Host& owner);
    ~DocumentOpener() override;

    void handleMessage(const juce::Message& message) override;

    // A scene-set file opens as the document, asking about unsaved data
    // first; a scene-data file of the current model replaces the current
    // scene as one undo step; its global-data file replaces the global data
    // and shows the global page. Other files are left alone.
    void openBrowserFile(const juce::File& file);

    // Managers and services an open request needs; until then it is retried.
    static bool isHostReady(const Host& host);

    // The extension of a path: from the last dot of the file name, dot
    // included; empty when the name has none.
    static juce::String extensionOf(const juce::String& path);
    static bool isNewerModuleExtension(const juce::String& extension);

    static constexpr int retryDelayMs = 250;

private:
    void handleOpenRequest();
    void handleOpenFilePath(juce::String* path);
    void handleSceneFileDropped(int sceneIndex, juce::String* path);
    void handleGlobalFileDropped(juce::String* path);

    Host& host;
    // Lets a pending retry notice that the opener is gone.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);

    JUCE_DECLARE_NON_COPYABLE(DocumentOpener)
};
