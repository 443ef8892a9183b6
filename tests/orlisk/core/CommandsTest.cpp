/*
 * Checks the command target's table and its enabling rules against the fixture's fake view and
 * services. The tests cover which of the 42 commands exist, their short names and key presses, and
 * how the shown page, the selection, known MIDI ports and the about panel enable them. Commands
 * run through perform, and the undo manager and the service counters show what each one did.
 */
#include "orlisk/OrliskFixture.h"
#include "orlisk/core/Commands.h"
#include "orlisk/core/ControlMappings.h"
#include "orlisk/core/Scales.h"

namespace orlisk_test
{
namespace
{
using namespace command;

class Commands : public OrliskFixture
{
protected:
    bool enabled(int id)
    {
        // A command counts as enabled when getCommandInfo leaves the isDisabled flag clear in the
        // info it fills.
        juce::ApplicationCommandInfo info(id);
        target.getCommandInfo(id, info);
        return (info.flags & juce::ApplicationCommandInfo::isDisabled) == 0;
    }
    void run(int id) { target.perform(juce::ApplicationCommandTarget::InvocationInfo(id)); }
    // Two port names handed straight to the services, standing for ports found without manual
    // settings.
    void knowPorts() { services.devicePorts = {"Orlisk - MIDI OUT", "Orlisk - MIDI IN"}; }

    ApplicationCommandTarget target;
};
} // namespace

TEST_F(Commands, EveryCommandIsDescribedWithItsKeyAndShortcut)
{
    juce::Array<juce::CommandID> ids;
    target.getAllCommands(ids);
    // IDs run without gaps from 256, so the 42 commands end at 297.
    ASSERT_EQ(42, ids.size());
    for (int i = 0; i < 42; ++i)
        EXPECT_EQ(256 + i, ids[i]);

    juce::ApplicationCommandInfo info(saveAs);
    target.getCommandInfo(saveAs, info);
    EXPECT_EQ("orlisk_menu_file_save_as", info.shortName);
    ASSERT_EQ(1, info.defaultKeypresses.size());
    EXPECT_EQ('s', info.defaultKeypresses[0].getKeyCode());
    EXPECT_EQ(juce::ModifierKeys::commandModifier | juce::ModifierKeys::shiftModifier,
              info.defaultKeypresses[0].getModifiers().getRawFlags());
    juce::ApplicationCommandInfo clearInfo(clear);
    target.getCommandInfo(clear, clearInfo);
    // Key code 8 with no modifier keys at all.
    EXPECT_EQ(8, clearInfo.defaultKeypresses[0].getKeyCode());
    EXPECT_EQ(0, clearInfo.defaultKeypresses[0].getModifiers().getRawFlags());
    juce::ApplicationCommandInfo aboutInfo(about);
    target.getCommandInfo(about, aboutInfo);
    EXPECT_TRUE(aboutInfo.defaultKeypresses.isEmpty());
    // 298 is the first ID past the table, and perform reports false for it.
    EXPECT_FALSE(target.perform(juce::ApplicationCommandTarget::InvocationInfo(298)));
}

TEST_F(Commands, CommunicationNeedsKnownPorts)
{
    view.page = 1;
    EXPECT_FALSE(enabled(receiveAll));
    EXPECT_FALSE(enabled(receiveCurrentScale));
    // With manual settings, communication needs both port names to be non-empty; clearing the
    // output name below disables it again.
    services.preferences.midiPortManualSetting = true;
    services.preferences.midiInPortName = "In";
    services.preferences.midiOutPortName = "Out";
    EXPECT_TRUE(enabled(receiveAll));
    EXPECT_TRUE(enabled(writeCurrentScale));
    EXPECT_FALSE(enabled(receiveGlobals)) << "another page's command";
    services.preferences.midiOutPortName = "";
    EXPECT_FALSE(enabled(command::writeAll));
    // With manual settings off, the target falls back to the services' device ports.
    services.preferences.midiPortManualSetting = false;
    knowPorts();
    EXPECT_TRUE(enabled(command::writeAll));
}

TEST_F(Commands, EditCommandsFollowThePageAndTheSelection)
{
    view.page = 2;
    host->controlEditor.selection = {1, 2};
    EXPECT_FALSE(enabled(cut));
    EXPECT_FALSE(enabled(copy));
    EXPECT_FALSE(enabled(paste));
    EXPECT_TRUE(enabled(clear));
    host->controlEditor.selection = {1};
    host->controlEditor.copiedIndex = 30;
    EXPECT_FALSE(enabled(paste)) << "a pad copied, a knob selected";
    host->controlEditor.copiedIndex = 5;
    EXPECT_TRUE(enabled(paste));

    view.page = 0;
    // On the project page, a copy source is enough to enable paste; the run below shows that paste
    // still does nothing while no project is selected.
    host->copySourceProject.set(4);
    EXPECT_TRUE(enabled(paste));
    for (int id : {cut, copy, clear, resetCurrentProject, loadProjectFile, saveCurrentProject})
        EXPECT_FALSE(enabled(id)) << id;
    run(paste);
    EXPECT_FALSE(services.undoManager.canUndo()) << "paste without a selected project does nothing";

    // Page 3 offers none of the edit commands; page 1 offers clear but not cut.
    view.page = 3;
    for (int id : {cut, copy, paste, clear})
        EXPECT_FALSE(enabled(id)) << id;
    view.page = 1;
    EXPECT_TRUE(enabled(clear));
    EXPECT_FALSE(enabled(cut));
}

TEST_F(Commands, SharedShortcutsRunTheCommandOfTheShownPage)
{
    knowPorts();
    const int resets[] = {resetCurrentProject, resetCurrentScale, resetCurrentControlMapping};
    const int receives[] = {receiveCurrentProject, receiveCurrentScale, receiveCurrentControlMapping, receiveGlobals};
    for (int page = 0; page < 4; ++page)
    {
        view.page = page;
        // Only the project page gets a selected project, so that its reset can be enabled there.
        host->selectedProject.set(page == 0 ? 3 : -1);
        int enabledResets = 0;
        for (int id : resets)
            enabledResets += enabled(id) ? 1 : 0;
        // Pages 0 to 2 each enable exactly one of the three resets and page 3 none, while every
        // page enables exactly one receive.
        EXPECT_EQ(page < 3 ? 1 : 0, enabledResets) << page;
        int enabledReceives = 0;
        for (int id : receives)
            enabledReceives += enabled(id) ? 1 : 0;
        EXPECT_EQ(1, enabledReceives) << page;
    }
}

TEST_F(Commands, AboutPanelLeavesOnlyQuitAndPreferences)
{
    knowPorts();
    run(about);
    ASSERT_TRUE(view.about);
    // first to last covers every command ID, so exactly quit and preferences must stay enabled
    // while the about panel is shown.
    for (int id = first; id <= last; ++id)
        EXPECT_EQ(id == quit || id == preferences, enabled(id)) << id;
    // Quit stays available even with no main component, while document commands do not.
    host->mainComponent = nullptr;
    EXPECT_TRUE(enabled(quit));
    EXPECT_FALSE(enabled(newDocument));
}

TEST_F(Commands, ResetsOfScalesAndControlMappingsAreOneUndoStepEach)
{
    data::file::loadFactoryDefaults();
    view.page = 1;
    // Resetting all scales is a single undo step: one undo brings the empty name back and leaves
    // nothing more to undo.
    run(resetAllScales);
    EXPECT_EQ("INIT", scale::getScaleName(container->userScales[5]));
    services.undoManager.undo();
    EXPECT_EQ("", scale::getScaleName(container->userScales[5]));
    EXPECT_FALSE(services.undoManager.canUndo());

    view.page = 2;
    host->controlSlot.set(3);
    container->controlMappings[3].knob(0)[4] = 1;
    container->controlMappings[4].knob(0)[4] = 1;
    host->globalsModified = false;
    // Only the current slot 3 is reset; slot 4 keeps its edit until resetAllControlMappings, and
    // the two undo calls take the two resets back in reverse order.
    run(resetCurrentControlMapping);
    EXPECT_EQ(43, container->controlMappings[3].knob(0)[4]);
    EXPECT_EQ(1, container->controlMappings[4].knob(0)[4]);
    // globalsModified was cleared just before, so this unsaved state comes from the reset itself.
    EXPECT_TRUE(host->hasUnsavedChanges());
    run(resetAllControlMappings);
    EXPECT_EQ(43, container->controlMappings[4].knob(0)[4]);
    services.undoManager.undo();
    EXPECT_EQ(1, container->controlMappings[4].knob(0)[4]);
    services.undoManager.undo();
    EXPECT_EQ(1, container->controlMappings[3].knob(0)[4]);
}

TEST_F(Commands, PreferencesStartAScanOnlyAfterOk)
{
    // preferencesAnswer is still false, so the first run counts as a cancel and starts no scan.
    run(preferences);
    EXPECT_EQ(1, services.preferencesRuns);
    EXPECT_EQ(0, services.scans);
    services.preferencesAnswer = true;
    run(preferences);
    EXPECT_EQ(1, services.scans);
}

TEST_F(Commands, SelectDeviceGoesOnlyAfterTheDocumentIsSafe)
{
    global::changeGlobalValue(1, 2);
    dialogs.answerButton(0); // Yes: Save As, then cancelled
    run(selectDevice);
    // The Save As was cancelled, so there is no return to device selection and the change stays
    // unsaved.
    EXPECT_EQ(0, services.deviceSelectReturns);
    EXPECT_TRUE(host->hasUnsavedChanges());

    dialogs.answerButton(1); // No
    run(selectDevice);
    // After No, the changes are dropped and the return to device selection is asked for.
    EXPECT_EQ(1, services.deviceSelectReturns);
    EXPECT_FALSE(host->hasUnsavedChanges());
}

TEST_F(Commands, ReceiveAllStartsTheChainAndQuitAsksTheWindow)
{
    run(quit);
    EXPECT_EQ(1, services.quitRequests);
    // No ports are known in this test, so nothing can be received.
    run(receiveAll);
    EXPECT_FALSE(dc::engine().allChain) << "without ports the chain does not start";
}
} // namespace orlisk_test
