/*
 * Runs MIDI transfers end to end against a simulated controller on a TransferBench, and checks
 * both what the user sees and what is left afterwards. The ConnectionRun fixture's start builds
 * the bench around a host editor and gives it a gui manager. It also installs scripted dialogs and
 * starts a DialogWatcher, whose timer samples the modal transfer dialog while a run blocks and
 * presses OK when it is offered. Tests then read the watcher's record and the device's and bench's
 * bytes, and expectRunClosed checks that ports, locks, busy state and windows are all released. A
 * last test paints the dialog and counts the progress bar's pixels.
 */
#include "support/HostBenchEditor.h"
#include "support/MessagePump.h"
#include "support/ScopedStringTable.h"
#include "support/TransferBench.h"
#include "support/VirtualMidi.h"

#include "app/Host.h"
#include "base/CZQBResource.h"
#include "base/Message4Param.h"
#include "base/MessageEngine.h"
#include "base/PreferencesData.h"
#include "editor/ConnectionDialog.h"
#include "editor/ParameterLookAndFeel.h"
#include "framework/DataCenter.h"
#include "framework/DeviceEnvironment.h"
#include "gui/MasterGuiManager.h"
#include "midi/CZQBMidi.h"
#include "midi/ConnectionCommandBase.h"
#include "midi/ConnectionManager.h"
#include "midi/MasterConnectionManager.h"
#include "platform/Dialogs.h"

#include <gtest/gtest.h>

using namespace tessary_test;
namespace models = tessary_test::controller_models;

namespace
{
// Watches the transfer dialog while its modal loop runs, as a user would
// look at it, and presses OK once it is offered.
class DialogWatcher : public juce::Timer
{
public:
    // The timer keeps firing during the run's modal loop, so each 10 ms tick sees the dialog as a
    // user would.
    explicit DialogWatcher(MasterGuiManager& gui) : guiManager(gui) { startTimer(10); }
    ~DialogWatcher() override { stopTimer(); }

    void timerCallback() override
    {
        // Ticks before or after a run find no dialog and record nothing.
        auto* dialog = guiManager.getRunningDialog();
        if (dialog == nullptr)
            return;
        seen = true;
        statuses.addIfNotAlreadyThere(dialog->getStatusText());
        // Only changes are appended, so a value held over several ticks appears once: a bar that
        // moves 0, 0, 40, 100 is recorded as 0, 40, 100.
        if (progress.empty() || progress.back() != dialog->getProgressValue())
            progress.push_back(dialog->getProgressValue());
        // Each tick overwrites the plain layout while no detail is shown, so what remains is the
        // last layout before any detail appeared.
        if (!dialog->isDetailShown())
        {
            plainBounds = dialog->getBounds().withZeroOrigin();
            plainBarTop = barTopOf(*dialog);
            plainButtonTop = dialog->getOkButton().getY();
        }
        if (dialog->isDetailShown())
        {
            detail = dialog->getDetailText();
            heightWithDetail = dialog->getHeight();
            barTop = barTopOf(*dialog);
            buttonTop = dialog->getOkButton().getY();
        }
        if (whileRunning)
            std::exchange(whileRunning, nullptr)(*dialog);
        if (dialog->getOkButton().isVisible() && dialog->getOkButton().isEnabled())
        {
            // offeredAt marks the first tick on which OK is offered; later ticks keep that value,
            // so the 10 s limit counts from then.
            if (!okOffered)
                offeredAt = juce::Time::getMillisecondCounter();
            okOffered = true;
            finalStatus = dialog->getStatusText();
            if (whenOkOffered)
                std::exchange(whenOkOffered, nullptr)(*dialog);
            // A box that does not close as the test expects still ends, late.
            const bool stuck = juce::Time::getMillisecondCounter() - offeredAt > 10000;
            // With pressOk off, only the 10 s fallback clicks OK, and closedByFallback then
            // records that the expected key or action did not close the box.
            if (pressOk || stuck)
            {
                closedByFallback = closedByFallback || (!pressOk && stuck);
                dialog->getOkButton().triggerClick();
            }
        }
    }

    // Finds the child named ProgressBar; returns -1 when the dialog has none.
    static int barTopOf(juce::Component& dialog)
    {
        for (auto* child : dialog.getChildren())
            if (child->getName() == "ProgressBar")
                return child->getY();
        return -1;
    }

    MasterGuiManager& guiManager;
    bool seen = false;
    bool okOffered = false;
    bool pressOk = true;
    juce::StringArray statuses;
    std::vector<int> progress;
    juce::String finalStatus;
    juce::String detail;
    int heightWithDetail = 0;
    juce::Rectangle<int> plainBounds;
    int plainBarTop = 0;
    int plainButtonTop = 0;
    int barTop = 0;
    int buttonTop = 0;
    // One-shot hooks: whileRunning runs on the first tick that finds a dialog, and whenOkOffered
    // on the first tick with OK offered.
    std::function<void(ConnectionDialog&)> whileRunning;
    std::function<void(ConnectionDialog&)> whenOkOffered;
    juce::uint32 offeredAt = 0;
    bool closedByFallback = false;
};

// Counts broadcasts of message 1.
class DataChangedCounter : public juce::MessageListener
{
public:
    // Registered with the MessageEngine singleton for the object's whole lifetime, so an instance
    // must exist before the run it is to count.
    DataChangedCounter() { MessageEngine::getInstance()->addListener(this); }
    ~DataChangedCounter() override { MessageEngine::getInstance()->removeListener(this); }
    void handleMessage(const juce::Message& message) override
    {
        // Only dataChanged counts; other ids and messages that are not Message4Param are ignored.
        if (const auto* p = Message4Param::from(message); p != nullptr && p->id == Message4Param::dataChanged)
            ++count;
    }
    int count = 0;
};

class ConnectionRun : public ::testing::Test
{
protected:
    void start(const ControllerModelSpec& spec)
    {
        auto editor = std::make_unique<HostBenchEditor>();
        // The pointer is kept before the editor is moved into the bench, which owns it from then
        // on.
        hostEditor = editor.get();
        bench = std::make_unique<TransferBench>(spec, std::move(editor));
        hostEditor->host.setMasterGuiManager(std::make_unique<MasterGuiManager>());
        tessary_editor::platform::Dialogs::setInstance(&dialogs);
        // The watcher comes last, because it holds a reference to the gui manager just set on the
        // host.
        watcher = std::make_unique<DialogWatcher>(*hostEditor->host.getMasterGuiManager());
    }

    void TearDown() override
    {
        // Teardown runs in reverse order: the watcher, which refers to the gui manager inside the
        // bench, goes first, and the bench goes last.
        watcher.reset();
        tessary_editor::platform::Dialogs::setInstance(nullptr);
        bench.reset();
    }

    // After every run: no port open, no lock held, no dialog left.
    void expectRunClosed()
    {
        auto& manager = bench->connectionManager();
        // An index of -1 on the client means that side's port is closed.
        EXPECT_EQ(manager.getClient()->getSourceIndex(), -1);
        EXPECT_EQ(manager.getClient()->getDestinationIndex(), -1);
        EXPECT_FALSE(manager.isTransferRunning());
        EXPECT_EQ(manager.getLockDepth(), 0);
        EXPECT_EQ(hostEditor->host.getMasterGuiManager()->getRunningDialog(), nullptr);
        EXPECT_FALSE(hostEditor->host.getMasterGuiManager()->isBusy());
        // The transfer window holds nothing modal, is hidden at once and is
        // destroyed as soon as the message loop runs again.
        const auto transferWindows = []
        {
            auto& desktop = juce::Desktop::getInstance();
            juce::Array<juce::Component*> found;
            for (int i = 0; i < desktop.getNumComponents(); ++i)
                if (auto* window = desktop.getComponent(i);
                    window->getName() == getLocalisedText("Connection_Dialog_Title"))
                    found.add(window);
            return found;
        };
        for (auto* window : transferWindows())
        {
            EXPECT_FALSE(window->isVisible());
            EXPECT_FALSE(window->isCurrentlyModal(false));
        }
        // The message loop runs until no such window remains; a window still on the desktop after
        // the wait fails the check.
        EXPECT_TRUE(pumpUntil([&] { return transferWindows().isEmpty(); }));
        EXPECT_EQ(juce::Component::getCurrentlyModalComponent(), nullptr);
    }

    HostBenchEditor* hostEditor = nullptr;
    std::unique_ptr<TransferBench> bench;
    std::unique_ptr<DialogWatcher> watcher;
    tessary_editor::platform::ScriptedDialogs dialogs;
};
} // namespace

TEST_F(ConnectionRun, SuccessfulReceiveClosesTheDialogByItselfAndRefreshes)
{
    start(models::lomadi);
    // The reply delay keeps the run open long enough for the watcher's timer to see the dialog.
    bench->device().replyDelayMs = 30;
    DataChangedCounter changes;

    EXPECT_TRUE(bench->connectionManager().receiveSceneSet());
    tessary_test::pumpMessages(50);

    EXPECT_TRUE(watcher->seen);
    // OK never being offered means the successful run closed its dialog without the watcher
    // pressing anything.
    EXPECT_FALSE(watcher->okOffered);
    EXPECT_TRUE(watcher->statuses.contains(getLocalisedText("Connection_Processing_ReceiveSceneSet")));
    // The bar follows the wrapped transfer, not the mode check's 0.
    EXPECT_GE(watcher->progress.size(), 3u);
    EXPECT_GT(changes.count, 0);
    for (int scene = 0; scene < models::lomadi.sceneCount; ++scene)
        EXPECT_EQ(bench->sceneBytes(scene), bench->device().getScene(scene));
    EXPECT_EQ(bench->undoManager().getUndoDescription(), "ReceiveSceneSet 4");
    expectRunClosed();
}

TEST_F(ConnectionRun, FailureKeepsTheTextUntilOkAndStillRefreshes)
{
    start(models::bostin);
    // A device that never answers makes the run end with the timeout text.
    bench->device().silent = true;
    DataChangedCounter changes;
    const auto before = bench->sceneBytes(0);

    EXPECT_FALSE(bench->connectionManager().receiveSceneData());
    tessary_test::pumpMessages(50);

    EXPECT_TRUE(watcher->okOffered);
    EXPECT_EQ(watcher->finalStatus, getLocalisedText("Connection_Error_Timeout"));
    EXPECT_EQ(watcher->plainBounds, juce::Rectangle<int>(0, 0, 390, 150));
    EXPECT_EQ(watcher->plainBarTop, 64);
    EXPECT_EQ(watcher->plainButtonTop, 104);
    // The refresh broadcast still goes out although nothing arrived, and scene 0 keeps its old
    // bytes.
    EXPECT_GT(changes.count, 0);
    EXPECT_EQ(bench->sceneBytes(0), before);
    expectRunClosed();
}

TEST_F(ConnectionRun, TheResultBoxClosesWithReturnSpaceOrEscape)
{
    // Each key gets a fresh bench and watcher, both reset at the end of the loop body, so one
    // run's state cannot reach the next.
    for (const int key : {juce::KeyPress::returnKey, juce::KeyPress::spaceKey, juce::KeyPress::escapeKey})
    {
        start(models::bostin);
        bench->device().silent = true;
        // The watcher only watches here: the key sent from whenOkOffered must close the box, or
        // the 10 s fallback does so and the closedByFallback check fails.
        watcher->pressOk = false;
        bool focused = false;
        watcher->whenOkOffered = [key, &focused](ConnectionDialog& dialog)
        {
            // Without a native window there is nothing to give focus or keys to, and focused stays
            // false.
            auto* peer = dialog.getPeer();
            if (peer == nullptr)
                return;
            // The platform may hand the box's window the focus at any time;
            // the OK button keeps it.
            peer->handleFocusGain();
            focused = dialog.getOkButton().hasKeyboardFocus(false);
            // As the X server delivers it: to the focused component of the box's window.
            peer->handleKeyPress(juce::KeyPress(key));
        };

        EXPECT_FALSE(bench->connectionManager().receiveSceneData());
        EXPECT_TRUE(focused) << key;
        EXPECT_FALSE(watcher->closedByFallback) << key;
        // A rescan that the device's arrival started may still hold the lock.
        EXPECT_TRUE(tessary_test::pumpUntil([this] { return bench->connectionManager().getLockDepth() == 0; },
                                            15000));
        expectRunClosed();
        watcher.reset();
        bench.reset();
    }
}

TEST_F(ConnectionRun, DetailTextGrowsTheDialogAndMovesBarAndButtonDown)
{
    start(models::kavrin);
    // A device in mode 1 fails the mode check, which produces the error that carries detail text.
    bench->device().mode = 1;

    EXPECT_FALSE(bench->connectionManager().receiveGlobalData());

    EXPECT_EQ(watcher->finalStatus, getLocalisedText("Connection_Error_Mode"));
    EXPECT_FALSE(watcher->detail.isEmpty());
    EXPECT_FALSE(watcher->detail.containsIgnoreCase("<BR>"));
    EXPECT_EQ(watcher->heightWithDetail, ConnectionDialog::dialogHeightWithDetail);
    // The bar and the button both sit 45 pixels lower than the 64 and 104 that the failure test
    // measures without detail.
    EXPECT_EQ(watcher->barTop, 109);
    EXPECT_EQ(watcher->buttonTop, 149);
    expectRunClosed();
}

TEST_F(ConnectionRun, PortsThatDoNotOpenGiveTheirTextAndNothingStaysOpen)
{
    start(models::bostin);
    auto device = bench->deviceId();
    // Only this copy of the device id names a port that does not exist; the bench's own device id
    // is left unchanged.
    device.outputName = "Nobody - MIDI IN";
    auto* command = bench->environment()->getConnectionManager()->createReceiveSceneDataCommand(
        bench->client(), bench->environment(), 0);

    EXPECT_FALSE(
        hostEditor->host.getMasterGuiManager()->runConnectionCommand(bench->environment(), device, command));
    // The test creates the command and deletes it itself after the run.
    delete command;

    EXPECT_EQ(watcher->finalStatus, getLocalisedText("Connection_Error_FailedToOpenPort"));
    EXPECT_TRUE(bench->device().getReceived().empty());
    expectRunClosed();
}

TEST_F(ConnectionRun, ManualPortsOpenThePortsNamedInThePreferences)
{
    start(models::ambrel);
    auto* preferences = PreferencesData::getInstance();
    // The preferences singleton outlives the test, so the manual setting is switched off again
    // right after the run; EXPECT_TRUE does not abort, so this happens even when the check fails.
    preferences->midiPortManualSetting = true;
    preferences->midiInPortName = bench->deviceId().inputName;
    preferences->midiOutPortName = bench->deviceId().outputName;
    auto device = bench->deviceId();
    // The device id names other ports, so a successful receive shows that the run opened the ports
    // named in the preferences.
    device.inputName = "Elsewhere - MIDI OUT";
    device.outputName = "Elsewhere - MIDI IN";
    auto* command = bench->environment()->getConnectionManager()->createReceiveSceneDataCommand(
        bench->client(), bench->environment(), 0);

    EXPECT_TRUE(
        hostEditor->host.getMasterGuiManager()->runConnectionCommand(bench->environment(), device, command));
    delete command;
    preferences->midiPortManualSetting = false;

    EXPECT_EQ(bench->sceneBytes(0), bench->device().getScene(0));
    expectRunClosed();
}

TEST_F(ConnectionRun, SecondRunWhileOneIsOpenIsRefusedAtOnce)
{
    start(models::bostin);
    // The longer reply delay keeps the first run open while the hook asks for a second one.
    bench->device().replyDelayMs = 100;
    bool secondResult = true;
    bool secondAsked = false;
    watcher->whileRunning = [&](ConnectionDialog&)
    {
        secondAsked = true;
        // This call runs inside the first run's modal loop and must return false without starting
        // another run.
        secondResult = bench->connectionManager().receiveSceneData();
    };

    EXPECT_TRUE(bench->connectionManager().receiveSceneData());
    EXPECT_TRUE(secondAsked);
    EXPECT_FALSE(secondResult);
    expectRunClosed();
}

TEST_F(ConnectionRun, WritesAskFirstAndARefusalSendsNothing)
{
    start(models::bostin);
    PreferencesData::getInstance()->warningBeforeWriting = true;
    bench->setSceneBytes(0, SimulatedController::makeImage(240, 4242));

    // With the warning on, the write asks first; Cancel makes it return false before any dialog
    // opens or any MIDI is sent.
    dialogs.answerButton(1); // Cancel
    EXPECT_FALSE(bench->connectionManager().writeSceneData());
    EXPECT_EQ(dialogs.requests.size(), 1u);
    EXPECT_FALSE(watcher->seen);
    EXPECT_TRUE(bench->device().getReceived().empty());

    dialogs.answerButton(0); // OK
    EXPECT_TRUE(bench->connectionManager().writeSceneData());
    EXPECT_EQ(bench->device().getScene(0), bench->sceneBytes(0));

    PreferencesData::getInstance()->warningBeforeWriting = false;
    EXPECT_TRUE(bench->connectionManager().writeGlobalData());
    // With the warning off the global write asks nothing, so the count stays at the two questions
    // from the scene writes.
    EXPECT_EQ(dialogs.requests.size(), 2u);
    EXPECT_EQ(bench->device().getGlobal(), bench->globalBytes());
    expectRunClosed();
}

TEST_F(ConnectionRun, UndoAfterAReceiveThroughTheEditorBringsTheSceneBack)
{
    start(models::fasko);
    // Scene 3 is made current so that the receive targets it rather than scene 0.
    bench->dataCenter()->setCurrentScene(3);
    const auto before = bench->sceneBytes(3);

    EXPECT_TRUE(bench->connectionManager().receiveSceneData());
    EXPECT_EQ(bench->sceneBytes(3), bench->device().getScene(3));
    EXPECT_TRUE(bench->dataCenter()->isSceneModified());

    EXPECT_TRUE(bench->undoManager().undo());
    EXPECT_EQ(bench->sceneBytes(3), before);
    // Undo also clears the modified flag, and redo brings the received bytes back.
    EXPECT_FALSE(bench->dataCenter()->isSceneModified());
    EXPECT_TRUE(bench->undoManager().redo());
    EXPECT_EQ(bench->sceneBytes(3), bench->device().getScene(3));
    expectRunClosed();
}

// The bar's value box lies over the whole bar; the bar still shows its fill
// as far as the value, in the track colour, on the box colour, in both
// languages.
TEST(ConnectionDialogBar, ShowsItsFillAsFarAsTheValue)
{
    virtualMidiService();
    ParameterLookAndFeel lookAndFeel;
    // The look and feel is a local, so the default is reset to nullptr at the end, before the
    // local is destroyed.
    juce::LookAndFeel::setDefaultLookAndFeel(&lookAndFeel);
    const juce::Colour box(0xff404040);
    for (const bool japanese : {false, true})
    {
        // The string table is swapped on each pass, so the dialog is painted with its English
        // texts and then with its Japanese ones.
        const ScopedStringTable texts(japanese);
        MasterConnectionManager manager;
        // The dialog is built directly, with no run, only so that it can be painted.
        ConnectionDialog dialog(manager, nullptr, nullptr, nullptr);
        juce::Slider* bar = nullptr;
        for (auto* child : dialog.getChildren())
            if (child->getName() == "ProgressBar")
                bar = dynamic_cast<juce::Slider*>(child);
        ASSERT_NE(bar, nullptr);
        const auto fill = bar->findColour(juce::Slider::trackColourId);
        // Fill and box colours must differ, or the pixel counts below could not tell them apart.
        EXPECT_NE(fill, box);

        // Inside the bar's one-pixel edge; the rows next to the edge hold no text.
        const auto inner = bar->getBounds().reduced(1);
        // Value 100 expects 348 fill pixels and 48 expects 167, which is 48 percent of 348 rounded
        // down; 0 expects none.
        for (const auto& [value, filled] : {std::pair{0, 0}, std::pair{48, 167}, std::pair{100, 348}})
        {
            SCOPED_TRACE(testing::Message() << (japanese ? "ja " : "en ") << value);
            bar->setValue(value, juce::dontSendNotification);
            juce::Image image(juce::Image::ARGB, dialog.getWidth(), dialog.getHeight(), true);
            {
                juce::Graphics g(image);
                dialog.paintEntireComponent(g, true);
            }
            // Only the top and bottom inner rows are sampled, because text inside the bar would be
            // neither colour.
            for (const int y : {inner.getY(), inner.getBottom() - 1})
            {
                int fillPixels = 0, boxPixels = 0, lastFill = -1;
                for (int x = inner.getX(); x < inner.getRight(); ++x)
                {
                    const auto pixel = image.getPixelAt(x, y);
                    if (pixel == fill)
                    {
                        ++fillPixels;
                        lastFill = x;
                    }
                    else if (pixel == box)
                    {
                        ++boxPixels;
                    }
                }
                EXPECT_EQ(fillPixels, filled) << "row " << y;
                // A pixel of any third colour makes this fail, since fill and box together must
                // cover the whole row.
                EXPECT_EQ(boxPixels, inner.getWidth() - filled) << "row " << y;
                // One run from the left edge.
                EXPECT_EQ(lastFill, filled == 0 ? -1 : inner.getX() + filled - 1) << "row " << y;
            }
            // The value box shows the plain integer value.
            EXPECT_EQ(bar->getTextFromValue(bar->getValue()), juce::String(value));
        }
    }
    juce::LookAndFeel::setDefaultLookAndFeel(nullptr);
}
