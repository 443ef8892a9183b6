#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

class SupportedFileFilter;

// The BROWSE side panel: a folder selector over a file tree that lists the
// settings files the editor can open. The tree is scanned on its own thread.
class BrowserComponent : public juce::Component,
                         public juce::FilenameComponentListener,
                         public juce::FileBrowserListener,
                         public juce::DragAndDropContainer,
                         public juce::MessageListener
{
public:
    static constexpr const char* dragDescription = "TessaryFileTreeDrag";

    BrowserComponent();
    ~BrowserComponent() override;

    void paint(juce::Graphics&) override;
    void resized() override;
    void handleMessage(const juce::Message&) override;

    void filenameComponentChanged(juce::FilenameComponent*) override;
    void selectionChanged() override {}
    void fileClicked(const juce::File&, const juce::MouseEvent&) override {}
    void fileDoubleClicked(const juce::File&) override {}
    void browserRootChanged(const juce::File&) override {}

    // The selected file of the tree; empty when nothing or a folder is selected.
    juce::File getSelectedFile() const;
    void setRootDirectory(const juce::File& folder);

    juce::FileTreeComponent* getFileTree() const { return fileTree.get(); }
    juce::FilenameComponent& getSelector() { return *selector; }

private:
    juce::TimeSliceThread scanThread{"TessaryBrowserFileTreeThread"};
    std::unique_ptr<juce::FilenameComponent> selector;
    std::unique_ptr<SupportedFileFilter> fileFilter;
    std::unique_ptr<juce::DirectoryContentsList> contentsList;
    std::unique_ptr<juce::FileTreeComponent> fileTree;
    juce::CriticalSection treeLock;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(BrowserComponent)
};
