// Opening settings files from outside the file menu: open requests (also
// while the host boots), the document given at start-up and dropped files.

#include "CommandsFixture.h"

#include "app/DocumentOpener.h"
#include "base/CZQBResource.h"
#include "framework/ModelInformation.h"
#include "framework/SetSceneDataAction.h"
#include "framework/SupportedFileFormats.h"
#include "framework/SupportedModels.h"

#include <map>

using namespace commands_test;

namespace
{
// One stand-in per model of the table: its scene count and global data,
// small images and chunk files of its own tags.
tessary_test::ControllerModelSpec specFor(const ModelInformation& model)
{
    // Values offset by the model index keep the models apart: model 5 gets 0x105 and 29, plus 17
    // if it has global data, or 0 if it has none.
    return {"Model",
            model.getModelIndex(),
            0x100u + (unsigned) model.getModelIndex(),
            tessary_test::SimulatedController::Generation::first,
            model.getSceneCount(),
            24 + model.getModelIndex(),
            model.hasGlobalData() ? 12 + model.getModelIndex() : 0,
            false,
            false};
}

DeviceEnvironment* makeStandIn(const DeviceId& id)
{
    auto* models = SupportedModels::getInstance();
    const auto* model = models != nullptr ? models->findModel(id.modelIndex) : nullptr;
    // An unknown index, or no SupportedModels instance, gives nullptr, so setDeviceEnvironment for
    // such an id cannot succeed.
    if (model == nullptr)
        return nullptr;
    // Indices 0 to 2 get environments whose parts are all null. writeFile reads the data center,
    // so it may only be called for models above index 2.
    if (id.modelIndex <= 2) // the newer modules' environments are bare
        return new DeviceEnvironment(id, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                     nullptr);
    // For example, model 5 gives "M005", so its chunks are tagged M005ScnD and M005ScnS, plus
    // M005GlbD only when the model has global data.
    const auto tag = juce::String::formatted("M%03d", id.modelIndex);
    return new DeviceEnvironment(id, new tessary_test::DoubleDataCenter(specFor(*model)), nullptr, nullptr,
                                 new ChunkFileAccessor(tag + "ScnD", tag + "ScnS",
                                                       model->hasGlobalData() ? tag + "GlbD" : juce::String(),
                                                       model->getSceneCount() > 1),
                                 nullptr, nullptr, nullptr, nullptr);
}

class OpenDocumentTest : public CommandsFixture
{
protected:
    void SetUp() override
    {
        CommandsFixture::SetUp();
        // Installed after the base SetUp. Because it is a static of Host, TearDown resets it so it
        // does not reach other suites.
        Host::environmentMaker = makeStandIn;
    }

    void TearDown() override
    {
        CommandsFixture::TearDown();
        Host::environmentMaker = nullptr;
    }

    void become(int modelIndex)
    {
        DeviceId id;
        id.modelIndex = modelIndex;
        // An ASSERT inside a void helper ends only the helper, so a failed switch lets the test go
        // on and fail at its later checks.
        ASSERT_TRUE(host->setDeviceEnvironment(id));
    }

    int currentModel() const { return getEnvironmentModelIndex(host->getDeviceEnvironment()); }

    static void fillBytes(Data& data, int seed)
    {
        // Byte i becomes (seed * 13 + i) & 0x7f, which stays within 0 to 127. With seed 10, byte 3
        // gives 133 & 127 = 5.
        for (int i = 0; i < data.getSize(); ++i)
            data.getData()[i] = (std::uint8_t)((seed * 13 + i) & 0x7f);
    }

    enum class Kind
    {
        sceneSet,
        sceneData,
        globalData
    };

    // A file of the model written by its own accessor; the bytes it holds
    // are those of a scratch document filled with seed.
    juce::File writeFile(const ModelInformation& model, Kind kind, int seed)
    {
        DeviceId id;
        id.modelIndex = model.getModelIndex();
        // A short-lived environment of the same model supplies the data and the accessor, and the
        // unique_ptr deletes it on return.
        std::unique_ptr<DeviceEnvironment> scratch(makeStandIn(id));
        auto* dc = scratch->getDataCenter();
        juce::String extension;
        // The counter gives each call a new name (file1, file2, ...), so a later file never
        // overwrites one the host may still refer to.
        auto file = folder.getChildFile("file" + juce::String(++fileCount));
        juce::MemoryOutputStream out;
        switch (kind)
        {
        case Kind::sceneSet:
            // A scene set is filled whole, but expected below keeps only scene 0, which is what
            // the tests compare.
            fill(*dc->getSceneSet(), seed);
            scratch->getFileAccessor()->writeSceneSet(*dc->getSceneSet(), out);
            extension = model.getSceneSetExtension();
            break;
        case Kind::sceneData:
            fillBytes(*dc->getSceneSet()->getScene(0), seed);
            scratch->getFileAccessor()->writeSceneData(*dc->getSceneSet()->getScene(0), out);
            extension = model.getSceneDataExtension();
            break;
        case Kind::globalData:
            fillBytes(*dc->getGlobalData(), seed);
            scratch->getFileAccessor()->writeGlobalData(*dc->getGlobalData(), out);
            extension = model.getGlobalDataExtension();
            break;
        }
        file = file.withFileExtension(extension);
        file.replaceWithData(out.getData(), out.getDataSize());
        // expected holds the bytes the host should show after it opens the file: the global data,
        // or the first scene for both scene kinds.
        expected =
            kind == Kind::globalData ? bytes(*dc->getGlobalData()) : bytes(*dc->getSceneSet()->getScene(0));
        return file;
    }

    bool open(const juce::File& file)
    {
        // The path is stored first because openDocument takes its file from the host; on success
        // the host clears it, as the tests check.
        host->setDocumentPath(file.getFullPathName());
        return host->openDocument();
    }

    int errorBoxes(const juce::String& key) const
    {
        // Compares against the localised text, so the count holds whatever language the fixture
        // runs in.
        const auto text = getLocalisedText(key);
        return (int) std::count_if(
            dialogs.requests.begin(), dialogs.requests.end(),
            [&](const auto& r) { return r.kind == ScriptedDialogs::Kind::messageBox && r.message == text; });
    }

    std::vector<const ModelInformation*> controllerModels() const
    {
        std::vector<const ModelInformation*> list;
        for (const auto& model : *SupportedModels::getInstance())
            if (model->getModelIndex() > 2)
                list.push_back(model.get());
        return list;
    }

    int fileCount = 0;
    std::vector<std::uint8_t> expected;
};

// A controller model other than the one given.
int otherThan(const std::vector<const ModelInformation*>& models, int index)
{
    for (const auto* m : models)
        if (m->getModelIndex() != index)
            return m->getModelIndex();
    // Returns -1 when every model has the given index; tests that use this first assert at least
    // two models.
    return -1;
}
} // namespace

TEST_F(OpenDocumentTest, TheExtensionChoosesModelAndKindForEveryFileOfTheTable)
{
    const auto models = controllerModels();
    ASSERT_GE(models.size(), 2u);
    for (const auto* model : models)
    {
        const int index = model->getModelIndex();
        SCOPED_TRACE(model->getDisplayName());

        // Scene set, from another model's editor.
        become(otherThan(models, index));
        // Each step uses a different seed (index, then index + 1 to + 4), so every file differs
        // from the data already shown and the equality proves a real read.
        EXPECT_TRUE(open(writeFile(*model, Kind::sceneSet, index)));
        EXPECT_EQ(currentModel(), index);
        EXPECT_EQ(bytes(*document()->getSceneSet()->getScene(0)), expected);
        // A successful open clears the pending path.
        EXPECT_EQ(host->getDocumentPath(), "");

        if (model->getSceneCount() > 1)
        {
            // Scene data of another model: a new document with it as its first scene.
            become(otherThan(models, index));
            EXPECT_TRUE(open(writeFile(*model, Kind::sceneData, index + 1)));
            EXPECT_EQ(currentModel(), index);
            EXPECT_EQ(bytes(*document()->getSceneSet()->getScene(0)), expected);

            // Scene data of the current model replaces the current scene,
            // without an undo step, and marks the set modified.
            document()->setCurrentScene(1);
            document()->setSceneModified(false);
            const auto first = bytes(*document()->getSceneSet()->getScene(0));
            EXPECT_TRUE(open(writeFile(*model, Kind::sceneData, index + 2)));
            EXPECT_EQ(bytes(*document()->getSceneSet()->getScene(1)), expected);
            EXPECT_EQ(bytes(*document()->getSceneSet()->getScene(0)), first);
            EXPECT_TRUE(document()->isSceneModified());
            EXPECT_FALSE(host->getUndoManager()->canUndo());
        }

        if (model->hasGlobalData())
        {
            become(otherThan(models, index));
            EXPECT_TRUE(open(writeFile(*model, Kind::globalData, index + 3)));
            EXPECT_EQ(currentModel(), index);
            EXPECT_EQ(bytes(*document()->getGlobalData()), expected);
            // A global-data file that switches the model arrives unmodified; because of that, the
            // next open of the current model asks no discard question.
            EXPECT_FALSE(document()->isGlobalModified());

            EXPECT_TRUE(open(writeFile(*model, Kind::globalData, index + 4)));
            EXPECT_EQ(bytes(*document()->getGlobalData()), expected);
        }
    }
    // No dialog at all across the loop: none of these opens found unsaved work to ask about.
    EXPECT_EQ(dialogs.requests.size(), 0u);
}

TEST_F(OpenDocumentTest, NewerModuleFilesSwitchToTheirModuleOrAreHandedOver)
{
    const auto models = controllerModels();
    const std::map<juce::String, int> moduleFiles{{".rusvelmk2", 0}, {".qvro", 1}, {".orlk", 2}};
    for (const auto& [extension, index] : moduleFiles)
    {
        SCOPED_TRACE(extension);
        auto file = folder.getChildFile("lib" + extension);
        file.replaceWithText("module data");

        // While a controller model is current: the module's environment.
        become(models.front()->getModelIndex());
        // Returns false yet switches to the module's environment, with the path consumed.
        EXPECT_FALSE(open(file));
        EXPECT_EQ(currentModel(), index);
        EXPECT_EQ(host->getDocumentPath(), "");

        // While a module's window is shown: handed over with message 27.
        log->ids.clear();
        EXPECT_TRUE(open(file));
        EXPECT_EQ(host->getNewerModuleDocumentPath(), file.getFullPathName());
        deliver();
        EXPECT_EQ(log->count(Message4Param::openNewerModuleFile), 1);
        // Reset so the next extension starts without a pending module document.
        host->setNewerModuleDocumentPath({});

        // A controller file waits while the module's window is up.
        const auto set = writeFile(*models.front(), Kind::sceneSet, 1);
        // The controller file is refused but stays as the pending path, and the module remains
        // current. The next pass's become switches back.
        EXPECT_FALSE(open(set));
        EXPECT_EQ(host->getDocumentPath(), set.getFullPathName());
        EXPECT_EQ(currentModel(), index);
    }
}

TEST_F(OpenDocumentTest, UnknownOrBrokenFilesShowTheirErrorAndChangeNothing)
{
    const auto models = controllerModels();
    const auto* model = models.front();
    become(model->getModelIndex());
    fill(*document()->getSceneSet(), 5);
    // Snapshot of the whole set, compared after every failed open below.
    const auto before = bytes(*document()->getSceneSet());
    auto* environment = host->getDeviceEnvironment();

    // The unknown file is rejected with an invalidHeader box, going by its extension.
    auto unknown = folder.getChildFile("notes.unknown_ext");
    unknown.replaceWithText("x");
    EXPECT_FALSE(open(unknown));
    EXPECT_EQ(errorBoxes(FileException::invalidHeader), 1);
    EXPECT_EQ(host->getDocumentPath(), "");

    // Broken files of another model: the document and its model stay.
    for (const auto* other : models)
    {
        if (other->getModelIndex() == model->getModelIndex())
            continue;
        for (const auto& extension :
             {other->getSceneSetExtension(), other->getSceneDataExtension(), other->getGlobalDataExtension()})
        {
            // An empty extension, as for a kind the model lacks, is skipped rather than written as
            // a nameless file.
            if (extension.isEmpty())
                continue;
            SCOPED_TRACE(extension);
            auto broken = folder.getChildFile("broken" + extension);
            broken.replaceWithText("this is not a settings file");
            // Each broken file must add exactly one dialog, its own error.
            const auto shown = dialogs.requests.size();
            EXPECT_FALSE(open(broken));
            EXPECT_EQ(dialogs.requests.size(), shown + 1);
            EXPECT_EQ(host->getDeviceEnvironment(), environment);
            EXPECT_EQ(host->getDocumentPath(), "");
        }
    }
    EXPECT_EQ(bytes(*document()->getSceneSet()), before);

    // A missing file of the current model.
    EXPECT_FALSE(open(folder.getChildFile("gone").withFileExtension(model->getSceneSetExtension())));
    EXPECT_GE(errorBoxes(FileException::failedToOpen), 1);
    EXPECT_EQ(host->getDeviceEnvironment(), environment);
    EXPECT_EQ(bytes(*document()->getSceneSet()), before);
}

TEST_F(OpenDocumentTest, CancelledDiscardQuestionKeepsTheDocument)
{
    const auto models = controllerModels();
    const ModelInformation* withGlobal = nullptr;
    // Keeps the last model that has both global data and several scenes.
    for (const auto* m : models)
        if (m->hasGlobalData() && m->getSceneCount() > 1)
            withGlobal = m;
    ASSERT_NE(withGlobal, nullptr);
    become(withGlobal->getModelIndex());
    fillBytes(*document()->getGlobalData(), 9);
    document()->setGlobalModified(true);
    const auto global = bytes(*document()->getGlobalData());

    // Global data of the current model: Cancel leaves the unsaved data.
    dialogs.answerButton(2);
    EXPECT_FALSE(open(writeFile(*withGlobal, Kind::globalData, 3)));
    EXPECT_EQ(bytes(*document()->getGlobalData()), global);
    EXPECT_TRUE(document()->isGlobalModified());

    // A file of another model: Cancel keeps the environment.
    auto* environment = host->getDeviceEnvironment();
    dialogs.answerButton(2);
    // Picks models[1] when models[0] is the chosen model, so the file always belongs to another
    // model.
    EXPECT_FALSE(open(writeFile(*models[models[0] == withGlobal ? 1 : 0], Kind::sceneSet, 4)));
    EXPECT_EQ(host->getDeviceEnvironment(), environment);
    // Two requests: one discard question per open and no error box.
    EXPECT_EQ(dialogs.requests.size(), 2u);
}

TEST_F(OpenDocumentTest, OpenRequestWhileBootingIsRetriedUntilTheBootOpensIt)
{
    const auto* model = controllerModels().front();
    const auto file = writeFile(*model, Kind::sceneSet, 7);
    // Booting is forced on so the request cannot open anything yet.
    host->setBooting(true);
    host->setDocumentPath(file.getFullPathName());
    postBroadcastMessage(Message4Param::openDocumentRequest);

    // Posted again every 250 ms while the host boots; nothing opens.
    ASSERT_TRUE(
        tessary_test::pumpUntil([&] { return log->count(Message4Param::openDocumentRequest) >= 3; }, 2000));
    EXPECT_EQ(host->getDeviceEnvironment(), nullptr);
    EXPECT_EQ(host->getDocumentPath(), file.getFullPathName());

    // The scan's end boots with the file; the next request finds nothing.
    postBroadcastMessage(Message4Param::scanFinished);
    ASSERT_TRUE(tessary_test::pumpUntil([&] { return host->getDeviceEnvironment() != nullptr; }, 1000));
    EXPECT_FALSE(host->isBooting());
    EXPECT_EQ(currentModel(), model->getModelIndex());
    EXPECT_EQ(bytes(*document()->getSceneSet()->getScene(0)), expected);
    EXPECT_EQ(host->getDocumentPath(), "");

    auto* environment = host->getDeviceEnvironment();
    const int requests = log->count(Message4Param::openDocumentRequest);
    tessary_test::pumpMessages(600);
    // At most the one retry still pending, which changes nothing.
    EXPECT_LE(log->count(Message4Param::openDocumentRequest), requests + 1);
    EXPECT_EQ(host->getDeviceEnvironment(), environment);
    // Any dialog during the boot path fails the test and prints its title and message.
    for (const auto& r : dialogs.requests)
        ADD_FAILURE() << r.title << ": " << r.message;
}

TEST_F(OpenDocumentTest, BootWithFileOfEachKind)
{
    const auto models = controllerModels();
    for (const auto* model : models)
    {
        // Only the first model with global data and at least two scenes is used; the break below
        // ends the loop after it.
        if (!model->hasGlobalData() || model->getSceneCount() < 2)
            continue;
        for (const auto kind : {Kind::sceneSet, Kind::sceneData, Kind::globalData})
        {
            // Clearing the environment puts the host back in its pre-boot state for each kind.
            host->replaceDeviceEnvironment(nullptr);
            host->setDocumentPath(writeFile(*model, kind, 3).getFullPathName());
            EXPECT_TRUE(host->bootWithFile());
            EXPECT_EQ(currentModel(), model->getModelIndex());
            EXPECT_EQ(host->getDocumentPath(), "");
            EXPECT_EQ(kind == Kind::globalData ? bytes(*document()->getGlobalData())
                                               : bytes(*document()->getSceneSet()->getScene(0)),
                      expected);
            // Even scene data read at boot leaves the set unmodified, unlike scene data opened
            // into a running editor.
            EXPECT_FALSE(document()->isSceneModified());
        }
        break;
    }

    // An unknown file: its error, then the device choice.
    host->replaceDeviceEnvironment(nullptr);
    // The file is never created; its unknown extension alone leads to the invalidHeader box.
    host->setDocumentPath(folder.getChildFile("x.unknown_ext").getFullPathName());
    EXPECT_FALSE(host->bootWithFile());
    EXPECT_EQ(errorBoxes(FileException::invalidHeader), 1);
    EXPECT_EQ(host->getDeviceEnvironment(), nullptr);
}

TEST_F(OpenDocumentTest, DroppedFilesOfEachKind)
{
    const auto models = controllerModels();
    const ModelInformation* model = nullptr;
    for (const auto* m : models)
        if (m->hasGlobalData() && m->getSceneCount() > 2)
            model = m;
    ASSERT_NE(model, nullptr);
    become(model->getModelIndex());
    const auto original = bytes(*document()->getSceneSet());

    // Scene data on scene 2: one undo step, scene 2 becomes current.
    postBroadcastMessage(Message4Param::sceneFileDroppedOnScene, 2, 0,
                         new juce::String(writeFile(*model, Kind::sceneData, 11).getFullPathName()));
    deliver();
    EXPECT_EQ(bytes(*document()->getSceneSet()->getScene(2)), expected);
    EXPECT_EQ(document()->getCurrentScene(), 2);
    EXPECT_EQ(host->getUndoManager()->getUndoDescription(), "SceneDataFileDropped");
    EXPECT_GE(log->count(Message4Param::dataChanged), 1);
    // One undo restores the whole set, so the drop was a single undo step.
    host->getUndoManager()->undo();
    EXPECT_EQ(bytes(*document()->getSceneSet()), original);

    // A broken one or an invalid scene changes nothing.
    auto broken = folder.getChildFile("broken").withFileExtension(model->getSceneDataExtension());
    broken.replaceWithText("broken");
    postBroadcastMessage(Message4Param::sceneFileDroppedOnScene, 1, 0,
                         new juce::String(broken.getFullPathName()));
    // An index equal to the scene count is one past the last scene, so the drop is refused.
    postBroadcastMessage(Message4Param::sceneFileDroppedOnScene, model->getSceneCount(), 0,
                         new juce::String(writeFile(*model, Kind::sceneData, 12).getFullPathName()));
    deliver();
    EXPECT_EQ(bytes(*document()->getSceneSet()), original);
    // The refused drops leave scene 2 current from the first drop.
    EXPECT_EQ(document()->getCurrentScene(), 2);

    // Global data: read, unless the discard question is cancelled.
    document()->setGlobalModified(true);
    const auto unsaved = bytes(*document()->getGlobalData());
    // Cancel at the discard question keeps the unsaved global data.
    dialogs.answerButton(2);
    postBroadcastMessage(Message4Param::globalFileDropped, 0, 0,
                         new juce::String(writeFile(*model, Kind::globalData, 13).getFullPathName()));
    deliver();
    EXPECT_EQ(bytes(*document()->getGlobalData()), unsaved);
    // The discard path reads the file and clears the modified flag.
    dialogs.answerButton(1); // No: discard
    postBroadcastMessage(Message4Param::globalFileDropped, 0, 0,
                         new juce::String(writeFile(*model, Kind::globalData, 14).getFullPathName()));
    deliver();
    EXPECT_EQ(bytes(*document()->getGlobalData()), expected);
    EXPECT_FALSE(document()->isGlobalModified());

    // Scene set dropped on the window: opened as a document.
    postBroadcastMessage(Message4Param::openFilePath, 0, 0,
                         new juce::String(writeFile(*model, Kind::sceneSet, 15).getFullPathName()));
    // A folder or an empty path does nothing.
    postBroadcastMessage(Message4Param::openFilePath, 0, 0, new juce::String(folder.getFullPathName()));
    postBroadcastMessage(Message4Param::openFilePath, 0, 0, new juce::String());
    // All three open-path messages are handled in one delivery: the scene set opens, and the
    // folder and the empty path add no dialog, which the count of three below confirms.
    deliver();
    EXPECT_EQ(bytes(*document()->getSceneSet()->getScene(0)), expected);
    EXPECT_EQ(dialogs.requests.size(), 3u); // two discard questions and the broken file
}
