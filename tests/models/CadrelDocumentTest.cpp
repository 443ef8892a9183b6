// The Cadrel's document: the default image wherever a scene is made, its two
// kinds of settings file and its scene dump, byte for byte against what the
// layout and the file and dump formats give; no global data anywhere.

#include "support/ControllerTesting.h"

#include "base/StringTable.h"
#include "framework/DataCenter.h"
#include "framework/DeviceEnvironment.h"
#include "framework/FileAccessor.h"
#include "framework/FileException.h"
#include "framework/GuiController.h"
#include "framework/SceneData.h"
#include "framework/SceneDataAccessor.h"
#include "framework/SceneSet.h"
#include "midi/ConnectionCommandBase.h"
#include "midi/ConnectionManager.h"
#include "midi/SysExGenerator.h"
#include "models/cadrel/CadrelModule.h"

#include <gtest/gtest.h>

#include <functional>

using controller_test::digestOf;
using controller_test::scribble;

namespace
{
// Worked out from the layout and the file and dump formats, independently of
// the code under test.
constexpr const char* cadrelSceneDigest = "d26e07118338a8ccc76dde0afaadcb8f51cadbf3ee33d7d7b202ca3810708f59";

// Checks the Cadrel module's document against fixed sizes and digests: the default scene image
// wherever a scene is created or reset, the scene and scene-set files, the SysEx scene dump, and
// the environment's parts and connection commands. The fixture builds a host with the Cadrel
// module's environment and reaches its DataCenter and FileAccessor through it, so each test starts
// from a fresh document. digestOf gives a digest string for a scene or a memory block. scribble
// alters scenes by a seed, so that a round trip can be told apart from the default image.
class CadrelDocument : public ::testing::Test
{
protected:
    DeviceEnvironment& environment() { return host.environment(); }
    DataCenter& dataCenter() { return *environment().getDataCenter(); }
    FileAccessor& files() { return *environment().getFileAccessor(); }

    controller_test::HostWithEnvironment host{cadrelModule, 0};
};
} // namespace

TEST_F(CadrelDocument, EveryNewSceneHoldsTheDefaultImage)
{
    auto* set = dataCenter().getSceneSet();
    ASSERT_EQ(set->getNumScenes(), 4);
    for (int scene = 0; scene < 4; ++scene)
    {
        // Every scene is 256 bytes, and the file sizes below are built on that size.
        ASSERT_EQ(set->getScene(scene)->getSize(), 256);
        EXPECT_EQ(digestOf(*set->getScene(scene)), cadrelSceneDigest) << scene;
    }
    // createSceneData, createSceneSet and the accessor's default scene must each give the same
    // image as the scenes already in the set.
    std::unique_ptr<SceneData> made(dataCenter().createSceneData());
    EXPECT_EQ(digestOf(*made), cadrelSceneDigest);
    std::unique_ptr<SceneSet> madeSet(dataCenter().createSceneSet());
    ASSERT_EQ(madeSet->getNumScenes(), 4);
    for (int scene = 0; scene < 4; ++scene)
        EXPECT_EQ(digestOf(*madeSet->getScene(scene)), cadrelSceneDigest);
    EXPECT_EQ(digestOf(*environment().getSceneDataAccessor()->getDefaultScene()), cadrelSceneDigest);
    // initialise on a scribbled scene must restore the default image, and the scene's name then
    // reads back empty.
    scribble(*made, 3);
    made->initialise();
    EXPECT_EQ(digestOf(*made), cadrelSceneDigest);
    EXPECT_EQ(environment().getSceneDataAccessor()->getSceneName(made.get()), "");

    // A few landmarks of the image: strip 8's slider number, the transport
    // channel and REC's MMC command.
    EXPECT_EQ(made->getData()[16 + 23 * 8 + 2], 13);
    // Byte 224 holds the transport channel; 16 is the value the value texts show as Scene.
    EXPECT_EQ(made->getData()[224], 16);
    // Transport buttons start at byte 225 and are 5 bytes apart, so REC, element 5, keeps its MMC
    // command at 225 + 25 + 2 = 252.
    EXPECT_EQ(made->getData()[225 + 5 * 5 + 2], 5);
    // The Cadrel's DataCenter has no global data object at all.
    EXPECT_EQ(dataCenter().getGlobalData(), nullptr);
}

TEST_F(CadrelDocument, SceneAndSetFilesAreByteExactAndComeBack)
{
    // Each kind first writes the default set and checks its size, digest and leading
    // eight-character id. It then writes a scribbled set and reads that back into a separate
    // DataCenter.
    auto* set = dataCenter().getSceneSet();
    struct Kind
    {
        const char* what;
        std::function<void(juce::OutputStream&)> write;
        std::function<void(DataCenter&, juce::InputStream&)> read;
        int size;
        // The scene file carries only scene 0, so in its round trip scenes 1 to 3 of the fresh
        // DataCenter keep the default image.
        int scenesInFile;
        const char* digest;
        const char* firstId;
    };
    const Kind kinds[] = {
        {"scene", [&](auto& out) { files().writeSceneData(*set->getScene(0), out); },
         [&](DataCenter& to, auto& in) { files().readSceneData(*to.getSceneSet()->getScene(0), in); }, 288, 1,
         "ea9fff5bd9c577c98a13bbaa147ac439c049c34afa9594876308c71cf9f09f54", "CADRScnD"},
        {"scene set", [&](auto& out) { files().writeSceneSet(*set, out); },
         [&](DataCenter& to, auto& in) { files().readSceneSet(*to.getSceneSet(), in); }, 1184, 4,
         "e5104720d9ea124218ceed939dea548863c627682db5589616433cd36fa67ce2", "CADRScnS"},
    };
    for (const auto& kind : kinds)
    {
        SCOPED_TRACE(kind.what);
        // Resets the scribbles left by the previous kind, so the size and digest checks see the
        // default image on every pass.
        set->initialise();
        juce::MemoryOutputStream out;
        kind.write(out);
        const auto file = out.getMemoryBlock();
        ASSERT_EQ((int) file.getSize(), kind.size);
        EXPECT_EQ(digestOf(file), kind.digest);
        EXPECT_EQ(juce::String::fromUTF8((const char*) file.getData(), 8), kind.firstId);

        for (int scene = 0; scene < 4; ++scene)
            scribble(*set->getScene(scene), scene * 7);
        juce::MemoryOutputStream edited;
        kind.write(edited);
        std::unique_ptr<DataCenter> other(cadrelModule.createDataCenter());
        // An empty key means the read threw no FileException.
        EXPECT_EQ(controller_test::fileReadKey([&](auto& in) { kind.read(*other, in); }, edited.getMemoryBlock()), "");
        for (int scene = 0; scene < 4; ++scene)
            EXPECT_EQ(digestOf(*other->getSceneSet()->getScene(scene)),
                      scene < kind.scenesInFile ? digestOf(*set->getScene(scene)) : cadrelSceneDigest);
    }
}

TEST_F(CadrelDocument, FilesOfAnotherKindOrModelAreRefusedAndChangeNothing)
{
    auto* set = dataCenter().getSceneSet();
    // Both files are written before any scribbling, so they hold the default image while the set
    // is changed below.
    juce::MemoryOutputStream setOut, sceneOut;
    files().writeSceneSet(*set, setOut);
    files().writeSceneData(*set->getScene(0), sceneOut);
    const auto setFile = setOut.getMemoryBlock();
    const auto sceneFile = sceneOut.getMemoryBlock();
    // Takes the block by value, so each case alters its own copy and setFile and sceneFile stay
    // intact.
    auto altered = [](juce::MemoryBlock block, int offset, std::uint8_t value)
    {
        block[(size_t) offset] = (char) value;
        return block;
    };
    // Any read that changed a scene would move one of these four digests away from the values
    // recorded in before.
    for (int scene = 0; scene < 4; ++scene)
        scribble(*set->getScene(scene), 40 + scene);
    std::vector<std::string> before;
    for (int scene = 0; scene < 4; ++scene)
        before.push_back(digestOf(*set->getScene(scene)));

    auto readSet = [&](auto& in) { files().readSceneSet(*set, in); };
    auto readScene = [&](auto& in) { files().readSceneData(*set->getScene(1), in); };
    struct Case
    {
        const char* what;
        std::function<void(juce::InputStream&)> read;
        juce::MemoryBlock file;
        const char* key;
    };
    // Offsets 0 and 24 in the scene file are its id and size, as the case names show; the set
    // cases alter bytes 33 and 56, which are 32 bytes further on.
    const Case cases[] = {
        {"a scene file as a set", readSet, sceneFile, FileException::invalidHeader},
        {"a set whose scene is of another id", readSet, altered(setFile, 33, 'X'), FileException::invalidHeader},
        {"a set whose scenes are 255 bytes", readSet, altered(setFile, 56, 255), FileException::dataSizeError},
        {"a set file as a scene", readScene, setFile, FileException::invalidHeader},
        {"a scene of another model", readScene, altered(sceneFile, 0, 'B'), FileException::invalidHeader},
        {"a scene of 257 bytes", readScene, altered(sceneFile, 24, 1), FileException::dataSizeError},
        {"a scene cut short", readScene, juce::MemoryBlock(sceneFile.getData(), 200), FileException::readError},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(controller_test::fileReadKey(c.read, c.file), c.key);
        // Every case, including the scene reads aimed at scene 1, must leave all four scenes
        // exactly as scribbled.
        for (int scene = 0; scene < 4; ++scene)
            EXPECT_EQ(digestOf(*set->getScene(scene)), before[(size_t) scene]);
    }
}

TEST_F(CadrelDocument, SceneDumpForTheSysExFileAndNoGlobalDump)
{
    auto* generator = environment().getSysExGenerator();
    ASSERT_NE(generator, nullptr);
    // Scene 2 is dumped with 5 as the second argument; only the dump's length, its first 14 bytes
    // and its digest are checked.
    const auto sceneDump = generator->createSceneDataDump(dataCenter().getSceneData(2), 5);
    ASSERT_EQ(sceneDump.getSize(), 307u);
    EXPECT_EQ(juce::String::toHexString(sceneDump.getData(), 14, 0), "f04245000104007f7f0202264000");
    EXPECT_EQ(digestOf(sceneDump), "81963a040d7fda0247fea26b3c644d30ee89b070341bab12fb6915389b86527b");
    // The global dump comes back as an empty block.
    EXPECT_EQ(generator->createGlobalDataDump(dataCenter().getSceneData(2), 5).getSize(), 0u);
}

TEST_F(CadrelDocument, EnvironmentHoldsEveryPartAndOnlySceneTransfers)
{
    // 17 is also the model id the Cadrel's parameter blocks carry.
    EXPECT_EQ(environment().getModelIndex(), 17);
    ASSERT_NE(environment().getStringTable(), nullptr);
    EXPECT_TRUE(environment().getStringTable()->isLoaded());
    EXPECT_EQ(environment().getGlobalDataAccessor(), nullptr);
    EXPECT_EQ(environment().getGlobalParameterDataAccessor(), nullptr);
    EXPECT_EQ(environment().getSceneDataAccessor()->getStringTable(), environment().getStringTable());

    // The 53 panel controls in cell order.
    struct Run
    {
        int editType, group, elements;
    };
    // Runs of edit type, group and element count: 1 + 9 × 5 + 1 + 6 = 53 controls, with elements
    // numbered from 0 within each run.
    const Run runs[] = {{1, 0, 1}, {2, 1, 9}, {3, 2, 9}, {3, 3, 9}, {4, 4, 9}, {4, 5, 9}, {5, 6, 1}, {6, 7, 6}};
    auto* gui = environment().getGuiController();
    ASSERT_NE(gui, nullptr);
    ASSERT_EQ(gui->getNumControllers(), 53);
    int index = 0;
    // index walks all 53 controls across the runs, so one control out of place shifts every check
    // after it.
    for (const auto& run : runs)
        for (int element = 0; element < run.elements; ++element, ++index)
        {
            const auto* control = gui->getController(index);
            ASSERT_NE(control, nullptr);
            EXPECT_EQ(control->editType, run.editType) << index;
            EXPECT_EQ(control->group, run.group) << index;
            EXPECT_EQ(control->element, element) << index;
        }

    auto* connections = environment().getConnectionManager();
    ASSERT_NE(connections, nullptr);
    // The receive commands are given the environment and the write commands the data; all four
    // scene commands must be created.
    std::unique_ptr<ConnectionCommandBase> scene[] = {
        std::unique_ptr<ConnectionCommandBase>(
            connections->createReceiveSceneDataCommand(nullptr, &environment(), 1)),
        std::unique_ptr<ConnectionCommandBase>(
            connections->createWriteSceneDataCommand(nullptr, dataCenter().getSceneData(1), 1)),
        std::unique_ptr<ConnectionCommandBase>(connections->createReceiveSceneSetCommand(nullptr, &environment())),
        std::unique_ptr<ConnectionCommandBase>(
            connections->createWriteSceneSetCommand(nullptr, dataCenter().getSceneSet())),
    };
    for (const auto& command : scene)
        EXPECT_NE(command, nullptr);
    std::unique_ptr<ConnectionCommandBase> receiveGlobal(
        connections->createReceiveGlobalDataCommand(nullptr, &environment()));
    // Both global commands must come back null, the write even when it is given no data.
    std::unique_ptr<ConnectionCommandBase> writeGlobal(connections->createWriteGlobalDataCommand(nullptr, nullptr));
    EXPECT_EQ(receiveGlobal, nullptr);
    EXPECT_EQ(writeGlobal, nullptr);
}
