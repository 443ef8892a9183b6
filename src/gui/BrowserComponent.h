#pragma once

#include "editor/FileDragSource.h"
#include "gui/BrowserFilenameComponent.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

class SupportedFileFilter;

// The BROWSE page: a folder selector over a file tree that lists the settings
// files the editor can open for the current device. Folders are scanned on
// the browser's own thread; a double-click opens a file.
class BrowserComponent : public juce::Component,
                         public BrowserFilenameComponentListener,
                         public juce::FileBrowserListener,
                         public juce::DragAndDropContainer,
                         public juce::ChangeListener,
                         public juce::Timer,
                         public juce::MessageListener,
                         public FileDragSource
{
public:
    static constexpr int maxRecentFolders = 8;
    static constexpr int restoreDelayMs = 300;

    BrowserComponent();
    ~BrowserComponent() override;

    void paint(juce::Graphics&) override;
    void resized() override;

    void selectionChanged() override {}
    void browserFilenameComponentChanged(BrowserFilenameComponent* changed) override;
    void fileClicked(const juce::File&, const juce::MouseEvent&) override {}
    void browserRootChanged(const juce::File&) override {}
    void fileDoubleClicked(const juce::File& file) override;
    void handleMessage(const juce::Message&) override;
    void changeListenerCallback(juce::ChangeBroadcaster* source) override;
    void timerCallback() override;

    // The selected file of the tree; empty when nothing or a folder is selected.
    juce::File getSelectedFile() const override;
    void setRootDirectory(const juce::File& folder);

    juce::FileTreeComponent* getFileTree() const { return fileTree.get(); }
    juce::DirectoryContentsList* getContentsList() const { return contentsList.get(); }
    BrowserFilenameComponent& getFolderSelector() { return *selector; }

private:
    void refreshKeepingState();

    juce::CriticalSection treeLock;
    juce::TimeSliceThread scanThread{"TessaryBrowserFileTreeThread"};
    std::unique_ptr<BrowserFilenameComponent> selector;
    std::unique_ptr<SupportedFileFilter> fileFilter;
    std::unique_ptr<juce::DirectoryContentsList> contentsList;
    std::unique_ptr<juce::FileTreeComponent> fileTree;
    std::unique_ptr<juce::XmlElement> savedOpenness;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(BrowserComponent)
};
