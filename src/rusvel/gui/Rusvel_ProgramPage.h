#pragma once

#include "rusvel/core/ModuleState.h"
#include "rusvel/gui/RusvelLookAndFeel.h"
#include "rusvel/gui/Rusvel_Panes.h"

#include <memory>

namespace tessary_editor::rusvel
{
// The PROGRAM tab: the device's current program with RECEIVE, SEND and the
// sync indicator, and the local library with IMPORT and EXPORT.
class Rusvel_ProgramPage : public juce::Component,
                           public juce::FileDragAndDropTarget,
                           public data::DataChangeObserver,
                           public juce::Button::Listener
{
public:
    Rusvel_ProgramPage();
    ~Rusvel_ProgramPage() override;

    void paint(juce::Graphics&) override;
    void resized() override {}
    bool isInterestedInFileDrag(const juce::StringArray&) override { return false; }
    void filesDropped(const juce::StringArray&, int, int) override {}
    void dataChanged() override;
    void buttonClicked(juce::Button*) override;

    // Whether the current program matches the device (its state is 1).
    static bool isCurrentProgramInSync();

    const int syncedIconSize = 17;
    const int unsyncedIconSize = 23;
    const juce::Point<int> syncedIconPosition{363, 183};
    const juce::Point<int> unsyncedIconPosition{360, 180};
    const juce::Rectangle<int> syncLabelBounds{388, 185, 80, 14};
    RusvelLookAndFeel lookAndFeel;
    RusvelSyncedLabelLookAndFeel syncedLabelLookAndFeel;
    std::unique_ptr<juce::Drawable> syncedIcon;
    std::unique_ptr<juce::Drawable> unsyncedIcon;
    juce::Label syncLabel{"synced unsynced label", "UNSYNCED"};
    std::unique_ptr<Rusvel_ProgramPaneComponent> programPane;
    juce::TextButton receiveButton{"Receive Current Program"};
    juce::TextButton sendButton{"Send Current Program"};
    juce::TextButton importButton{"Import Program"};
    std::unique_ptr<Rusvel_CurrentProgramPaneComponent> currentProgramPane;
    juce::Label localLibraryLabel{"Library Lavel", "LOCAL LIBRARY"};
    juce::TextButton exportButton{"Export Program"};

    // Whether every unit page of the window reports its slots in sync.
    std::function<bool()> unitPagesInSync;
};
} // namespace tessary_editor::rusvel
