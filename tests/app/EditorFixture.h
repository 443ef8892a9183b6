#pragma once

// The editor host fixture with environments of the model doubles of
// GuiModelDouble.h in place of the real models.

#include "GuiModelDouble.h"

#include "support/EditorHostFixture.h"

namespace gui_test
{
using tessary_editor::platform::Dialogs;
using tessary_editor::platform::ScriptedDialogs;
using tessary_test::ErrorCapture;
using tessary_test::MessageLog;

// The buttons of a Yes/No/Cancel question, as the scripted dialogs answer them.
constexpr int noButton = 1;
constexpr int cancelButton = 2;

// An undo step that changes nothing, to fill the undo history.
struct StepAction : public juce::UndoableAction
{
    bool perform() override { return true; }
    bool undo() override { return true; }
};

// Grabs the whole X screen, as a user sees it, into
// TESSARY_SCREENSHOT_DIR/fileName when that is set.
inline void grabScreen(const juce::String& fileName)
{
    const auto folder = juce::SystemStats::getEnvironmentVariable("TESSARY_SCREENSHOT_DIR", {});
    if (folder.isEmpty())
        return;
    tessary_test::pumpMessages(800); // let the X server show what was painted
    juce::ChildProcess grab;
    if (grab.start(juce::StringArray{"import", "-window", "root",
                                     juce::File(folder).getChildFile(fileName).getFullPathName()}))
        grab.waitForProcessToFinish(20000);
}

class EditorFixture : public tessary_test::EditorHostFixture
{
protected:
    void SetUp() override
    {
        EditorHostFixture::SetUp();
        Host::environmentMaker = makeEnvironment;
    }
};

// The same, booted with manual ports: the device-select page is up.
class BootedEditorFixture : public EditorFixture
{
protected:
    void SetUp() override
    {
        EditorFixture::SetUp();
        ASSERT_TRUE(bootWithManualPorts());
    }
};
} // namespace gui_test
