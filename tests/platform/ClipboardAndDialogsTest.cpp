/*
 * Tests the process-wide Clipboard and Dialogs instances. setInstance installs a substitute that
 * get() then returns, and setInstance(nullptr) makes get() return a different object again.
 * ScriptedDialogs answers with queued button indices and files, records every request, and falls
 * back to cancel, false or an empty File when nothing is queued.
 */
#include "base/Clipboard.h"
#include "platform/Dialogs.h"

#include <gtest/gtest.h>

using namespace tessary_editor::platform;

TEST(Clipboard, ReplacementAndRestore)
{
    InProcessClipboard local;
    Clipboard::setInstance(&local);
    Clipboard::get().copyText("abc");
    EXPECT_EQ(local.getText(), "abc");
    Clipboard::setInstance(nullptr);
    EXPECT_NE(&Clipboard::get(), &local);
}

TEST(Dialogs, ScriptedAnswersAndDefaults)
{
    ScriptedDialogs scripted;
    Dialogs::setInstance(&scripted);
    auto& dialogs = Dialogs::get();

    // Button index 0 maps to yes and index 1 to no, following the order of the labels passed in.
    scripted.answerButton(0);
    EXPECT_EQ(dialogs.askYesNoCancel(Dialogs::Icon::question, "Confirm", "Save?", "Yes", "No", "Cancel"),
              Dialogs::yes);
    scripted.answerButton(1);
    EXPECT_EQ(dialogs.askYesNoCancel(Dialogs::Icon::question, "Confirm", "Save?", "Yes", "No", "Cancel"),
              Dialogs::no);
    EXPECT_EQ(dialogs.askYesNoCancel(Dialogs::Icon::question, "Confirm", "Save?", "Yes", "No", "Cancel"),
              Dialogs::cancel)
        << "unanswered questions take the cautious choice";
    EXPECT_FALSE(dialogs.askOkCancel(Dialogs::Icon::warning, "Warning", "Sure?", "OK", "Cancel"));
    scripted.answerButton(0);
    EXPECT_TRUE(dialogs.askYesNo(Dialogs::Icon::question, "t", "m", "Yes", "No"));

    const juce::File chosen("/tmp/chosen.pelvoy_set");
    scripted.answerFile(chosen);
    EXPECT_EQ(dialogs.chooseFileToOpen("Open", {}, "*.pelvoy_set"), chosen);
    // No file is queued at this point, so the save chooser returns a default-constructed File.
    EXPECT_EQ(dialogs.chooseFileToSave("Save", {}, "*.syx"), juce::File());

    bool sawBox = false;
    scripted.onRequest = [&](const ScriptedDialogs::Request& r)
    { sawBox = r.kind == ScriptedDialogs::Kind::messageBox; };
    dialogs.showMessageBox(Dialogs::Icon::none, "Error", "Failed", "OK");
    EXPECT_TRUE(sawBox);

    // Eight requests in call order. Index 5 is the open chooser, whose wildcard pattern is
    // recorded in message, and index 7 is the message box.
    ASSERT_EQ(scripted.requests.size(), 8u);
    EXPECT_EQ(scripted.requests[0].buttons, (juce::StringArray{"Yes", "No", "Cancel"}));
    EXPECT_EQ(scripted.requests[5].message, "*.pelvoy_set");
    EXPECT_EQ(scripted.requests[7].title, "Error");

    Dialogs::setInstance(nullptr);
    EXPECT_NE(&Dialogs::get(), &scripted);
}
