// The Jelbor's global data through the whole editor: choose the simulated
// device, receive from the global page, edit on each of its five tabs (a
// favourite through the chooser's popup), write back, save and reopen its
// file and export its dump message; pictures of every tab and of the open
// chooser in English and Japanese.

#include "DriveTesting.h"
#include "PopupMenuTesting.h"

#include "support/EditorHostFixture.h"
#include "support/SimulatedJelbor.h"

#include "app/ActionManager.h"
#include "framework/GlobalData.h"
#include "models/jelbor/JelborGlobalEditComponent.h"
#include "models/jelbor/JelborModelSpec.h"
#include "models/jelbor/JelborProgramComboBox.h"

#include <gtest/gtest.h>

namespace jelbor_global_drive_test
{
using Bytes = tessary_test::SimulatedController::Bytes;

// The window with the open menus drawn where they stand on the screen.
void snapshotWithMenus(juce::Component& window, const juce::String& name)
{
    // Pictures are drawn only when TESSARY_SCREENSHOT_DIR is set; otherwise this returns at once.
    const auto folder = juce::SystemStats::getEnvironmentVariable("TESSARY_SCREENSHOT_DIR", {});
    if (folder.isEmpty())
        return;
    // The picture's area grows in screen coordinates to hold the window and every open menu
    // window.
    auto area = window.getScreenBounds();
    for (auto* menu : tessary_test::openMenuWindows())
        area = area.getUnion(menu->getScreenBounds());
    juce::Image image(juce::Image::ARGB, area.getWidth(), area.getHeight(), true);
    {
        juce::Graphics g(image);
        g.fillAll(juce::Colours::black);
        // Each snapshot is offset by its screen position minus the area's origin; with the window
        // at (100, 80) and a menu at (60, 200), the origin is (60, 80) and the window is drawn at
        // (40, 0).
        const auto at = window.getScreenPosition() - area.getPosition();
        g.drawImageAt(window.createComponentSnapshot(window.getLocalBounds(), true, 1.0f), at.x, at.y);
        for (auto* menu : tessary_test::openMenuWindows())
        {
            const auto menuAt = menu->getScreenPosition() - area.getPosition();
            g.drawImageAt(menu->createComponentSnapshot(menu->getLocalBounds(), true, 1.0f), menuAt.x,
                          menuAt.y);
        }
    }
    auto file = juce::File(folder).getChildFile(name + ".png");
    // Deleted first because FileOutputStream appends to an existing file instead of replacing it.
    file.deleteFile();
    juce::FileOutputStream out(file);
    juce::PNGImageFormat().writeImageToStream(image, out);
}

class JelborGlobalDrive : public tessary_test::ControllerEditorDrive
{
protected:
    // The reference cast throws std::bad_cast if the tab's content is not a ControllerGlobalTab.
    static ControllerGlobalTab& tab(JelborGlobalEditComponent& page, int index)
    {
        return dynamic_cast<ControllerGlobalTab&>(*page.getTabs().getTabContentComponent(index));
    }
    static juce::ComboBox& chooser(JelborGlobalEditComponent& page, int index, const char* name)
    {
        // Dereferenced without a check, so a missing widget, or one that is not a ComboBox, is a
        // crash rather than a failure.
        return *dynamic_cast<juce::ComboBox*>(tab(page, index).findWidget(name));
    }
    void show(JelborGlobalEditComponent& page, int index, const char* picture)
    {
        // Messages are pumped after switching tabs so the new tab is laid out before its picture
        // is taken.
        page.getTabs().setCurrentTabIndex(index);
        tessary_test::pumpMessages(60);
        snapshot(juce::String(picture) + (japanese ? "-ja" : "-en"));
    }
    // The whole drive, shared by the English and Japanese tests; both the snapshot names and the
    // display language follow the japanese flag.
    void driveTheGlobalPage()
    {
        auto& device = addSimulated<tessary_test::SimulatedJelbor>("Jelbor Sim");
        auto stored = device.getGlobal();
        stored[0] = 5;     // channel 6
        stored[24] = 0;    // local control off
        // The two bytes are read low byte first: 0x58 + 0x02 × 256 = 600.
        stored[68] = 0x58; // SET A F3 holds 600, past the programs
        stored[69] = 0x02;
        stored[97] = 11; // touch-pad X "Pan"
        device.setGlobal(stored);
        PreferencesData::getInstance()->warningBeforeWriting = false;
        tessary_test::DialogOk okPresser(*host->getMasterGuiManager());

        ASSERT_TRUE(boot());
        ASSERT_TRUE(choose(jelbor::modelIndex));
        ASSERT_NE(host->getDeviceEnvironment(), nullptr);
        ASSERT_EQ(host->getDeviceEnvironment()->getModelIndex(), jelbor::modelIndex);
        // Cleared here so the later canUndo check shows that the global edits add no undo step.
        host->getUndoManager()->clearUndoHistory();

        auto* page = openGlobalPage<JelborGlobalEditComponent>();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->getTabs().getCurrentTabIndex(), 0);
        page->getButton("Receive")->triggerClick();
        ASSERT_TRUE(tessary_test::pumpUntil([&] { return globalBytes() == stored; }, 10000));
        tessary_test::pumpMessages(60);
        EXPECT_EQ(chooser(*page, 0, "MidiChannel").getText(), "6");
        EXPECT_EQ(chooser(*page, 0, "MidiLocalControl").getText(), "Off");
        EXPECT_EQ(chooser(*page, 4, "TouchControlX").getText(), "Pan");
        auto& favorites = dynamic_cast<JelborGlobalFavoriteEditComponent&>(tab(*page, 3));
        // 600 lies past the programs, so the chooser shows no text and selects no item.
        EXPECT_EQ(favorites.getChooser(2).getText(), "") << "600 names no program";
        EXPECT_EQ(favorites.getChooser(2).getSelectedItemIndex(), -1);

        // An edit on each tab, written at once.
        pickItem(chooser(*page, 0, "MidiLocalControl"), 1);
        show(*page, 0, "jelbor-global-midi");
        show(*page, 1, "jelbor-global-velocity");
        pickItem(chooser(*page, 1, "PadVelocityCurve"), 2);
        show(*page, 2, "jelbor-global-common");
        pickItem(chooser(*page, 2, "ScrollDirection"), 1);
        show(*page, 4, "jelbor-global-sound");
        pickItem(chooser(*page, 4, "TouchControlY"), 13);
        show(*page, 3, "jelbor-global-favorite");

        // A favourite through the popup: the empty slot gets the last program.
        auto& slot = favorites.getChooser(2);
        ASSERT_TRUE(tessary_test::parkPointer());
        tessary_test::pressOn(slot);
        // Waits for the chooser's popup; the right key then opens a submenu, which makes two menu
        // windows.
        ASSERT_TRUE(tessary_test::waitForMenuWindows(1));
        // The eighth category, "DRS/HIT/SE".
        tessary_test::pressOnMenu(juce::KeyPress::downKey, 8);
        tessary_test::pressOnMenu(juce::KeyPress::rightKey);
        ASSERT_TRUE(tessary_test::waitForMenuWindows(2));
        tessary_test::pressOnMenu(juce::KeyPress::downKey, 6);
        snapshotWithMenus(*window(), juce::String("jelbor-global-chooser") + (japanese ? "-ja" : "-en"));
        // The picture is taken partway down the submenu; the highlight then moves on to the item
        // that Return selects, and byte 68 is polled until the write lands.
        tessary_test::pressOnMenu(juce::KeyPress::downKey, 107);
        tessary_test::pressOnMenu(juce::KeyPress::returnKey);
        ASSERT_TRUE(tessary_test::pumpUntil([&] { return globalBytes()[68] == 0xFF; }, 5000));
        tessary_test::pumpMessages(60);
        // The stored 0xFF, 0x01 is 255 + 256 = 511, the selected index, shown as "[512]".
        EXPECT_EQ(slot.getText().substring(0, 5), "[512]");

        // The expected image is the received one plus one byte for each tab's edit and the two
        // favourite bytes.
        auto edited = stored;
        edited[24] = 1;
        edited[10] = 2;
        edited[41] = 1;
        edited[98] = 13;
        edited[68] = 0xFF;
        edited[69] = 0x01;
        EXPECT_EQ(globalBytes(), edited);
        // The document is marked modified even though no undo step exists.
        EXPECT_TRUE(document()->isGlobalModified());
        EXPECT_FALSE(host->getUndoManager()->canUndo());

        // Written back byte for byte.
        page->getButton("Write")->triggerClick();
        ASSERT_TRUE(tessary_test::pumpUntil([&] { return device.getGlobal() == edited; }, 10000));

        // Saved as a global-data file and read back after a change.
        auto file = home.folder.getChildFile("stage.jelbor_glob");
        // Queues the file that the next file dialog returns.
        dialogs.answerFile(file);
        page->getButton("Save")->triggerClick();
        tessary_test::pumpMessages(40);
        ASSERT_TRUE(file.existsAsFile());
        EXPECT_EQ(file.getSize(), 144);
        EXPECT_FALSE(document()->isGlobalModified());
        // The favourite bytes are zeroed directly in memory so that Open must restore them from
        // the file.
        global().getData()[68] = 0;
        global().getData()[69] = 0;
        dialogs.answerFile(file);
        page->getButton("Open")->triggerClick();
        tessary_test::pumpMessages(60);
        EXPECT_EQ(globalBytes(), edited);
        EXPECT_EQ(slot.getSelectedItemIndex(), 511);

        page->getButton("Close")->triggerClick();
        // Closing is waited for, since the page goes away only after messages are processed.
        ASSERT_TRUE(tessary_test::pumpUntil([&] { return main()->getGlobalPage() == nullptr; }, 5000));

        // File > Save Global Data Dump Message writes the real dump, not an empty file.
        const auto writtenBytes = exportGlobalDump(home.folder.getChildFile("global.syx"));
        // The export must match the dump built from the edited image for the simulated Jelbor's
        // family id.
        EXPECT_EQ(writtenBytes.size(), 130u);
        EXPECT_EQ(writtenBytes,
                  tessary_test::firstGenerationGlobalDump(tessary_test::SimulatedJelbor::familyId, edited));
        EXPECT_TRUE(okPresser.statuses.isEmpty()) << okPresser.statuses.joinIntoString("; ");
    }

    static void pickItem(juce::ComboBox& box, int index)
    {
        // A synchronous notification makes the pick write at once; the pumping lets the page and
        // document settle.
        box.setSelectedItemIndex(index, juce::sendNotificationSync);
        tessary_test::pumpMessages(60);
    }
};

TEST_F(JelborGlobalDrive, ReceiveEditEveryTabWriteSaveAndExportTheGlobalData)
{
    driveTheGlobalPage();
}

class JelborGlobalDriveInJapanese : public JelborGlobalDrive
{
protected:
    // The flag is set before the base SetUp so it is already in place while the editor is set up.
    void SetUp() override
    {
        japanese = true;
        JelborGlobalDrive::SetUp();
    }
};

TEST_F(JelborGlobalDriveInJapanese, ReceiveEditEveryTabWriteSaveAndExportTheGlobalData)
{
    driveTheGlobalPage();
}
} // namespace jelbor_global_drive_test
