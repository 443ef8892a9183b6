#pragma once

#include "rusvel/gui/RusvelLookAndFeel.h"
#include "rusvel/gui/Rusvel_Panes.h"

#include <atomic>
#include <memory>

namespace tessary_editor::rusvel
{
// A unit tab (OSCILLATORS, MODULATION, DELAY or REVERB EFFECTS): the slot
// list of one module with RECEIVE, SEND, IMPORT and EXPORT. SEND follows the
// module's sync flag on a 200 ms timer.
class Rusvel_UnitPage : public juce::Component,
                        public juce::FileDragAndDropTarget,
                        public juce::Timer,
                        public juce::Button::Listener
{
public:
    explicit Rusvel_UnitPage(int moduleCode);
    ~Rusvel_UnitPage() override;

    void paint(juce::Graphics&) override {}
    void resized() override {}
    bool isInterestedInFileDrag(const juce::StringArray&) override { return false; }
    void filesDropped(const juce::StringArray&, int, int) override {}
    void timerCallback() override;
    void buttonClicked(juce::Button*) override;

    // Tells the data observers and recomputes allInSync.
    void updateSyncState();

    const int module;
    std::atomic<bool> allInSync{true};
    bool sendEnabledShown = false;
    RusvelLookAndFeel lookAndFeel;
    std::unique_ptr<Rusvel_UserPaneComponent> unitPane;
    juce::TextButton receiveButton;
    juce::TextButton sendButton;
    juce::TextButton importButton;
    juce::TextButton exportButton;
};

template <int Module> class UnitPageOf : public Rusvel_UnitPage
{
public:
    UnitPageOf() : Rusvel_UnitPage(Module) {}
};

using Rusvel_OscPage = UnitPageOf<oscModule>;
using Rusvel_ModFXPage = UnitPageOf<modFXModule>;
using Rusvel_DelFXPage = UnitPageOf<delFXModule>;
using Rusvel_RevFXPage = UnitPageOf<revFXModule>;
} // namespace tessary_editor::rusvel
