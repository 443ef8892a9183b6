/*
 * Tests the whole editor through its window: it receives everything from a simulated device, edits
 * a project, a scale, a control mapping and a global with simulated clicks, wheel moves and
 * selections, writes everything back, then saves, clears and reopens the document. Mouse events
 * are sent straight to the components, without the desktop, and commands go through the main
 * window's command target.
 */
#include "orlisk/core/Commands.h"
#include "orlisk/core/Projects.h"
#include "orlisk/core/Scales.h"
#include "orlisk/gui/OrliskWindowFixture.h"

namespace orlisk_test
{
namespace
{
// Builds a single-click mouse event at a point, with the component both as target and as
// originator.
juce::MouseEvent mouseAt(juce::Component& c, juce::Point<float> at)
{
    const auto now = juce::Time::getCurrentTime();
    return juce::MouseEvent(juce::Desktop::getInstance().getMainMouseSource(), at, {}, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
                            &c, &c, now, at, now, 1, false);
}

void clickAt(juce::Component& c, juce::Point<int> at)
{
    c.mouseDown(mouseAt(c, at.toFloat()));
    c.mouseUp(mouseAt(c, at.toFloat()));
}

class EndToEnd : public OrliskWindowFixture
{
protected:
    void run(int id) { main->getCommandTarget().invoke(juce::ApplicationCommandTarget::InvocationInfo(id), false); }

    // Waits until a chain of four transfers has ended and its windows closed.
    bool chainEnded(int transfersSoFar)
    {
        return tessary_test::pumpUntil(
            [&]
            {
                // The title count adds up over the whole test, so the second chain waits for 8
                // titles; the wait gives up after 60000.
                return windowServices.progressTitles.size() >= transfersSoFar && !dc::engine().allChain &&
                       !dc::engine().running && host->progressWindow == nullptr;
            },
            60000);
    }

    juce::String nameLabelText() { return main->getProjectPage().getTitle().nameLabel.getText(); }
};
} // namespace

TEST_F(EndToEnd, ReceiveEditWriteSaveAndReopenThroughThePages)
{
    tessary_test::SimulatedOrlisk device(tessary_test::virtualMidiService());
    auto project = tessary_test::SimulatedOrlisk::makeProject(3, {4}, {});
    // Bytes 4 to 19 of the block hold the project name, cleared to zeros before the device name is
    // copied in.
    std::fill(project.block.begin() + 4, project.block.begin() + 20, 0);
    std::memcpy(project.block.data() + 4, "FROM DEVICE", 11);
    device.setProject(1, project);
    windowServices.devicePorts = {device.inputPortName(), device.outputPortName()};

    run(command::receiveAll);
    ASSERT_TRUE(chainEnded(4));
    EXPECT_TRUE(dialogs.requests.empty());

    // Project: pick pad 2 (project 1) on the tiles and rename it.
    main->showPage(MainView::projectPage);
    auto& tiles = main->getProjectPage().getTiles();
    // Tile index 1 is pad 2, which selects project 1.
    clickAt(tiles, tiles.padBounds(1).getCentre());
    EXPECT_EQ(1, (int) host->selectedProject);
    EXPECT_EQ("FROM DEVICE", nameLabelText());
    main->getProjectPage().getTitle().nameLabel.setText("EDITED", juce::sendNotificationSync);

    // Scale: the third slot, degree D switched on and raised by the wheel.
    main->showPage(MainView::scalePage);
    auto& scalePage = main->getScalePage();
    clickAt(scalePage.getBottom().slots[2], {5, 5});
    auto& row = scalePage.getRow(2);
    // The click toggles degree 2's enable; the check below reads it through the raw scale byte at
    // offset 12 + 4.
    const bool enabledBefore = container->userScales[2].enable(2) != 0;
    clickAt(row, {30, 20});
    row.mouseWheelMove(mouseAt(row, {30.0f, 20.0f}), {0.0f, -1.0f, false, false, false});
    const auto scaleAfterEdit = container->userScales[2].bytes;
    EXPECT_NE(enabledBefore, scaleAfterEdit[12 + 4] != 0);

    // Mapping: slot 3, pad 5 on the panel, channel 12 in the item editor.
    main->showPage(MainView::controlPage);
    auto& controlPage = main->getControlPage();
    controlPage.getSlotButton(2).triggerClick();
    ASSERT_TRUE(tessary_test::pumpUntil([&] { return controlPage.getSlotButton(2).selected; }));
    auto& panelComponent = controlPage.getPanel();
    clickAt(panelComponent, panel::scaled(panel::itemRectangle(24), panelComponent.getWidth()).getCentre());
    ASSERT_EQ(std::vector<int>{24}, host->controlEditor.selection);
    // Item id 112 selects MIDI channel 12, the id minus 100, as the pad field check confirms.
    controlPage.getEditor().midiChannelBox.setSelectedId(112, juce::sendNotificationSync);
    EXPECT_EQ(12, host->controlEditor.getPadFieldOfSelection(0, 0));

    // Global: the clock source.
    main->showPage(MainView::globalPage);
    main->getGlobalPage().getContent().getBox(1).setSelectedId(203, juce::sendNotificationSync);
    tessary_test::pumpMessages(10);
    // The asterisk marks unsaved edits; after reopening, the title shows the file name without it.
    EXPECT_EQ("VEXLO TESSARY Editor - Untitled *", windowServices.windowTitle);

    // Snapshots taken before the write prove that the write changed the device's mapping and
    // globals.
    const auto controlBefore = device.getControl(2);
    const auto globalBefore = device.getGlobal();
    run(command::writeAll);
    ASSERT_TRUE(chainEnded(8));
    EXPECT_TRUE(dialogs.requests.empty());
    const auto written = device.getProject(1);
    // The new name is padded with zero bytes to the full 16-byte field.
    EXPECT_EQ(0, std::memcmp(written.block.data() + 4, "EDITED\0\0\0\0\0\0\0\0\0\0", 16));
    EXPECT_EQ(Bytes(scaleAfterEdit.begin(), scaleAfterEdit.end()), device.getScale(2));
    EXPECT_EQ(Bytes(container->deviceControlImages[2].bytes.begin(), container->deviceControlImages[2].bytes.end()),
              device.getControl(2));
    EXPECT_EQ(Bytes(container->deviceGlobalImage.begin(), container->deviceGlobalImage.end()), device.getGlobal());
    EXPECT_NE(controlBefore, device.getControl(2));
    EXPECT_NE(globalBefore, device.getGlobal());

    // Save, start anew, and reopen: every page shows the edits again.
    const auto file = folder.file("edited.orlk");
    dialogs.answerFile(file);
    run(command::saveAs);
    ASSERT_TRUE(file.existsAsFile());
    // A new document clears project 1, so the checks that follow can only pass through the
    // reopened file.
    run(command::newDocument);
    EXPECT_EQ(0, container->projects[1].exists());
    dialogs.answerFile(file);
    run(command::open);
    tessary_test::pumpMessages(10);
    host->selectedProject.set(1);
    EXPECT_EQ("EDITED", nameLabelText());
    EXPECT_EQ(scaleAfterEdit, container->userScales[2].bytes);
    // Slot and selection are set again and the page refreshed so the editor shows pad 24 of the
    // reopened mapping.
    host->controlSlot.set(2);
    host->controlEditor.selection = {24};
    main->refreshControlPage();
    EXPECT_EQ(112, controlPage.getEditor().midiChannelBox.getSelectedId());
    EXPECT_EQ(203, main->getGlobalPage().getContent().getBox(1).getSelectedId());
    EXPECT_EQ("VEXLO TESSARY Editor - edited.orlk", windowServices.windowTitle);
}
} // namespace orlisk_test
