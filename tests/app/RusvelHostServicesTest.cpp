/*
 * Checks that RusvelHostServices passes the host's undo manager, window title, localised text,
 * preferences and document paths on to a module. It also checks that its dialog calls follow the
 * master GUI manager's busy flag.
 */
#include "app/RusvelHostServices.h"
#include "EditorFixture.h"

namespace gui_test
{
class RusvelHostServicesTest : public tessary_test::EditorHostFixture
{
};

TEST_F(RusvelHostServicesTest, TheHostAnswersTheModule)
{
    ASSERT_TRUE(boot());
    RusvelHostServices services(*host);
    EXPECT_EQ(services.getUndoManager(), host->getUndoManager());
    EXPECT_TRUE(services.hasMainWindow());
    services.setWindowTitle("VEXLO TESSARY Editor - Untitled");
    EXPECT_EQ(window()->getName(), "VEXLO TESSARY Editor - Untitled");
    EXPECT_EQ(services.getLocalisedText("FileDiscardCheck_Title"), "Confirm");

    auto* preferences = PreferencesData::getInstance();
    preferences->midiPortManualSetting = true;
    preferences->midiInPortName = "in port";
    preferences->warningBeforeWriting = false;
    // The preferences are read from the shared PreferencesData instance at the time of the call,
    // so the values set just above come back.
    const auto read = services.getPreferences();
    EXPECT_TRUE(read.midiPortManualSetting);
    EXPECT_EQ(read.midiInPortName, "in port");
    EXPECT_FALSE(read.warningBeforeWriting);
    EXPECT_TRUE(services.getDeviceInputPortName().isEmpty()) << "no device chosen";

    // Each document path is handed over once.
    host->setDocumentPath("/tmp/a.rusvel_lib");
    host->setNewerModuleDocumentPath("/tmp/b.rusvel_lib");
    // Taking a path hands it over and clears it: a second take returns empty, and so does the
    // host's own getter.
    EXPECT_EQ(services.takeDocumentPath(), "/tmp/a.rusvel_lib");
    EXPECT_EQ(services.takeModuleDocumentPath(), "/tmp/b.rusvel_lib");
    EXPECT_TRUE(services.takeDocumentPath().isEmpty());
    EXPECT_TRUE(services.takeModuleDocumentPath().isEmpty());
    EXPECT_TRUE(host->getDocumentPath().isEmpty());

    // While another of the manager's boxes runs, the module's Yes/No box is refused.
    host->getMasterGuiManager()->setBusy(true);
    EXPECT_TRUE(services.isDialogRunning());
    // While busy, the services report a running dialog and showYesNoBox returns -1 without asking.
    EXPECT_EQ(services.showYesNoBox("title", "message"), -1);
    host->getMasterGuiManager()->setBusy(false);
    EXPECT_FALSE(services.isDialogRunning());
}
} // namespace gui_test
