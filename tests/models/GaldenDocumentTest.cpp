// The Galden's document: the default image wherever a scene is made, its one
// settings file (a scene set) and the scene dump, byte for byte against what
// the layout and the file and dump formats give; the DAW-function fix-up on
// every file read; no global data anywhere.

#include "support/ControllerTesting.h"

#include "base/StringTable.h"
#include "framework/DataCenter.h"
#include "framework/DefaultImageGlobalData.h"
#include "framework/DeviceEnvironment.h"
#include "framework/FileAccessor.h"
#include "framework/FileException.h"
#include "framework/GuiController.h"
#include "framework/SceneData.h"
#include "framework/SceneDataAccessor.h"
#include "framework/SceneSet.h"
#include "framework/TableModelInformation.h"
#include "midi/ConnectionCommandBase.h"
#include "midi/ConnectionManager.h"
#include "midi/SysExGenerator.h"
#include "models/galden/GaldenModule.h"

#include <gtest/gtest.h>

#include <functional>


namespace
{
// Worked out from the layout and the file and dump formats, independently of
// the code under test.
constexpr const char* galdenSceneDigest = "0fd1af024b3db822a21e33f7d68fcccce3ff3ada0f76293636baac48ad8b5847";
constexpr const char* galdenSetFileDigest = "5565f45db5595217229831590de5e5e80093a4e78bc3417e92bd5b46cc1aee2e";
constexpr const char* galdenSceneFileDigest = "fef4702e6f33760eaed93de6de99bf10e5d16638d109c8cffcf0b9f06d2fccdb";
constexpr const char* galdenDumpDigest = "694ec09dd6d255787c7a542e3c229cff8aaec1d2e6672c4f47a5907397b5948d";

// Transport button j's DAW function byte.
constexpr int galdenDawByte(int button)
{
    return 252 + 6 * button + 5;
}

class GaldenDocument : public ::testing::Test
{
protected:
    DeviceEnvironment& environment() { return host.environment(); }
    DataCenter& dataCenter() { return *environment().getDataCenter(); }
    FileAccessor& files() { return *environment().getFileAccessor(); }
    SceneData& scene() { return *dataCenter().getSceneData(0); }

    controller_test::HostWithEnvironment host{galdenModule, 0};
};
} // namespace

TEST_F(GaldenDocument, EveryNewSceneHoldsTheDefaultImage)
{
    auto* set = dataCenter().getSceneSet();
    ASSERT_EQ(set->getNumScenes(), 1);
    ASSERT_EQ(scene().getSize(), 339);
    EXPECT_EQ(controller_test::digestOf(scene()), galdenSceneDigest);
    std::unique_ptr<SceneData> made(dataCenter().createSceneData());
    EXPECT_EQ(controller_test::digestOf(*made), galdenSceneDigest);
    std::unique_ptr<SceneSet> madeSet(dataCenter().createSceneSet());
    ASSERT_EQ(madeSet->getNumScenes(), 1);
    EXPECT_EQ(controller_test::digestOf(*madeSet->getScene(0)), galdenSceneDigest);
    EXPECT_EQ(controller_test::digestOf(*environment().getSceneDataAccessor()->getDefaultScene()), galdenSceneDigest);
    controller_test::scribble(*made, 3);
    made->initialise();
    EXPECT_EQ(controller_test::digestOf(*made), galdenSceneDigest);
    // No scene names on this model.
    EXPECT_EQ(environment().getSceneDataAccessor()->getSceneName(made.get()), "");
    environment().getSceneDataAccessor()->setSceneName(made.get(), "ABC");
    EXPECT_EQ(controller_test::digestOf(*made), galdenSceneDigest);

    // Landmarks: strip 8's Rec number, the transport channel, PLAY's number,
    // the mirror of "Marker FF".
    EXPECT_EQ(made->getData()[3 + 31 * 7 + 27], 71);
    EXPECT_EQ(made->getData()[251], 16);
    EXPECT_EQ(made->getData()[252 + 6 * 9 + 2], 41);
    EXPECT_EQ(made->getData()[322], 127);
    EXPECT_EQ(dataCenter().getGlobalData(), nullptr);
}

TEST_F(GaldenDocument, TheSetFileIsByteExactAndTheOnlyKindOffered)
{
    juce::MemoryOutputStream out;
    files().writeSceneSet(*dataCenter().getSceneSet(), out);
    const auto file = out.getMemoryBlock();
    ASSERT_EQ(file.getSize(), 403u);
    EXPECT_EQ(controller_test::digestOf(file), galdenSetFileDigest);
    EXPECT_EQ(juce::String::fromUTF8((const char*) file.getData(), 8), "GALDScnS");

    juce::MemoryOutputStream sceneOut;
    files().writeSceneData(scene(), sceneOut);
    EXPECT_EQ(controller_test::digestOf(sceneOut.getMemoryBlock()), galdenSceneFileDigest);

    // An edited scene comes back whole, mirror bytes consistent with it.
    auto& accessor = *environment().getSceneDataAccessor();
    controller_test::scribble(scene(), 11);
    for (int button = 0; button < 11; ++button)
        scene().getData()[galdenDawByte(button)] = (std::uint8_t) (button % 9);
    accessor.setValue(&scene(), 8, 0, 5, 0); // brings the mirror in line, as any edit would
    for (int button : {1, 3, 4, 5})
        accessor.setValue(&scene(), 8, button, 5, button % 9);
    juce::MemoryOutputStream edited;
    files().writeSceneSet(*dataCenter().getSceneSet(), edited);
    std::unique_ptr<DataCenter> other(galdenModule.createDataCenter());
    EXPECT_EQ(controller_test::fileReadKey([&](auto& in) { files().readSceneSet(*other->getSceneSet(), in); },
                                         edited.getMemoryBlock()),
              "");
    EXPECT_EQ(controller_test::digestOf(*other->getSceneData(0)), controller_test::digestOf(scene()));

    // The model offers the set file under ".galden_data" and nothing else.
    const TableModelInformation info(12);
    EXPECT_EQ(info.getSceneSetExtension(), ".galden_data");
    EXPECT_EQ(info.getSceneDataExtension(), "");
    EXPECT_EQ(info.getGlobalDataExtension(), "");
    EXPECT_EQ(info.getSceneCount(), 1);
    EXPECT_FALSE(info.hasGlobalData());
}

TEST_F(GaldenDocument, EveryFileReadRewritesTheMirrorFromTheStoredFunctions)
{
    // A file whose transport button 3 ("Set") holds function 8 (Flip) reads
    // back with its mirror byte at Flip's code, whatever the file held there;
    // a function without a code leaves the file's mirror byte.
    auto& image = scene();
    image.getData()[galdenDawByte(3)] = 8;
    image.getData()[320] = 7;
    image.getData()[galdenDawByte(0)] = 200; // no code
    image.getData()[318] = 99;
    image.getData()[galdenDawByte(2)] = 6; // CYCLE has no mirror byte
    juce::MemoryOutputStream setOut, sceneOut;
    files().writeSceneSet(*dataCenter().getSceneSet(), setOut);
    files().writeSceneData(image, sceneOut);
    EXPECT_EQ(image.getData()[320], 7); // writing a file does not fix anything

    const std::pair<const char*, std::function<void(SceneData&, juce::InputStream&)>> reads[] = {
        {"set", [&](SceneData& into, auto& in) { files().readSceneSet(*dataCenter().getSceneSet(), in); (void) into; }},
        {"scene", [&](SceneData& into, auto& in) { files().readSceneData(into, in); }},
    };
    for (const auto& [what, read] : reads)
    {
        SCOPED_TRACE(what);
        image.initialise();
        const auto& file = std::string(what) == "set" ? setOut.getMemoryBlock() : sceneOut.getMemoryBlock();
        EXPECT_EQ(controller_test::fileReadKey([&](auto& in) { read(image, in); }, file), "");
        EXPECT_EQ(image.getData()[320], 50);
        EXPECT_EQ(image.getData()[318], 99);
        EXPECT_EQ(image.getData()[galdenDawByte(0)], 200);
        for (int mirror : {319, 321, 322})
            EXPECT_EQ(image.getData()[mirror], 127);
    }
}

TEST_F(GaldenDocument, FilesOfAnotherKindOrModelAreRefusedAndChangeNothing)
{
    juce::MemoryOutputStream setOut, sceneOut;
    files().writeSceneSet(*dataCenter().getSceneSet(), setOut);
    files().writeSceneData(scene(), sceneOut);
    const auto setFile = setOut.getMemoryBlock();
    const auto sceneFile = sceneOut.getMemoryBlock();
    auto altered = [](juce::MemoryBlock block, int offset, std::uint8_t value)
    {
        block[(size_t) offset] = (char) value;
        return block;
    };
    controller_test::scribble(scene(), 40);
    // The pattern's DAW functions have no codes, so no read may touch the mirror either.
    const auto before = controller_test::digestOf(scene());

    auto readSet = [&](auto& in) { files().readSceneSet(*dataCenter().getSceneSet(), in); };
    auto readScene = [&](auto& in) { files().readSceneData(scene(), in); };
    struct Case
    {
        const char* what;
        std::function<void(juce::InputStream&)> read;
        juce::MemoryBlock file;
        const char* key;
    };
    const Case cases[] = {
        {"a scene chunk as a set", readSet, sceneFile, FileException::invalidHeader},
        {"a set whose scene is of another id", readSet, altered(setFile, 33, 'X'), FileException::invalidHeader},
        {"a set whose scene is 340 bytes", readSet, altered(setFile, 56, 0x54), FileException::dataSizeError},
        {"a set cut short", readSet, juce::MemoryBlock(setFile.getData(), 300), FileException::readError},
        {"a set file as a scene", readScene, setFile, FileException::invalidHeader},
        {"another model's set", readSet, altered(setFile, 0, 'C'), FileException::invalidHeader},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(controller_test::fileReadKey(c.read, c.file), c.key);
        EXPECT_EQ(controller_test::digestOf(scene()), before);
    }
    // No global file kind: nothing is read as global data.
    DefaultImageGlobalData global(nullptr, 16);
    EXPECT_EQ(controller_test::fileReadKey([&](auto& in) { files().readGlobalData(global, in); }, setFile),
              FileException::invalidHeader);
}

TEST_F(GaldenDocument, SceneDumpForTheSysExFileAndNoGlobalDump)
{
    auto* generator = environment().getSysExGenerator();
    ASSERT_NE(generator, nullptr);
    // The dump sends the image as it is: no fix-up.
    scene().getData()[galdenDawByte(4)] = 6;
    const auto fixedLater = scene().getData()[321];
    auto* defaults = environment().getSceneDataAccessor()->getDefaultScene();
    std::unique_ptr<SceneData> copy(dataCenter().createSceneData());
    copy->copyFrom(*defaults);
    const auto sceneDump = generator->createSceneDataDump(copy.get(), 5);
    ASSERT_EQ(sceneDump.getSize(), 402u);
    EXPECT_EQ(juce::String::toHexString(sceneDump.getData(), 14, 0), "f04245000113007f7f0203054000");
    EXPECT_EQ(controller_test::digestOf(sceneDump), galdenDumpDigest);
    generator->createSceneDataDump(&scene(), 0);
    EXPECT_EQ(scene().getData()[321], fixedLater);
    EXPECT_EQ(generator->createGlobalDataDump(&scene(), 5).getSize(), 0u);
}

TEST_F(GaldenDocument, EnvironmentHoldsEveryPartAndOnlySceneTransfers)
{
    EXPECT_EQ(environment().getModelIndex(), 12);
    ASSERT_NE(environment().getStringTable(), nullptr);
    EXPECT_TRUE(environment().getStringTable()->isLoaded());
    EXPECT_EQ(environment().getGlobalDataAccessor(), nullptr);
    EXPECT_EQ(environment().getGlobalParameterDataAccessor(), nullptr);

    // The 61 panel controls in cell order.
    struct Run
    {
        int editType, group, elements;
    };
    const Run runs[] = {{1, 0, 1}, {2, 1, 8}, {3, 2, 8}, {3, 3, 8}, {4, 4, 8},
                        {4, 5, 8}, {4, 6, 8}, {5, 7, 1}, {6, 8, 11}};
    auto* gui = environment().getGuiController();
    ASSERT_NE(gui, nullptr);
    ASSERT_EQ(gui->getNumControllers(), 61);
    int index = 0;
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
    std::unique_ptr<ConnectionCommandBase> receiveGlobal(
        connections->createReceiveGlobalDataCommand(nullptr, &environment()));
    std::unique_ptr<ConnectionCommandBase> writeGlobal(connections->createWriteGlobalDataCommand(nullptr, nullptr));
    EXPECT_EQ(receiveGlobal, nullptr);
    EXPECT_EQ(writeGlobal, nullptr);
}
