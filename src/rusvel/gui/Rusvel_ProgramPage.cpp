/*
 * Builds the PROGRAM page: a library pane and a current-program pane linked to each other,
 * RECEIVE, SEND, IMPORT and EXPORT buttons, a local-library label and a sync indicator. The page
 * listens to the data-change broadcaster from construction until destruction. On each change it
 * checks whether the current program's state is 1, enables RECEIVE and SEND from that, and
 * repaints so that paint picks the matching icon and label text. RECEIVE and SEND go to the device
 * communicator, while IMPORT and EXPORT go to the program import and export commands.
 */
#include "rusvel/gui/Rusvel_ProgramPage.h"

#include "rusvel/core/ApplicationHost.h"
#include "rusvel/core/DeviceCommunicator.h"
#include "rusvel/core/DocumentCommands.h"
#include "rusvel/core/ModuleAccess.h"
#include "rusvel/core/ProgramCommands.h"
#include "rusvel/gui/RusvelGuiSupport.h"

namespace tessary_editor::rusvel
{
namespace
{
// Returns null when there is no host, so the button handlers skip the device call instead of
// dereferencing a null host.
device_communicator::DeviceCommunicator* communicator()
{
    auto* h = host();
    return h != nullptr ? h->getCommunicator() : nullptr;
}

// Common set-up for each page button: it is added to the page, given its translated caption, wired
// to the listener and placed at the given bounds.
void setUpButton(juce::Component& page, juce::TextButton& button, const char* text,
                 juce::Button::Listener* listener, juce::Rectangle<int> bounds)
{
    page.addAndMakeVisible(button);
    button.setButtonText(juce::translate(text));
    button.addListener(listener);
    button.setBounds(bounds);
}
} // namespace

Rusvel_ProgramPage::Rusvel_ProgramPage()
{
    programPane = std::make_unique<Rusvel_ProgramPaneComponent>();
    programPane->setName("ProgramComponent");
    programPane->setSize(898, 330);
    addAndMakeVisible(*programPane);
    programPane->setBounds(80, 366, 898, 330);

    setUpButton(*this, receiveButton, "RECEIVE", this, {80, 180, 80, 24});
    setUpButton(*this, sendButton, "SEND", this, {176, 180, 80, 24});
    setUpButton(*this, importButton, "IMPORT", this, {80, 332, 80, 24});

    currentProgramPane = std::make_unique<Rusvel_CurrentProgramPaneComponent>();
    currentProgramPane->setName("User ProgramPaneComponent");
    currentProgramPane->setSize(898, 60);
    addAndMakeVisible(*currentProgramPane);
    currentProgramPane->setBounds(80, 214, 898, 60);
    // Each list gets a pointer to the other, so both panes must exist before these two lines run.
    programPane->list->currentList = currentProgramPane->list.get();
    currentProgramPane->list->libraryList = programPane->list.get();

    addAndMakeVisible(localLibraryLabel);
    localLibraryLabel.setJustificationType(juce::Justification::centredLeft);
    localLibraryLabel.setEditable(false, false);
    localLibraryLabel.setColour(juce::Label::textColourId, juce::Colours::white);
    localLibraryLabel.setColour(juce::TextEditor::textColourId, juce::Colours::black);
    // A colour of zero alpha gives the label's editor a transparent background.
    localLibraryLabel.setColour(juce::TextEditor::backgroundColourId, juce::Colour(0x00000000));
    localLibraryLabel.setBounds(80, 292, 180, 24);
    localLibraryLabel.setFont(rusvelFont(24.0f));

    setUpButton(*this, exportButton, "EXPORT", this, {176, 332, 80, 24});
    // The page owns this look and feel, and the destructor detaches it from every button before
    // the page's members are destroyed.
    for (auto* button : {&receiveButton, &sendButton, &importButton, &exportButton})
        button->setLookAndFeel(&lookAndFeel);

    syncedIcon = loadRusvelDrawable("rusvelSyncedIcon");
    unsyncedIcon = loadRusvelDrawable("rusvelUnsyncedIcon");
    addAndMakeVisible(syncLabel);
    syncLabel.setLookAndFeel(&syncedLabelLookAndFeel);
    syncLabel.setBounds(383, 185, 80, 14);

    setSize(1058, 790);
    data::Rusvel_DataChangeBroadcaster::getInstance()->addListener(this);
}

Rusvel_ProgramPage::~Rusvel_ProgramPage()
{
    // peek is used instead of getInstance, so a broadcaster that is already gone at shutdown is
    // not made again only to remove this page.
    if (auto* broadcaster = LockedInstance<data::Rusvel_DataChangeBroadcaster>::peek())
        broadcaster->removeListener(this);
    for (auto* button : {&receiveButton, &sendButton, &importButton, &exportButton})
        button->setLookAndFeel(nullptr);
    syncLabel.setLookAndFeel(nullptr);
    currentProgramPane.reset();
    programPane.reset();
}

bool Rusvel_ProgramPage::isCurrentProgramInSync()
{
    auto* doc = currentDocument();
    // With no document, the program counts as out of sync, which leaves RECEIVE enabled.
    return doc != nullptr && doc->currentProgram().state == 1;
}

void Rusvel_ProgramPage::paint(juce::Graphics& g)
{
    const bool inSync = isCurrentProgramInSync();
    auto* icon = inSync ? syncedIcon.get() : unsyncedIcon.get();
    // Both icons share a centre: 363 + 17/2 = 371.5 and 360 + 23/2 = 371.5, and the same holds for
    // y (183 + 8.5 = 180 + 11.5 = 191.5).
    const auto position = inSync ? syncedIconPosition : unsyncedIconPosition;
    const int size = inSync ? syncedIconSize : unsyncedIconSize;
    if (icon != nullptr)
        icon->drawWithin(g, juce::Rectangle<int>(position.x, position.y, size, size).toFloat(),
                         juce::RectanglePlacement::stretchToFit, 1.0f);
    // The label's text and bounds are set during paint, so they follow the sync state on every
    // repaint that dataChanged triggers.
    syncLabel.setText(inSync ? "SYNCED" : "UNSYNCED", juce::dontSendNotification);
    syncLabel.setBounds(syncLabelBounds);
}

void Rusvel_ProgramPage::dataChanged()
{
    const bool inSync = isCurrentProgramInSync();
    // If unitPagesInSync is unset, the unit pages count as in sync and only the current program's
    // state gates SEND.
    const bool unitsInSync = !unitPagesInSync || unitPagesInSync();
    // When the state is 1, both buttons are disabled. For any other state, RECEIVE is enabled, and
    // SEND is enabled only when the unit pages also report being in sync.
    receiveButton.setEnabled(!inSync);
    // Only with no unit slot change pending on the device.
    sendButton.setEnabled(!inSync && unitsInSync);
    if (auto* h = host())
        h->commandStatusChanged();
    repaint();
}

void Rusvel_ProgramPage::buttonClicked(juce::Button* button)
{
    if (button == &receiveButton)
    {
        if (auto* c = communicator())
            c->receiveCurrentProgram();
    }
    else if (button == &sendButton)
    {
        if (auto* c = communicator())
            c->sendCurrentProgram();
    }
    else if (button == &importButton)
    {
        // Only the side effect of getInstance is used here; its result is discarded before the
        // import runs.
        data::file::FileProxy::getInstance();
        program::importProgram();
    }
    else if (button == &exportButton)
    {
        data::file::FileProxy::getInstance();
        program::exportPrograms();
    }
}
} // namespace tessary_editor::rusvel
