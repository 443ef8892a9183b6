/*
 * Declares the change listener interface and the folder strip that calls it. Listeners are kept as
 * raw pointers in a set, so each must remove itself before it is destroyed, and each is called at
 * most once per update. The strip starts in folder mode, not saving, with no wildcard or enforced
 * suffix, and keeps up to 30 recent paths as the items of its own ComboBox.
 */
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>
#include <set>

class BrowserFilenameComponent;

class BrowserFilenameComponentListener
{
public:
    virtual ~BrowserFilenameComponentListener() = default;
    // Called on the message thread from handleAsyncUpdate after the strip's path changed; the
    // argument is the strip that changed.
    virtual void browserFilenameComponentChanged(BrowserFilenameComponent* changed) = 0;
};

// The folder strip above the browser's tree: an editable path box whose list
// holds the recent folders, a "..." button for the folder chooser, and a drop
// target for folders. Listeners hear of every change later, on the message
// thread.
class BrowserFilenameComponent : public juce::Component,
                                 public juce::SettableTooltipClient,
                                 public juce::FileDragAndDropTarget,
                                 public juce::AsyncUpdater,
                                 public juce::Button::Listener,
                                 public juce::ComboBox::Listener
{
public:
    static constexpr const char* emptyListText = "(no recently seleced files)";
    static constexpr const char* chooserTitle = "Choose a new file";
    static constexpr int defaultMaxRecentFiles = 30;

    explicit BrowserFilenameComponent(const juce::String& name);
    ~BrowserFilenameComponent() override;

    void lookAndFeelChanged() override;
    void paintOverChildren(juce::Graphics&) override;
    void resized() override;

    void setTooltip(const juce::String& text) override;
    // Accepts every drag so that the highlight shows; filesDropped decides whether the path is
    // used.
    bool isInterestedInFileDrag(const juce::StringArray&) override { return true; }
    void filesDropped(const juce::StringArray& files, int x, int y) override;
    void fileDragEnter(const juce::StringArray&, int, int) override;
    void fileDragExit(const juce::StringArray&) override;
    void comboBoxChanged(juce::ComboBox*) override;
    void buttonClicked(juce::Button*) override;
    void handleAsyncUpdate() override;

    // Takes the File by value so the enforced suffix can be applied to the copy.
    void setCurrentFile(juce::File file);
    juce::File getCurrentFile() const;

    void setRecentlyUsedFilenames(const juce::StringArray& paths);
    juce::StringArray getRecentlyUsedFilenames() const;
    void setMaxNumberOfRecentFiles(int limit);
    int getMaxNumberOfRecentFiles() const { return maxRecentFiles; }

    void addListener(BrowserFilenameComponentListener* listener);
    void removeListener(BrowserFilenameComponentListener* listener);

    void setDefaultBrowseTarget(const juce::File& file) { defaultBrowseFile = file; }
    bool isFileDragOver() const { return fileDragOver; }

    juce::ComboBox& getFilenameBox() { return filenameBox; }
    juce::Button* getBrowseButton() const { return browseButton.get(); }

private:
    juce::ComboBox filenameBox{"fn"};
    // The last path that passed setCurrentFile, used to drop repeats.
    juce::String lastFilename;
    std::unique_ptr<juce::Button> browseButton;
    int maxRecentFiles = defaultMaxRecentFiles;
    bool isDirectory = true;
    bool isSaving = false;
    bool fileDragOver = false;
    juce::String wildcard;
    juce::String enforcedSuffix;
    // The text the look-and-feel puts on the browse button.
    juce::String browseButtonText{"..."};
    std::set<BrowserFilenameComponentListener*> listeners;
    // Where the chooser starts while the box is empty.
    juce::File defaultBrowseFile;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(BrowserFilenameComponent)
};
