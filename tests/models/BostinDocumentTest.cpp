// The Bostin's document: default images wherever a scene or global data is
// made, its three kinds of settings file and its two dumps, byte for byte
// against what the layouts and the file and dump formats give.

#include "support/ControllerTesting.h"

#include "base/StringTable.h"
#include "framework/DataCenter.h"
#include "framework/DeviceEnvironment.h"
#include "framework/FileAccessor.h"
#include "framework/FileException.h"
#include "framework/GlobalData.h"
#include "framework/GlobalDataAccessor.h"
#include "framework/GuiController.h"
#include "framework/SceneData.h"
#include "framework/SceneDataAccessor.h"
#include "framework/SceneSet.h"
#include "midi/ConnectionCommandBase.h"
#include "midi/ConnectionManager.h"
#include "midi/SysExGenerator.h"
#include "models/bostin/BostinModule.h"

#include <gtest/gtest.h>

#include <functional>


namespace
{
// Worked out from the layouts and the file and dump formats, independently
// of the code under test.
constexpr const char* sceneDigest = "4d53d07090eb2f920d77769570676d63356c8a7aab51706e39603ba5bb93d24d";
// Both digests are of the whole default images, the 240-byte scene and the 64-byte global data, as
// controller_test::digestOf reports them. A change to any default byte therefore breaks every
// check that compares against them.
constexpr const char* globalDigest = "f47c77248084acaf2f629a62709d8a3ee5c33fb3239bbd15ca833bf55fff5e96";

// The Bostin's environment in the editor as the lower layers see it.
class BostinDocument : public ::testing::Test
{
protected:
    DeviceEnvironment& environment() { return host.environment(); }
    // Dereferences the pointer so that tests can call through it directly; the first test asserts
    // that getDataCenter is non-null.
    DataCenter& dataCenter() { return *environment().getDataCenter(); }
    FileAccessor& files() { return *environment().getFileAccessor(); }

    // gtest builds a new fixture for each test, so scribbles and reads made in one test never
    // reach the next one.
    controller_test::HostWithEnvironment host{bostinModule, 0};
};
} // namespace

// Covers every path that yields a scene or global image: the document's four scenes, a new scene
// and a new set from the data center, the accessor's default scene, and initialise on data that
// was scribbled first.
TEST_F(BostinDocument, EveryNewSceneAndGlobalDataHoldTheDefaultImage)
{
    ASSERT_NE(environment().getDataCenter(), nullptr);
    auto* set = dataCenter().getSceneSet();
    ASSERT_EQ(set->getNumScenes(), 4);
    for (int scene = 0; scene < 4; ++scene)
    {
        ASSERT_EQ(set->getScene(scene)->getSize(), 240);
        EXPECT_EQ(controller_test::digestOf(*set->getScene(scene)), sceneDigest) << scene;
    }
    std::unique_ptr<SceneData> made(dataCenter().createSceneData());
    EXPECT_EQ(controller_test::digestOf(*made), sceneDigest);
    std::unique_ptr<SceneSet> madeSet(dataCenter().createSceneSet());
    ASSERT_EQ(madeSet->getNumScenes(), 4);
    for (int scene = 0; scene < 4; ++scene)
        EXPECT_EQ(controller_test::digestOf(*madeSet->getScene(scene)), sceneDigest);
    EXPECT_EQ(controller_test::digestOf(*environment().getSceneDataAccessor()->getDefaultScene()), sceneDigest);

    // Scribbling first means initialise must rewrite every byte the digest covers; a partial reset
    // would leave seed-3 bytes behind and change the digest.
    controller_test::scribble(*made, 3);
    made->initialise();
    EXPECT_EQ(controller_test::digestOf(*made), sceneDigest);

    auto* global = dataCenter().getGlobalData();
    ASSERT_NE(global, nullptr);
    ASSERT_EQ(global->getSize(), 64);
    EXPECT_EQ(controller_test::digestOf(*global), globalDigest);
    controller_test::scribble(*global, 5);
    global->initialise();
    EXPECT_EQ(controller_test::digestOf(*global), globalDigest);
    // Spot checks of the first three global bytes, 0, 1 and 127. The parameters test reads these
    // as the global MIDI channel, the velocity curve and the constant velocity value.
    EXPECT_EQ(global->getData()[0], 0x00);
    EXPECT_EQ(global->getData()[1], 0x01);
    EXPECT_EQ(global->getData()[2], 0x7F);
}

// For each file kind, a file written from default data must have the exact size, digest and
// eight-character id. A file written from scribbled data must read into a second data center and
// change only the part it holds.
TEST_F(BostinDocument, SettingsFilesOfEveryKindAreByteExactAndComeBack)
{
    auto* set = dataCenter().getSceneSet();
    auto* global = dataCenter().getGlobalData();
    struct Kind
    {
        const char* what;
        std::function<void(juce::OutputStream&)> write;
        std::function<void(DataCenter&, juce::InputStream&)> read;
        int size;
        const char* digest;
        const char* firstId;
    };
    const Kind kinds[] = {
        {"scene", [&](auto& out) { files().writeSceneData(*set->getScene(0), out); },
         [&](DataCenter& to, auto& in) { files().readSceneData(*to.getSceneSet()->getScene(0), in); }, 272,
         "f94ae4a08ea29d1c2fc79bca3605f4a74a94355ad04762032c91ca6021c361ee", "BOSTScnD"},
        {"scene set", [&](auto& out) { files().writeSceneSet(*set, out); },
         [&](DataCenter& to, auto& in) { files().readSceneSet(*to.getSceneSet(), in); }, 1120,
         "feab7a8b25a5513473ac052621b2b08e796e6735249a03b26ae7ef9343850a0a", "BOSTScnS"},
        {"global data", [&](auto& out) { files().writeGlobalData(*global, out); },
         [&](DataCenter& to, auto& in) { files().readGlobalData(*to.getGlobalData(), in); }, 96,
         "173597c0bd5d66342d1d9bb2300e6527fa7295ec67c3ee8758698a494c9a6e94", "BOSTGlbD"},
    };
    for (const auto& kind : kinds)
    {
        SCOPED_TRACE(kind.what);
        set->initialise();
        global->initialise();
        juce::MemoryOutputStream out;
        kind.write(out);
        const auto file = out.getMemoryBlock();
        // Each size is the data plus what the file adds: 272 is the 240-byte scene plus 32, 1120
        // is four scenes of 240 (960) plus 160, and 96 is the 64-byte global data plus 32.
        ASSERT_EQ((int) file.getSize(), kind.size);
        EXPECT_EQ(controller_test::digestOf(file), kind.digest);
        // The first eight bytes of each file, read as text, give the id of its kind.
        EXPECT_EQ(juce::String::fromUTF8((const char*) file.getData(), 8), kind.firstId);

        // Edited data written and read into another document comes back whole.
        for (int scene = 0; scene < 4; ++scene)
            controller_test::scribble(*set->getScene(scene), scene * 7);
        // The global data is scribbled for every kind, so the last check of the loop can tell
        // whether reading a scene or set file touched the other document's global data.
        controller_test::scribble(*global, 99);
        juce::MemoryOutputStream edited;
        kind.write(edited);
        // A fresh data center from the module holds only default images, so any part a file does
        // not carry must still match sceneDigest or globalDigest after the read.
        std::unique_ptr<DataCenter> other(bostinModule.createDataCenter());
        // fileReadKey runs the read on the block and gives the key of any FileException it raised;
        // an empty key is what a read that succeeds is expected to give.
        EXPECT_EQ(controller_test::fileReadKey([&](auto& in) { kind.read(*other, in); }, edited.getMemoryBlock()), "");
        const bool sceneKind = juce::String(kind.what) != "global data";
        // Number of leading scenes the file fills: 4 for a scene set, 1 for a scene file (read
        // into scene 0), 0 for global data. For the scene file, scene 0 must match the edited
        // scene and scenes 1 to 3 the default.
        const int scenesInFile = juce::String(kind.what) == "scene set" ? 4 : (sceneKind ? 1 : 0);
        for (int scene = 0; scene < 4; ++scene)
            EXPECT_EQ(controller_test::digestOf(*other->getSceneSet()->getScene(scene)),
                      scene < scenesInFile ? controller_test::digestOf(*set->getScene(scene)) : sceneDigest);
        // Global data comes from the file only for the global kind; for a scene or set file the
        // other document keeps its default global image.
        EXPECT_EQ(controller_test::digestOf(*other->getGlobalData()), sceneKind ? globalDigest : controller_test::digestOf(*global));
    }
}

// Each wrong or damaged file must fail with the expected FileException key and leave the
// document's four scenes and global data as they were before the read.
TEST_F(BostinDocument, FilesOfAnotherKindOrModelAreRefusedAndChangeNothing)
{
    auto* set = dataCenter().getSceneSet();
    auto* global = dataCenter().getGlobalData();
    juce::MemoryOutputStream setOut, sceneOut, globalOut;
    files().writeSceneSet(*set, setOut);
    files().writeSceneData(*set->getScene(0), sceneOut);
    files().writeGlobalData(*global, globalOut);
    const auto setFile = setOut.getMemoryBlock();
    const auto sceneFile = sceneOut.getMemoryBlock();
    const auto globalFile = globalOut.getMemoryBlock();
    // The block is taken by value, so each case alters its own copy and setFile, sceneFile and
    // globalFile stay intact for the cases after it.
    auto altered = [](juce::MemoryBlock block, int offset, std::uint8_t value)
    {
        block[(size_t) offset] = (char) value;
        return block;
    };

    // The document is scribbled with a different seed per scene, so its state differs from the
    // default images. A read that wrote defaults, or one scene over another, before failing would
    // then show in the digests.
    for (int scene = 0; scene < 4; ++scene)
        controller_test::scribble(*set->getScene(scene), 40 + scene);
    controller_test::scribble(*global, 77);
    std::vector<std::string> before;
    for (int scene = 0; scene < 4; ++scene)
        before.push_back(controller_test::digestOf(*set->getScene(scene)));
    const auto globalBefore = controller_test::digestOf(*global);

    auto readSet = [&](auto& in) { files().readSceneSet(*set, in); };
    auto readScene = [&](auto& in) { files().readSceneData(*set->getScene(1), in); };
    auto readGlobal = [&](auto& in) { files().readGlobalData(*global, in); };
    struct Case
    {
        const char* what;
        std::function<void(juce::InputStream&)> read;
        juce::MemoryBlock file;
        const char* key;
    };
    // Each altered case changes a single byte of a valid file, and the case's description names
    // what that byte holds. The short scene keeps 200 of its 272 bytes.
    const Case cases[] = {
        {"a global file as a set", readSet, globalFile, FileException::invalidHeader},
        {"a scene file as a set", readSet, sceneFile, FileException::invalidHeader},
        {"a set whose scene is of another id", readSet, altered(setFile, 33, 'X'), FileException::invalidHeader},
        {"a set whose scenes are 239 bytes", readSet, altered(setFile, 56, 239), FileException::dataSizeError},
        {"a set file as a scene", readScene, setFile, FileException::invalidHeader},
        {"a scene of another model", readScene, altered(sceneFile, 0, 'C'), FileException::invalidHeader},
        {"a scene cut short", readScene, juce::MemoryBlock(sceneFile.getData(), 200), FileException::readError},
        {"a scene file as global data", readGlobal, sceneFile, FileException::invalidHeader},
        {"global data of 63 bytes", readGlobal, altered(globalFile, 24, 63), FileException::dataSizeError},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(controller_test::fileReadKey(c.read, c.file), c.key);
        // The cases share one document and run in order, so a byte written by one refused read
        // would also fail every case after it.
        for (int scene = 0; scene < 4; ++scene)
            EXPECT_EQ(controller_test::digestOf(*set->getScene(scene)), before[(size_t) scene]);
        EXPECT_EQ(controller_test::digestOf(*global), globalBefore);
    }
}

// The scene dump is made from scene 2 and the global dump from the global data, each with its
// second argument as given. Each dump is checked by its size, its leading bytes and a digest of
// the whole.
TEST_F(BostinDocument, SceneAndGlobalDumpsForTheSysExFile)
{
    auto* generator = environment().getSysExGenerator();
    ASSERT_NE(generator, nullptr);
    const auto sceneDump = generator->createSceneDataDump(dataCenter().getSceneData(2), 0);
    ASSERT_EQ(sceneDump.getSize(), 289u);
    // toHexString with a group size of 0 gives lowercase hex with no separators, two characters
    // per byte, so the 28 characters cover exactly the first 14 bytes.
    EXPECT_EQ(juce::String::toHexString(sceneDump.getData(), 14, 0), "f04240000103007f7f0202144000");
    EXPECT_EQ(controller_test::digestOf(sceneDump), "f58ebb85456c7dcfb98bb1e11a2b71e760aeb37cd13602dfb49f336d8d3b5845");

    const auto globalDump = generator->createGlobalDataDump(dataCenter().getGlobalData(), 3);
    ASSERT_EQ(globalDump.getSize(), 85u);
    EXPECT_EQ(juce::String::toHexString(globalDump.getData(), 12, 0), "f04243000103007f4b510000");
    EXPECT_EQ(controller_test::digestOf(globalDump), "e8352ebbf8b3da5aa4ae2641bc3e8f7fa3d4bf7019c863402ce1da1f0ce14fa0");
}

// Checks the environment's wiring: model index 16, one loaded string table shared by both
// accessors, no global parameter data accessor, the panel's controls, and a command for each of
// the six transfers.
TEST_F(BostinDocument, EnvironmentHoldsEveryPartAndTheSixTransfers)
{
    EXPECT_EQ(environment().getModelIndex(), 16);
    ASSERT_NE(environment().getStringTable(), nullptr);
    EXPECT_TRUE(environment().getStringTable()->isLoaded());
    EXPECT_EQ(environment().getGlobalParameterDataAccessor(), nullptr);
    ASSERT_NE(environment().getGlobalDataAccessor(), nullptr);
    EXPECT_EQ(environment().getGlobalDataAccessor()->getStringTable(), environment().getStringTable());
    EXPECT_EQ(environment().getSceneDataAccessor()->getStringTable(), environment().getStringTable());

    // The sixteen panel controls in cell order: scene, X-Y common, X and Y axes, pads 1 to 12.
    auto* gui = environment().getGuiController();
    ASSERT_NE(gui, nullptr);
    ASSERT_EQ(gui->getNumControllers(), 16);
    for (int index = 0; index < 16; ++index)
    {
        const auto* control = gui->getController(index);
        ASSERT_NE(control, nullptr);
        // Edit type, group and element by cell index. For example, index 1 gives 3, 1, 0; index 3
        // gives 2, 2, 1; and index 9 gives 4, 3, 5.
        const int editType = index == 0 ? 1 : index == 1 ? 3 : index < 4 ? 2 : 4;
        const int group = index == 0 ? 0 : index == 1 ? 1 : index < 4 ? 2 : 3;
        const int element = index < 2 ? 0 : index < 4 ? index - 2 : index - 4;
        EXPECT_EQ(control->editType, editType) << index;
        EXPECT_EQ(control->group, group) << index;
        EXPECT_EQ(control->element, element) << index;
    }

    // All six transfers exist and none sits inside a mode check.
    auto* connections = environment().getConnectionManager();
    ASSERT_NE(connections, nullptr);
    // Each command is made with a null first argument and owned by a unique_ptr, so it is deleted
    // when the test ends; the test only requires that each factory returns an object.
    std::unique_ptr<ConnectionCommandBase> commands[] = {
        std::unique_ptr<ConnectionCommandBase>(
            connections->createReceiveSceneDataCommand(nullptr, &environment(), 1)),
        std::unique_ptr<ConnectionCommandBase>(
            connections->createWriteSceneDataCommand(nullptr, dataCenter().getSceneData(1), 1)),
        std::unique_ptr<ConnectionCommandBase>(connections->createReceiveSceneSetCommand(nullptr, &environment())),
        std::unique_ptr<ConnectionCommandBase>(
            connections->createWriteSceneSetCommand(nullptr, dataCenter().getSceneSet())),
        std::unique_ptr<ConnectionCommandBase>(
            connections->createReceiveGlobalDataCommand(nullptr, &environment())),
        std::unique_ptr<ConnectionCommandBase>(
            connections->createWriteGlobalDataCommand(nullptr, dataCenter().getGlobalData())),
    };
    for (const auto& command : commands)
        EXPECT_NE(command, nullptr);
}
