#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// The "Global" button at the right end of the scene row. A global-data file
// of the current model dropped on it (from the desktop or the file browser)
// is handed to the host, which asks about unsaved global data first.
class GlobalButton : public juce::TextButton,
                     public juce::DragAndDropTarget,
                     public juce::FileDragAndDropTarget
{
public:
    GlobalButton();

    void paintButton(juce::Graphics&, bool shouldDrawButtonAsHighlighted,
                     bool shouldDrawButtonAsDown) override;

    bool isInterestedInDragSource(const SourceDetails&) override;
    void itemDropped(const SourceDetails&) override;
    bool isInterestedInFileDrag(const juce::StringArray& files) override;
    void filesDropped(const juce::StringArray& files, int x, int y) override;

private:
    // The first global-data file of the current model among paths, or empty.
    static juce::String findLoadable(const juce::StringArray& paths);
    static juce::String browserFileOf(const SourceDetails&);
};
