// The browser's folder selector and the module factories' placeholders.

#include "gui/BrowserFilenameComponent.h"
#include "gui/MainComponentFactory.h"
#include "gui/MenuBarModelFactory.h"
#include "gui/ModulePlaceholderComponent.h"
#include "platform/Dialogs.h"

#include "support/MessagePump.h"
#include "support/ScopedStringTable.h"

#include <gtest/gtest.h>

namespace
{
using tessary_editor::platform::Dialogs;
using tessary_editor::platform::ScriptedDialogs;

// Counts change notifications and keeps the file reported by the latest one.
struct ChangeCounter : public BrowserFilenameComponentListener
{
    void browserFilenameComponentChanged(BrowserFilenameComponent* changed) override
    {
        ++count;
        last = changed->getCurrentFile();
    }
    int count = 0;
    juce::File last;
};

// Installs scripted dialogs, so the browse button never opens a real chooser, and gives the
// selector a fresh temporary root and a limit of eight recent entries.
class FolderSelectorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Dialogs::setInstance(&dialogs);
        // createTempFile only picks an unused name, so the directory is then created under that
        // name.
        root = juce::File::createTempFile("selector");
        root.createDirectory();
        selector.setMaxNumberOfRecentFiles(8);
        selector.addListener(&counter);
    }
    void TearDown() override
    {
        // The listener is removed before the members are destroyed, because counter is declared
        // after selector and is destroyed first.
        selector.removeListener(&counter);
        Dialogs::setInstance(nullptr);
        root.deleteRecursively();
    }

    // Creates the folder so the selector sees an existing directory.
    juce::File folder(const juce::String& name)
    {
        auto f = root.getChildFile(name);
        f.createDirectory();
        return f;
    }

    // Runs the message loop so that change notifications, which are delivered asynchronously,
    // reach the counter.
    void settle() { tessary_test::pumpMessages(30); }

    ScriptedDialogs dialogs;
    juce::File root;
    BrowserFilenameComponent selector{"RootDirectorySelector"};
    ChangeCounter counter;
};
} // namespace

TEST_F(FolderSelectorTest, RecentListKeepsTheNewestEightFirst)
{
    EXPECT_EQ(selector.getFilenameBox().getTextWhenNoChoicesAvailable(), "(no recently seleced files)");
    // Nine folders against a limit of eight push the oldest one, f1, off the list.
    for (int i = 1; i <= 9; ++i)
        selector.setCurrentFile(folder("f" + juce::String(i)));
    settle();
    // Several changes before the update runs are reported once.
    EXPECT_EQ(counter.count, 1);
    EXPECT_EQ(counter.last, root.getChildFile("f9"));

    auto recent = selector.getRecentlyUsedFilenames();
    ASSERT_EQ(recent.size(), 8);
    EXPECT_EQ(recent[0], root.getChildFile("f9").getFullPathName());
    EXPECT_EQ(recent[7], root.getChildFile("f2").getFullPathName());
    EXPECT_FALSE(recent.contains(root.getChildFile("f1").getFullPathName()));

    // The current folder again: nothing changes, nobody hears of it.
    selector.setCurrentFile(root.getChildFile("f9"));
    settle();
    EXPECT_EQ(counter.count, 1);

    // An older entry moves to the top.
    selector.setCurrentFile(root.getChildFile("f5"));
    settle();
    EXPECT_EQ(counter.count, 2);
    recent = selector.getRecentlyUsedFilenames();
    ASSERT_EQ(recent.size(), 8);
    EXPECT_EQ(recent[0], root.getChildFile("f5").getFullPathName());
    EXPECT_EQ(recent[1], root.getChildFile("f9").getFullPathName());
    EXPECT_EQ(recent.indexOf(root.getChildFile("f5").getFullPathName()), 0);

    // A form that differs only in letter case replaces the entry.
    const auto upper = root.getFullPathName() + "/F3";
    // F3 is never created; a path that differs from an entry only in letter case takes that
    // entry's place, so the list stays at eight.
    selector.setCurrentFile(juce::File(upper));
    recent = selector.getRecentlyUsedFilenames();
    EXPECT_EQ(recent[0], upper);
    EXPECT_FALSE(recent.contains(root.getChildFile("f3").getFullPathName()));
    EXPECT_EQ(recent.size(), 8);
}

TEST_F(FolderSelectorTest, StoredListIsCutAtTheNextChangeOfTheLimit)
{
    juce::StringArray stored;
    for (int i = 0; i < 12; ++i)
        stored.add(folder("s" + juce::String(i)).getFullPathName());
    selector.setRecentlyUsedFilenames(stored);
    EXPECT_EQ(selector.getRecentlyUsedFilenames().size(), 8);
    EXPECT_EQ(selector.getRecentlyUsedFilenames()[0], stored[0]);

    // Lowering the limit leaves the stored list alone until the next change of the current file.
    selector.setMaxNumberOfRecentFiles(3);
    EXPECT_EQ(selector.getRecentlyUsedFilenames().size(), 8); // unchanged list keeps its items
    selector.setCurrentFile(folder("new"));
    EXPECT_EQ(selector.getRecentlyUsedFilenames().size(), 3);
}

TEST_F(FolderSelectorTest, DropsAndTheChooser)
{
    selector.setCurrentFile(folder("start"));
    settle();
    const int before = counter.count;

    // A plain file and a missing path both leave the selection unchanged; only a directory is
    // accepted.
    auto file = root.getChildFile("plain.txt");
    file.replaceWithText("x");
    selector.fileDragEnter({file.getFullPathName()}, 0, 0);
    // Drag-over is set on enter and cleared by the drop.
    EXPECT_TRUE(selector.isFileDragOver());
    selector.filesDropped({file.getFullPathName()}, 0, 0);
    EXPECT_FALSE(selector.isFileDragOver());
    selector.filesDropped({root.getChildFile("missing").getFullPathName()}, 0, 0);
    settle();
    EXPECT_EQ(counter.count, before);

    selector.filesDropped({folder("dropped").getFullPathName()}, 0, 0);
    settle();
    EXPECT_EQ(counter.last, root.getChildFile("dropped"));

    // Cancelled chooser: nothing; confirmed: the chosen folder.
    ASSERT_NE(selector.getBrowseButton(), nullptr);
    // No answer has been scripted yet, so the chooser counts as cancelled and the current folder
    // stays.
    selector.buttonClicked(selector.getBrowseButton());
    ASSERT_EQ(dialogs.requests.size(), 1u);
    EXPECT_EQ(dialogs.requests[0].kind, ScriptedDialogs::Kind::folder);
    EXPECT_EQ(dialogs.requests[0].title, "Choose a new file");
    // The chooser opens at the current folder.
    EXPECT_EQ(dialogs.requests[0].initialLocation, root.getChildFile("dropped"));
    EXPECT_EQ(selector.getCurrentFile(), root.getChildFile("dropped"));

    // The answer must be scripted before the click that opens the chooser.
    dialogs.answerFile(folder("chosen"));
    selector.buttonClicked(selector.getBrowseButton());
    settle();
    EXPECT_EQ(counter.last, root.getChildFile("chosen"));
    EXPECT_EQ(selector.getRecentlyUsedFilenames()[0], root.getChildFile("chosen").getFullPathName());
}

// Module indexes 0 to 2 each get a placeholder of a fixed size and no menu bar model; 5 and -1
// produce nothing, and a creator cannot be registered for 5.
TEST(ModuleFactories, ModulesNotYetBuiltShowAPlaceholderWithTheClassicMenu)
{
    // Installs a string table for the duration of the test so the placeholder's message text can
    // be looked up.
    const tessary_test::ScopedStringTable texts;
    using namespace tessary_editor::gui_core;
    const std::pair<int, juce::Point<int>> modules[] = {{0, {1058, 790}}, {1, {1068, 790}}, {2, {1282, 702}}};
    for (const auto& [index, size] : modules)
    {
        std::unique_ptr<juce::Component> content(MainComponentFactory::getInstance()->create(index));
        auto* placeholder = dynamic_cast<ModulePlaceholderComponent*>(content.get());
        ASSERT_NE(placeholder, nullptr) << index;
        EXPECT_EQ(placeholder->getWidth(), size.x);
        EXPECT_EQ(placeholder->getHeight(), size.y);
        EXPECT_TRUE(placeholder->getMessageLabel().getText().contains("not available yet"));
        // A null menu bar model is expected for each of these modules.
        EXPECT_EQ(std::unique_ptr<juce::MenuBarModel>(MenuBarModelFactory::getInstance()->create(index)),
                  nullptr);
    }
    EXPECT_EQ(MainComponentFactory::getInstance()->create(5), nullptr);
    EXPECT_EQ(MainComponentFactory::getInstance()->create(-1), nullptr);
    EXPECT_FALSE(MainComponentFactory::getInstance()->setCreator(5, [] { return new juce::Component(); }));
}
