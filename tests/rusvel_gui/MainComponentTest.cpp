// The Rusvel window as a whole: how it is built, its tabs and colours, the
// documents it opens (given, requested, dropped) and the question it asks
// before unsaved work is replaced, the About area and the command states.

#include "rusvel_gui/RusvelWindowFixture.h"

#include "base/Message4Param.h"
#include "base/MessageEngine.h"
#include "rusvel/core/Commands.h"
#include "rusvel/core/DeviceCommunicator.h"
#include "rusvel/core/LibraryFile.h"
#include "rusvel/core/UndoableActions.h"
#include "support/SimulatedRusvel.h"

namespace tessary_test::rusvel
{
namespace
{
namespace cmd = rv::commands;

// Renders the component and all its children into an image at scale 1 and reads one pixel, so
// colours are checked as they are drawn and not as they are set.
juce::Colour pixelAt(juce::Component& c, int x, int y)
{
    return c.createComponentSnapshot(c.getLocalBounds(), true, 1.0f).getPixelAt(x, y);
}

// Fixture for the whole window: its helpers build libraries on disk, read program names back, and
// script unsaved edits and broadcast messages.
class RusvelMainWindow : public RusvelWindowTest
{
protected:
    // A library on disk with a named program in slot `slot`.
    juce::File libraryWithProgram(const juce::String& fileName, const std::string& name, int slot)
    {
        // A copy of the open document is kept and put back after writing, so the file holds only
        // the one program on top of defaults while the test's document stays as it was.
        auto saved = document();
        document().resetToDefaults();
        const auto record = SimulatedRusvel::makeProgram(name, 3);
        document().libraryProgram(slot) =
            rv::data::Rusvel_ProgramData::fromRecord(2, record.data(), record.size());
        const auto file = tempFile(fileName);
        // writeLibraryFile answers 0 when the file was written; on any other answer the test goes
        // on but is reported as failed.
        EXPECT_EQ(rv::data::file::writeLibraryFile(file, true), 0);
        document() = saved;
        return file;
    }

    juce::String libraryName(int slot)
    {
        // The program name is read as text from byte 12 of the stored record up to its first zero
        // byte.
        return juce::String((const char*) document().libraryProgram(slot).record.data() + 12);
    }

    // An unsaved edit: one undo step.
    void makeUnsavedEdit()
    {
        // Starting a new transaction makes the clear its own undo step, so canUndo is true
        // afterwards and the document counts as changed.
        host.undoManager.beginNewTransaction();
        host.undoManager.perform(new rv::program::ProgramClearAction(42));
    }

    void broadcast(int id)
    {
        MessageEngine::sendToAllNow(new Message4Param(id));
        // Pumping lets the window's handlers, and anything they post, run before the test checks
        // the result.
        pumpMessages(20);
    }
};
} // namespace

TEST_F(RusvelMainWindow, BuildsItsTabsPagesAndCommands)
{
    openWindow();
    EXPECT_EQ(main().getWidth(), 1058);
    EXPECT_EQ(main().getHeight(), 790);
    EXPECT_EQ(main().getSelectedTab(), 0);
    const char* names[] = {"program button",       "oscillators button",    "modulation effects button",
                           "delay effects button", "reberb effects button", "global button"};
    const char* texts[] = {"PROGRAM",       "OSCILLATORS",    "MODULATION EFFECTS",
                           "DELAY EFFECTS", "REVERB EFFECTS", "GLOBAL"};
    // Each tab is 180 wide and starts 170 after the one before, so the first five overlap by 10
    // pixels, while GLOBAL at 878 stands 18 clear of REVERB's right edge at 860.
    const int xs[] = {0, 170, 340, 510, 680, 878};
    for (int i = 0; i < 6; ++i)
    {
        EXPECT_EQ(main().getTab(i).getName(), names[i]);
        EXPECT_EQ(main().getTab(i).getButtonText(), texts[i]);
        EXPECT_EQ(main().getTab(i).getBounds(), juce::Rectangle<int>(xs[i], 114, 180, 30));
    }
    EXPECT_TRUE(main().getProgramPage().isVisible());
    EXPECT_FALSE(main().getGlobalPage().isVisible());
    EXPECT_NE(dynamic_cast<rv::ApplicationCommandTarget*>(commands.getFirstCommandTarget(cmd::about)),
              nullptr);
    EXPECT_NE(commands.getCommandForID(cmd::receiveAll), nullptr);
    EXPECT_EQ(moduleHost().getMainComponent(), &main());
    EXPECT_EQ(host.title, "VEXLO TESSARY Editor - Untitled");
    EXPECT_EQ(document().currentProgram().state, 2) << "a new document";

    // The selected tab is drawn over its neighbours; GLOBAL switches every tab to the light style.
    main().selectTab(2);
    // Selection moves the tab to the end of the child list, which is painted last, so it covers
    // the 10-pixel overlaps on both sides.
    EXPECT_EQ(main().getIndexOfChildComponent(&main().getTab(2)), main().getNumChildComponents() - 1);
    EXPECT_TRUE(main().getTab(2).selected);
    EXPECT_TRUE(main().getTab(0).darkPage);
    // On a dark page the unselected tabs draw their text at level 45 and the selected tab at 255;
    // with GLOBAL selected the unselected tabs rise to 100.
    EXPECT_EQ(main().getTab(0).textLevel(), 45);
    EXPECT_EQ(main().getTab(2).textLevel(), 255);
    EXPECT_EQ(pixelAt(main(), 500, 700), juce::Colour(0xff2d2d2d));
    EXPECT_EQ(pixelAt(main(), 1040, 5), juce::Colour(0xff646464));
    main().selectTab(5);
    EXPECT_FALSE(main().getTab(0).darkPage);
    EXPECT_EQ(main().getTab(0).textLevel(), 100);
    EXPECT_EQ(pixelAt(main(), 500, 700), juce::Colour(0xff646464));
    // The header is the page colour mixed toward black by 140/255, about 55 percent, so each
    // channel falls from 100 to about 45.
    EXPECT_EQ(pixelAt(main(), 1040, 5),
              juce::Colour(0xff646464).interpolatedWith(juce::Colours::black, 140.0f / 255.0f))
        << "the header is darkened";
    EXPECT_TRUE(main().getGlobalPage().isVisible());
    // Clicking the button of the tab that is already selected leaves both the selection and the
    // shown page as they were.
    main().getTab(5).triggerClick();
    pumpMessages(20);
    EXPECT_EQ(main().getSelectedTab(), 5);
    EXPECT_TRUE(main().getGlobalPage().isVisible());

    closeWindow();
    // Once the window is closed, nothing answers the About command any more.
    EXPECT_EQ(commands.getFirstCommandTarget(cmd::about), nullptr);
}

TEST_F(RusvelMainWindow, StartsWithTheLibraryItWasGivenOnlyByItsExactExtension)
{
    // The library holds STARTED in slot 4, and its path is set before the window is built because
    // the window reads it while starting.
    const auto file = libraryWithProgram("start.rusvelmk2", "STARTED", 4);
    host.documentPath = file.getFullPathName();
    openWindow();
    EXPECT_EQ(libraryName(4), "STARTED");
    EXPECT_EQ(host.title, "VEXLO TESSARY Editor - start.rusvelmk2");
    EXPECT_TRUE(host.documentPath.isEmpty()) << "the path is taken once";
    closeWindow();

    // The same bytes under an upper-case name are not taken: the window starts Untitled, with slot
    // 4 empty (state 0).
    const auto upper = tempFile("START.RUSVELMK2");
    ASSERT_TRUE(file.copyFileTo(upper));
    host.documentPath = upper.getFullPathName();
    openWindow();
    EXPECT_EQ(document().libraryProgram(4).state, 0) << "another letter case starts a new document";
    EXPECT_EQ(host.title, "VEXLO TESSARY Editor - Untitled");
}

TEST_F(RusvelMainWindow, ALibraryDroppedOnTheWindowAsksBeforeReplacingUnsavedWork)
{
    const auto file = libraryWithProgram("dropped.rusvelmk2", "DROPPED", 9);
    openWindow();
    const juce::StringArray one{file.getFullPathName()};
    // Only a single path to a library file draws interest: two paths, a folder and a file with a
    // longer extension are all refused.
    EXPECT_TRUE(main().isInterestedInFileDrag(one));
    EXPECT_FALSE(main().isInterestedInFileDrag({file.getFullPathName(), file.getFullPathName()}));
    EXPECT_FALSE(main().isInterestedInFileDrag({folder.getFullPathName()}));
    EXPECT_FALSE(main().isInterestedInFileDrag({writeFile("p.rusvelmk2prog", {1, 2}).getFullPathName()}));

    makeUnsavedEdit();
    // The answer is scripted before the drop because the question is asked inside filesDropped; in
    // these tests button 2 is Cancel, 1 is No and 0 is Yes.
    dialogs.answerButton(2); // Cancel
    main().filesDropped(one, 10, 10);
    EXPECT_EQ(document().libraryProgram(9).state, 0) << "Cancel keeps the work";
    EXPECT_TRUE(host.undoManager.canUndo());
    ASSERT_EQ(dialogs.requests.size(), 1u);
    EXPECT_EQ(dialogs.requests[0].title, "[FileDiscardCheck_Title]");

    dialogs.answerButton(1); // No: replace without saving
    main().filesDropped(one, 10, 10);
    EXPECT_EQ(libraryName(9), "DROPPED");
    // Opening the library clears the undo history, so the earlier edit can no longer be undone.
    EXPECT_FALSE(host.undoManager.canUndo());
    EXPECT_EQ(host.title, "VEXLO TESSARY Editor - dropped.rusvelmk2");

    // Another tab shows another page: the window takes no library there.
    main().selectTab(1);
    EXPECT_FALSE(main().isInterestedInFileDrag(one));
}

TEST_F(RusvelMainWindow, AFailedOpenKeepsWhatWasOpen)
{
    const auto good = libraryWithProgram("good.rusvelmk2", "KEPT", 1);
    openWindow();
    main().filesDropped({good.getFullPathName()}, 5, 5);
    ASSERT_EQ(libraryName(1), "KEPT");
    // Six hundred bytes of 0x55 give a file with the right extension whose contents the reader
    // rejects.
    Bytes damaged(600, 0x55);
    const auto bad = writeFile("bad.rusvelmk2", damaged);
    main().filesDropped({bad.getFullPathName()}, 5, 5);
    EXPECT_EQ(libraryName(1), "KEPT");
    // The file proxy still names the good file, so the document keeps its identity as well as its
    // contents.
    EXPECT_EQ(rv::data::file::FileProxy::getInstance()->fileName, "good.rusvelmk2");
    EXPECT_EQ(host.title, "VEXLO TESSARY Editor - good.rusvelmk2");
    ASSERT_FALSE(dialogs.requests.empty());
    EXPECT_EQ(dialogs.requests.back().message, "file_error_file_contents");
}

TEST_F(RusvelMainWindow, AnOpenDocumentRequestAsksBeforeReplacingUnsavedWork)
{
    const auto file = libraryWithProgram("asked.rusvelmk2", "ASKED", 3);
    openWindow();
    makeUnsavedEdit();
    // Both messages take the module's document path and ask the same question; even after Cancel
    // the path is used up, so it is not opened again later.
    for (int id : {int(Message4Param::openDocumentRequest), int(Message4Param::openNewerModuleFile)})
    {
        host.moduleDocumentPath = file.getFullPathName();
        dialogs.answerButton(2); // Cancel
        broadcast(id);
        EXPECT_EQ(document().libraryProgram(3).state, 0) << id;
        EXPECT_TRUE(host.moduleDocumentPath.isEmpty()) << id;
    }
    host.moduleDocumentPath = file.getFullPathName();
    dialogs.answerButton(1); // No
    // Answered with No, the request replaces the unsaved work without saving it, and the title
    // follows the opened file.
    broadcast(Message4Param::openNewerModuleFile);
    EXPECT_EQ(libraryName(3), "ASKED");
    EXPECT_EQ(host.title, "VEXLO TESSARY Editor - asked.rusvelmk2");
    // The request also asked the device for its identity on the module's ports.
    EXPECT_TRUE(pumpUntil([&] { return main().getCommunicator().state.deviceIdentified.load(); }));
}

TEST_F(RusvelMainWindow, AutomaticReceiveRunsTheWholeChainOnOneIdentityRequest)
{
    // The device is given a unit in slot (4, 0) and a current program, so the chain has something
    // to receive for each state checked below.
    device->setSlot(4, 0, unitFixture("osc"));
    device->setProgram(SimulatedRusvel::makeProgram("DEVICE", 7));
    openWindow();
    dialogs.answerButton(1); // slot status only
    broadcast(Message4Param::automaticReceive);
    ASSERT_TRUE(waitForTransfers());
    EXPECT_EQ(document().unitSlots.working.slot(4, 0)->slotState, rv::oscOnDevice);
    EXPECT_EQ(document().currentProgram().state, 1);
    EXPECT_TRUE(moduleHost().globalsReceived);
    // No step of the chain may end in a message box; any that does is reported by its message.
    for (const auto& request : dialogs.requests)
        EXPECT_NE(request.kind, tessary_editor::platform::ScriptedDialogs::Kind::messageBox)
            << request.message;

    host.preferences.enableAutoReceive = false;
    device->clearReceived();
    broadcast(Message4Param::automaticReceive);
    // With automatic receive off, the test waits for the first message to reach the device, then
    // pumps 50 more rounds so that anything sent later would also be counted.
    ASSERT_TRUE(pumpUntil([&] { return !device->getReceived().empty(); }));
    pumpMessages(50);
    EXPECT_EQ(device->getReceived().size(), 1u) << "only the identity request";
}

TEST_F(RusvelMainWindow, TheCloseQuestionKeepsUnsavedWorkUnlessAnswered)
{
    openWindow();
    makeUnsavedEdit();
    dialogs.answerButton(2);
    // With Cancel the question answers 1 and the edit stays.
    EXPECT_EQ(rv::data::file::confirmDiscardChanges(false, false), 1);
    // Yes saves first: the answer "saved" comes only with a file written.
    const auto target = tempFile("closing.rusvelmk2");
    dialogs.answerButton(0);
    // Yes leads to a save dialog, answered here with a file in the temporary folder.
    dialogs.answerFile(target);
    EXPECT_EQ(rv::data::file::confirmDiscardChanges(false, false), 0);
    EXPECT_TRUE(target.existsAsFile());
    // A failed save is no "saved".
    makeUnsavedEdit();
    dialogs.answerButton(0);
    dialogs.answerFile(folder.getChildFile("missing folder").getChildFile("x.rusvelmk2"));
    // Clearing the remembered path keeps the save from reusing closing.rusvelmk2, so it has to
    // write to the answered file in a folder that does not exist.
    rv::data::file::FileProxy::getInstance()->path = {};
    EXPECT_EQ(rv::data::file::confirmDiscardChanges(false, false), 1);
    EXPECT_TRUE(host.undoManager.canUndo());
}

TEST_F(RusvelMainWindow, TheAboutAreaCoversTheWindowUntilClicked)
{
    openWindow();
    commands.invokeDirectly(cmd::about, false);
    ASSERT_TRUE(main().isAboutShown());
    // The About area spans the window's full local bounds, so a click anywhere in the window lands
    // on it.
    EXPECT_EQ(main().getAboutComponent().getBounds(), main().getLocalBounds());
    EXPECT_EQ(main().getAboutComponent().versionLabel.getText(), "Version 2.4.0");
    for (int id = cmd::firstCommand; id <= cmd::lastCommand; ++id)
        EXPECT_EQ(cmd::describeCommand(id).disabled, id != cmd::quit && id != cmd::preferences) << id;
    // Selecting a tab while About is up must not raise the tab above it.
    main().selectTab(3);
    EXPECT_EQ(main().getIndexOfChildComponent(&main().getAboutComponent()),
              main().getNumChildComponents() - 1)
        << "stays on top of the tabs";

    const auto centre = main().getAboutComponent().localPointToGlobal(juce::Point<int>(100, 100));
    // The pointer must be seen over the About area before the press, or the press can land on
    // whatever the X server still shows there.
    ASSERT_TRUE(pointAt(main().getAboutComponent(), centre));
    // A click the X server loses under heavy load is clicked again, a few
    // times, while the About area still stands.
    bool closed = false;
    for (int attempt = 0; !closed && attempt < 5; ++attempt)
    {
        pointer.press();
        pointer.release();
        // Each attempt waits up to 8000 ms for the area to close, for at most five attempts.
        closed = pumpUntil([&] { return !main().isAboutShown(); }, 8000);
    }
    ASSERT_TRUE(closed);
    EXPECT_EQ(main().getAboutComponent().getParentComponent(), nullptr);
    // This check fails only when undo is enabled with nothing to undo.
    EXPECT_FALSE(cmd::describeCommand(cmd::undo).disabled == false && !host.undoManager.canUndo());
    EXPECT_FALSE(cmd::describeCommand(cmd::newDocument).disabled);
}

TEST_F(RusvelMainWindow, CommandStates)
{
    openWindow();
    auto& c = main().getCommunicator();
    // Sets the load state of the first oscillator slot directly, with no transfer.
    const auto loadOsc = [&](int state)
    { document().unitSlots.working.slot(rv::oscModule, 0)->slotState = state; };
    // Copies a global record from the simulator into the document, so the globals count as
    // present.
    const auto validGlobal = [&]
    {
        const auto record = SimulatedRusvel::makeGlobal(0);
        std::copy(record.begin(), record.end(), document().globalRecord.begin());
    };

    struct Row
    {
        const char* situation;
        std::function<void()> arrange;
        std::vector<int> enabled; // of the transfer and tab-bound commands 264, 270 to 277
    };
    // Each row lists which of the nine checked commands must be enabled; for example "program in
    // sync" leaves only 270 and 271, while the untouched program on the program tab also enables
    // 272 and 273.
    const std::vector<Row> rows = {
        {"no ports", [&] { host.inPort = host.outPort = {}; }, {}},
        {"program tab", [] {}, {270, 271, 272, 273}},
        {"program in sync", [&] { document().currentProgram().state = 1; }, {270, 271}},
        {"a unit slot pending", [&] { loadOsc(rv::loadPending); }, {270, 271, 272}},
        {"oscillator tab, pending",
         [&]
         {
             loadOsc(rv::loadPending);
             main().selectTab(1);
         },
         {264, 270, 271, 274, 275}},
        {"oscillator tab, in sync", [&] { main().selectTab(1); }, {264, 270, 271, 274}},
        {"global tab", [&] { main().selectTab(5); }, {270, 271, 276}},
        {"global tab, changed globals",
         [&]
         {
             validGlobal();
             moduleHost().globalsSynced = false;
             main().selectTab(5);
         },
         {270, 271, 276, 277}},
        {"receive-all running", [&] { c.state.receiveAllRunning = true; }, {270, 272, 273}},
        {"send-all running", [&] { c.state.sendAllRunning = true; }, {271, 272, 273}},
    };
    for (const auto& row : rows)
    {
        // A fresh state for each row.
        host.inPort = "Rusvel window - MIDI OUT";
        host.outPort = "Rusvel window - MIDI IN";
        document().resetToDefaults();
        document().globalRecord = {};
        c.state.receiveAllRunning = false;
        c.state.sendAllRunning = false;
        main().selectTab(0);
        // The sync state is refreshed after the reset and again after the row's arrangement, so
        // each row is checked against its own changes only.
        main().updateSyncState(rv::oscModule);
        row.arrange();
        main().updateSyncState(rv::oscModule);
        for (int id : {264, 270, 271, 272, 273, 274, 275, 276, 277})
        {
            const bool expected = std::find(row.enabled.begin(), row.enabled.end(), id) != row.enabled.end();
            // getTargetForCommand fills info with the target's current flags, and an enabled
            // command has isDisabled clear.
            juce::ApplicationCommandInfo info(id);
            ASSERT_NE(commands.getTargetForCommand(id, info), nullptr);
            EXPECT_EQ((info.flags & juce::ApplicationCommandInfo::isDisabled) == 0, expected)
                << row.situation << ": command " << id;
        }
        // These follow no connection or tab.
        for (int id : {256, 257, 258, 259, 260, 261, 262, 263, 265, 268, 269, 278})
            EXPECT_FALSE(cmd::describeCommand(id).disabled) << row.situation << ": command " << id;
    }
    // The last two rows leave a running flag set; clearing it keeps that flag from outlasting the
    // test.
    c.state.receiveAllRunning = false;
    c.state.sendAllRunning = false;
}
} // namespace tessary_test::rusvel
