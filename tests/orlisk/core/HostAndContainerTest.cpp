/*
 * Covers the application host's starting state, its selection values and its window title, plus
 * the data container's empty starting state. The tests delete and re-create the host through
 * getInstance to show what a fresh host resets. The title test changes global values and the
 * document's clean state to show when the unsaved-changes star appears.
 */
#include "orlisk/OrliskFixture.h"
#include "orlisk/core/ControlMappings.h"

namespace orlisk_test
{
namespace
{
class HostAndContainer : public OrliskFixture
{
};

} // namespace

TEST_F(HostAndContainer, NewHostStartsWithDefaultSelectionsAndEmptiesTheUserScales)
{
    container->userScales[3].bytes[0] = 'X';
    delete host;
    // getInstance makes a new host after the old one is deleted; making it also clears the user
    // scales, as the last checks show.
    host = ApplicationHost::getInstance();
    EXPECT_EQ(0, host->controlSlot.get());
    EXPECT_EQ(0, host->knobBank.get());
    EXPECT_EQ(-1, host->selectedProject.get());
    EXPECT_EQ(-1, host->copySourceProject.get());
    EXPECT_EQ(-1, host->cutSourceProject.get());
    EXPECT_EQ(0, host->selectedScale.get());
    EXPECT_EQ(nullptr, host->mainComponent);
    EXPECT_TRUE(host->controlEditor.selection.empty());
    EXPECT_EQ(-1, host->controlEditor.copiedIndex);
    EXPECT_FALSE(host->deviceDataModified);
    EXPECT_FALSE(host->globalsModified);
    EXPECT_EQ(0, container->userScales[3].bytes[0]);
    EXPECT_EQ(host, ApplicationHost::getInstance());
}

TEST_F(HostAndContainer, SelectionTellsListenersInOrderEvenWhenUnchanged)
{
    std::vector<std::string> calls;
    host->knobBank.addListener([&](int v) { calls.push_back("first " + std::to_string(v)); });
    host->knobBank.addListener([&](int v) { calls.push_back("second " + std::to_string(v)); });
    // Setting the same value twice still calls every listener both times, in the order they were
    // added.
    host->knobBank.set(2);
    host->knobBank.set(2);
    EXPECT_EQ((std::vector<std::string>{"first 2", "second 2", "first 2", "second 2"}), calls);
}

TEST_F(HostAndContainer, TitleShowsTheFileNameAndAStarForUnsavedChanges)
{
    EXPECT_EQ("VEXLO TESSARY Editor - Untitled", host->makeWindowTitle());
    data::file::FileProxy::getInstance()->setFile(juce::File("/tmp/songs/live.orlk"));
    global::changeGlobalValue(1, 2);
    host->updateWindowTitle();
    // updateWindowTitle sends the title to the services, where the test reads it.
    EXPECT_EQ("VEXLO TESSARY Editor - live.orlk *", services.windowTitle);
    data::file::markDocumentClean();
    EXPECT_EQ("VEXLO TESSARY Editor - live.orlk", host->makeWindowTitle());
    // Unsaved device data alone brings the star back, apart from global changes.
    host->deviceDataModified = true;
    EXPECT_EQ("VEXLO TESSARY Editor - live.orlk *", host->makeWindowTitle());
}

TEST_F(HostAndContainer, DeletedHostIsReplacedByAFreshOne)
{
    host->selectedScale.set(4);
    auto* old = host;
    delete old;
    host = ApplicationHost::getInstance();
    EXPECT_EQ(0, host->selectedScale.get());
}

TEST_F(HostAndContainer, ContainerStartsEmptyAndIsMadeOnce)
{
    for (const auto& p : container->projects)
        ASSERT_EQ(0, p.exists());
    data::ControlMappingRecord fresh{};
    // Every mapping record starts equal to one passed through initialiseControlMapping.
    data::initialiseControlMapping(fresh);
    for (const auto& record : container->controlMappings)
        EXPECT_EQ(fresh.bytes, record.bytes);
    for (const auto& image : container->deviceControlImages)
        for (auto b : image.bytes)
            ASSERT_EQ(0, b);
    for (auto b : container->deviceGlobalImage)
        ASSERT_EQ(0, b);
    EXPECT_EQ(container, data::Container::getInstance());
}

} // namespace orlisk_test
