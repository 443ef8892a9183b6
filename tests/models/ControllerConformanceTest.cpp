// What every controller model of the application's list must do with its
// data, checked the same way for each: the settings files of the kinds its
// model-table row names, written as the row says and read back whole; every
// damaged, foreign or misplaced file refused with its message and the
// document left as it was; the dumps for the SysEx file; and the clipboard's
// round trip of controls and of a scene. A model added to the list is checked
// here at once; its own rules stay in its own tests.

#include "support/ControllerTesting.h"
#include "support/SimulatedController.h"

#include "base/CZQBClipboard.h"
#include "base/CZQBResource.h"
#include "base/Clipboard.h"
#include "framework/ControllerModel.h"
#include "framework/DataCenter.h"
#include "framework/DeviceEnvironment.h"
#include "framework/FileAccessor.h"
#include "framework/FileException.h"
#include "framework/GlobalData.h"
#include "framework/GuiController.h"
#include "framework/SceneData.h"
#include "framework/SceneDataAccessor.h"
#include "framework/SceneSet.h"
#include "midi/ModelTable.h"
#include "midi/SysExGenerator.h"
#include "models/ControllerModelList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace controller_conformance_test
{
using Bytes = std::vector<std::uint8_t>;
using tessary_editor::platform::Clipboard;
using tessary_editor::platform::InProcessClipboard;

Bytes bytesOf(const Data& data)
{
    return Bytes(data.getData(), data.getData() + data.getSize());
}

Bytes bytesOf(const juce::MemoryBlock& block)
{
    return Bytes((const std::uint8_t*) block.getData(),
                 (const std::uint8_t*) block.getData() + block.getSize());
}

const ModelTableRow& rowOf(const ControllerModel* model)
{
    return *ModelTable::findRow(model->getModelIndex());
}

// The models as the application lists them, named by their rows.
struct ModelName
{
    template <class Info> std::string operator()(const Info& info) const { return rowOf(info.param).name; }
};

enum class Kind
{
    sceneData,
    sceneSet,
    globalData,
};

const char* nameOf(Kind kind)
{
    return kind == Kind::sceneData  ? "scene-data file"
           : kind == Kind::sceneSet ? "scene-set file"
                                    : "global-data file";
}

bool rowHas(const ModelTableRow& row, Kind kind)
{
    const char* extension = kind == Kind::sceneData  ? row.sceneDataExtension
                            : kind == Kind::sceneSet ? row.sceneSetExtension
                                                     : row.globalDataExtension;
    return *extension != 0;
}

const char* chunkIdOf(const ModelTableRow& row, Kind kind)
{
    return kind == Kind::sceneData  ? row.sceneDataChunkId
           : kind == Kind::sceneSet ? row.sceneSetChunkId
                                    : row.globalDataChunkId;
}

// A chunk header as the file format lays it out, little-endian.
void appendHeader(Bytes& file, const char* id, int payload, int count, int itemSize)
{
    auto put = [&file](std::int64_t value, int bytes)
    {
        for (int i = 0; i < bytes; ++i)
            file.push_back((std::uint8_t)((std::uint64_t) value >> (8 * i)));
    };
    file.insert(file.end(), id, id + 8);
    put(32, 2);
    put(payload, 4);
    put(0, 2);
    put(0, 2);
    put(-1, 2);
    put(count, 4);
    put(itemSize, 4);
    put(-1, 4);
}

void putInt(juce::MemoryBlock& file, int offset, int value)
{
    for (int i = 0; i < 4; ++i)
        file[(size_t) (offset + i)] = (char) ((std::uint32_t) value >> (8 * i));
}

// Where the first image's chunk header starts: after the set header in a set.
int firstImageChunk(Kind kind)
{
    return kind == Kind::sceneSet ? 32 : 0;
}

// The document of one model in the editor, with an in-process clipboard.
class ControllerConformance : public ::testing::TestWithParam<const ControllerModel*>
{
protected:
    void SetUp() override { Clipboard::setInstance(&desktop); }
    void TearDown() override { Clipboard::setInstance(nullptr); }

    const ModelTableRow& row() const { return rowOf(GetParam()); }
    DeviceEnvironment& environment() const { return host.environment(); }
    DataCenter& document() const { return *environment().getDataCenter(); }
    FileAccessor& files() const { return *environment().getFileAccessor(); }
    int sceneCount() const { return document().getSceneSet()->getNumScenes(); }

    // Every scene and the global data of a document, each unlike a default image.
    void scribbleAll(DataCenter& center, int seed) const
    {
        for (int scene = 0; scene < center.getSceneSet()->getNumScenes(); ++scene)
            controller_test::scribble(*center.getSceneSet()->getScene(scene), seed + 7 * scene);
        if (center.getGlobalData() != nullptr)
            controller_test::scribble(*center.getGlobalData(), seed + 99);
    }

    // Every image of a document, scenes first.
    static std::vector<Bytes> imagesOf(const DataCenter& center)
    {
        std::vector<Bytes> images;
        for (int scene = 0; scene < center.getSceneSet()->getNumScenes(); ++scene)
            images.push_back(bytesOf(*center.getSceneSet()->getScene(scene)));
        if (center.getGlobalData() != nullptr)
            images.push_back(bytesOf(*center.getGlobalData()));
        return images;
    }

    // A file kind's write and read on a document: a scene-data file holds its
    // current scene.
    struct FileOfKind
    {
        std::function<void(juce::OutputStream&)> write;
        std::function<void(juce::InputStream&)> read;
    };
    FileOfKind fileOf(Kind kind, DataCenter& center) const
    {
        auto& io = files();
        switch (kind)
        {
        case Kind::sceneData:
            return {[&](auto& out) { io.writeSceneData(*center.getCurrentSceneData(), out); },
                    [&](auto& in) { io.readSceneData(*center.getCurrentSceneData(), in); }};
        case Kind::sceneSet:
            return {[&](auto& out) { io.writeSceneSet(*center.getSceneSet(), out); },
                    [&](auto& in) { io.readSceneSet(*center.getSceneSet(), in); }};
        case Kind::globalData:
            break;
        }
        return {[&](auto& out) { io.writeGlobalData(*center.getGlobalData(), out); },
                [&](auto& in) { io.readGlobalData(*center.getGlobalData(), in); }};
    }

    juce::MemoryBlock write(Kind kind, DataCenter& from) const
    {
        juce::MemoryOutputStream out;
        fileOf(kind, from).write(out);
        return out.getMemoryBlock();
    }

    // The key a read of the file into a document gives, empty when it was read.
    juce::String read(Kind kind, DataCenter& into, const juce::MemoryBlock& file) const
    {
        return controller_test::fileReadKey(fileOf(kind, into).read, file);
    }

    // The file the row's format gives for a document's images.
    Bytes expectedFile(Kind kind, const DataCenter& from) const
    {
        Bytes file;
        const int size = row().sceneSize;
        auto appendScene = [&](const SceneData& scene)
        {
            appendHeader(file, row().sceneDataChunkId, size, 1, size);
            const auto image = bytesOf(scene);
            file.insert(file.end(), image.begin(), image.end());
        };
        if (kind == Kind::sceneData)
            appendScene(*from.getCurrentSceneData());
        else if (kind == Kind::sceneSet)
        {
            const int count = from.getSceneSet()->getNumScenes();
            appendHeader(file, row().sceneSetChunkId, count * ((size + 15) / 16 * 16 + 32), count, size);
            for (int scene = 0; scene < count; ++scene)
                appendScene(*from.getSceneSet()->getScene(scene));
        }
        else
        {
            const int globalSize = row().globalSize;
            appendHeader(file, row().globalDataChunkId, globalSize, 1, globalSize);
            const auto image = bytesOf(*from.getGlobalData());
            file.insert(file.end(), image.begin(), image.end());
            file.insert(file.end(), (size_t) ((16 - globalSize % 16) % 16), 0xFF);
        }
        return file;
    }

    // The kinds of file the model's row names.
    std::vector<Kind> kinds() const
    {
        std::vector<Kind> have;
        for (auto kind : {Kind::sceneData, Kind::sceneSet, Kind::globalData})
            if (rowHas(row(), kind))
                have.push_back(kind);
        return have;
    }

    // A controller row whose chunk ids are all unlike this model's.
    const ModelTableRow& foreignRow() const
    {
        for (const auto& other : ModelTable::rows())
            if (other.sceneCount > 0 && *other.globalDataChunkId != 0 &&
                std::strcmp(other.sceneDataChunkId, row().sceneDataChunkId) != 0)
                return other;
        throw std::logic_error("no other controller row");
    }

    controller_test::HostWithEnvironment host{*GetParam(), 5};
    InProcessClipboard desktop;
};

// Every controller row of the model table is a model of the application's
// list, and the other way round, so none escapes these checks.
TEST(ControllerConformanceList, EveryControllerRowIsAModelOfTheList)
{
    std::vector<int> listed, rows;
    for (const auto* model : controllerModelList())
        listed.push_back(model->getModelIndex());
    for (const auto& row : ModelTable::rows())
        if (row.sceneCount > 0)
            rows.push_back(row.index);
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, rows);
    EXPECT_FALSE(rows.empty());
}

TEST_P(ControllerConformance, TheDocumentIsShapedAsTheRowSays)
{
    ASSERT_EQ(sceneCount(), row().sceneCount);
    for (int scene = 0; scene < sceneCount(); ++scene)
        EXPECT_EQ(document().getSceneSet()->getScene(scene)->getSize(), row().sceneSize) << scene;
    ASSERT_EQ(document().getGlobalData() != nullptr, row().hasGlobalData);
    if (row().hasGlobalData)
    {
        EXPECT_EQ(document().getGlobalData()->getSize(), row().globalSize);
    }
    EXPECT_EQ(row().sceneSetExtension[0], '.'); // every controller has its scene set
}

TEST_P(ControllerConformance, EachFileKindIsWrittenAsTheRowSaysAndReadBackWhole)
{
    for (auto kind : kinds())
    {
        SCOPED_TRACE(nameOf(kind));
        scribbleAll(document(), 3);
        document().setCurrentScene(sceneCount() - 1);
        const auto file = write(kind, document());
        EXPECT_EQ(bytesOf(file), expectedFile(kind, document()));

        // Into a new document of the model: the file's images, every other
        // image still the default; written again, the very same file.
        std::unique_ptr<DataCenter> other(GetParam()->createDataCenter());
        other->setCurrentScene(sceneCount() - 1);
        const auto defaults = imagesOf(*other);
        ASSERT_EQ(read(kind, *other, file), "");
        auto want = defaults;
        const auto written = imagesOf(document());
        for (size_t image = 0; image < want.size(); ++image)
        {
            const bool global = row().hasGlobalData && image + 1 == want.size();
            const bool inFile = kind == Kind::sceneSet    ? !global
                                : kind == Kind::sceneData ? image + 1 == (size_t) sceneCount()
                                                          : global;
            if (inFile)
                want[image] = written[image];
        }
        EXPECT_EQ(imagesOf(*other), want);
        EXPECT_EQ(bytesOf(write(kind, *other)), bytesOf(file));
    }
}

TEST_P(ControllerConformance, EveryBadFileIsRefusedWithItsMessageAndChangesNothing)
{
    const auto& foreign = foreignRow();
    for (auto kind : kinds())
    {
        SCOPED_TRACE(nameOf(kind));
        scribbleAll(document(), 21);
        const auto good = write(kind, document());
        const int image = firstImageChunk(kind);
        const int imageSize = kind == Kind::globalData ? row().globalSize : row().sceneSize;
        const int lastImageChunk = kind == Kind::sceneSet ? 32 + (sceneCount() - 1) * (32 + imageSize) : 0;

        auto changed = [&good](const std::function<void(juce::MemoryBlock&)>& change)
        {
            auto file = good;
            change(file);
            return file;
        };
        auto cut = [&good](int size) { return juce::MemoryBlock(good.getData(), (size_t) size); };

        struct Case
        {
            std::string what;
            juce::MemoryBlock file;
            const char* key;
        };
        std::vector<Case> cases = {
            {"of another model", changed([&](auto& f) { f.copyFrom(chunkIdOf(foreign, kind), 0, 8); }),
             FileException::invalidHeader},
            {"with a header size of 31", changed([](auto& f) { f[8] = 31; }), FileException::dataSizeError},
            {"with images one byte smaller", changed([&](auto& f) { putInt(f, image + 24, imageSize - 1); }),
             FileException::dataSizeError},
            {"with images one byte larger", changed([&](auto& f) { putInt(f, image + 24, imageSize + 1); }),
             FileException::dataSizeError},
            {"with the last image's size damaged",
             changed([&](auto& f) { putInt(f, lastImageChunk + 24, imageSize * 2); }),
             FileException::dataSizeError},
            {"declaring a negative length", changed([](auto& f) { putInt(f, 10, -1); }),
             FileException::dataSizeError},
            {"one image byte short", cut(lastImageChunk + 32 + imageSize - 1), FileException::readError},
            {"holding the header alone", cut(32), FileException::readError},
            {"of four bytes", cut(4), FileException::readError},
            {"empty", juce::MemoryBlock(), FileException::readError},
        };
        if (kind == Kind::sceneSet)
            cases.push_back({"holding a scene of another model",
                             changed([&](auto& f) { f.copyFrom(foreign.sceneDataChunkId, 32, 8); }),
                             FileException::invalidHeader});
        for (auto other : kinds())
            if (other != kind)
                cases.push_back({std::string("that is a ") + nameOf(other), write(other, document()),
                                 FileException::invalidHeader});

        scribbleAll(document(), 40);
        const auto before = imagesOf(document());
        for (const auto& c : cases)
        {
            SCOPED_TRACE(c.what);
            const auto key = read(kind, document(), c.file);
            EXPECT_EQ(key, c.key);
            EXPECT_NE(getLocalisedText(key), "");
            EXPECT_NE(getLocalisedText(key), key);
            EXPECT_EQ(imagesOf(document()), before);
        }
    }
}

TEST_P(ControllerConformance, WhatTheFormatLeavesOpenIsReadAsItSays)
{
    for (auto kind : kinds())
    {
        SCOPED_TRACE(nameOf(kind));
        scribbleAll(document(), 50);
        const auto good = write(kind, document());
        const auto written = imagesOf(document());
        const int count = kind == Kind::sceneSet ? sceneCount() : 1;

        struct Case
        {
            const char* what;
            std::function<void(juce::MemoryBlock&)> change;
            int scenesRead; // of a set; the other kinds read their one image
        };
        const Case cases[] = {
            {"bytes after the declared length", [](auto& f) { f.append("trailing", 8); }, count},
            {"reserved fields of other values",
             [](auto& f)
             {
                 for (int offset : {14, 16, 18, 28})
                     f[(size_t) offset] = 0x21;
             },
             count},
            {"a set declaring no scenes", [](auto& f) { putInt(f, 20, 0); }, 0},
            {"a set declaring its first scene alone", [](auto& f) { putInt(f, 20, 1); }, 1},
            {"a set declaring a negative count", [](auto& f) { putInt(f, 20, -1); }, count},
        };
        for (const auto& c : cases)
        {
            const bool countCase = juce::String(c.what).startsWith("a set");
            if (countCase && kind != Kind::sceneSet)
                continue;
            SCOPED_TRACE(c.what);
            auto file = good;
            c.change(file);
            std::unique_ptr<DataCenter> other(GetParam()->createDataCenter());
            other->setCurrentScene(document().getCurrentScene());
            auto want = imagesOf(*other);
            ASSERT_EQ(read(kind, *other, file), "");
            if (kind == Kind::sceneSet)
                std::copy(written.begin(), written.begin() + c.scenesRead, want.begin());
            else if (kind == Kind::sceneData)
                want[(size_t) document().getCurrentScene()] = written[(size_t) document().getCurrentScene()];
            else
                want.back() = written.back();
            EXPECT_EQ(imagesOf(*other), want);
        }
    }
}

// The 7-bit form of the dumps: a byte of high bits before each seven bytes.
int packedLength(int size)
{
    return size + (size + 6) / 7;
}

TEST_P(ControllerConformance, DumpsForTheSysExFileCarryTheImageWhole)
{
    scribbleAll(document(), 60);
    auto* generator = environment().getSysExGenerator();
    ASSERT_NE(generator, nullptr);
    struct Dump
    {
        const char* what;
        bool global;
        Data* image; // a model without global data is handed its scene
        bool expected;
    };
    auto* scene = document().getCurrentSceneData();
    auto* global = document().getGlobalData();
    const Dump dumps[] = {
        {"scene", false, scene, true},
        {"global data", true, global != nullptr ? (Data*) global : (Data*) scene, row().hasGlobalData},
    };
    for (const auto& dump : dumps)
    {
        SCOPED_TRACE(dump.what);
        const auto message = bytesOf(dump.global ? generator->createGlobalDataDump(dump.image, 3)
                                                 : generator->createSceneDataDump(dump.image, 3));
        if (!dump.expected)
        {
            EXPECT_TRUE(message.empty());
            continue;
        }
        // One message, F0 to F7, every byte between them seven-bit.
        const int packed = packedLength(dump.image->getSize());
        ASSERT_GT((int) message.size(), packed + 2);
        EXPECT_EQ(message.front(), 0xF0);
        EXPECT_EQ(message.back(), 0xF7);
        for (size_t i = 1; i + 1 < message.size(); ++i)
            ASSERT_LT(message[i], 0x80) << i;

        // Read back: the data before the F7 unpacks to the image.
        Bytes unpacked;
        ASSERT_TRUE(tessary_test::SimulatedController::unpack(message.data() + message.size() - 1 - packed,
                                                              packed, unpacked));
        EXPECT_EQ(unpacked, bytesOf(*dump.image));
    }
}

// The values of every control's block in a scene.
std::vector<ParameterBlockData> blocksOf(DeviceEnvironment& environment, const SceneData* scene)
{
    std::vector<ParameterBlockData> blocks;
    auto* gui = environment.getGuiController();
    for (int i = 0; i < gui->getNumControllers(); ++i)
        blocks.push_back(environment.getSceneDataAccessor()->getBlock(scene, gui->getController(i)));
    return blocks;
}

TEST_P(ControllerConformance, ControlsGoThroughTheClipboardAndBack)
{
    auto* gui = environment().getGuiController();
    ASSERT_NE(gui, nullptr);
    ASSERT_GT(gui->getNumControllers(), 0);
    auto* scene = document().getCurrentSceneData();
    juce::Random random(row().index);
    for (int i = 0; i < scene->getSize(); ++i)
        scene->getData()[i] = (std::uint8_t) random.nextInt(256);
    const auto original = bytesOf(*scene);
    const auto copied = blocksOf(environment(), scene);

    // Cut every control: one undo step that resets them all.
    for (int i = 0; i < gui->getNumControllers(); ++i)
        gui->getSelection().insert(i);
    environment().cutParameters();
    const auto cleared = bytesOf(*scene);
    ASSERT_NE(blocksOf(environment(), scene), copied);

    environment().pasteParameters();
    EXPECT_EQ(blocksOf(environment(), scene), copied);

    // The paste and the cut are one undo step each; the clipboard still
    // holds the controls after both are undone.
    ASSERT_TRUE(host.undoManager().undo());
    EXPECT_EQ(bytesOf(*scene), cleared);
    ASSERT_TRUE(host.undoManager().undo());
    EXPECT_EQ(bytesOf(*scene), original);
    environment().clearParameters();
    environment().pasteParameters();
    EXPECT_EQ(blocksOf(environment(), scene), copied);
}

TEST_P(ControllerConformance, AScenesBytesGoThroughTheClipboardAndBack)
{
    auto* clipboard = CZQBClipboard::getInstance();
    ASSERT_NE(clipboard, nullptr);
    auto* source = document().getCurrentSceneData();
    juce::Random random(row().index + 100);
    for (int i = 0; i < source->getSize(); ++i)
        source->getData()[i] = (std::uint8_t) random.nextInt(256);
    source->getData()[0] = 0;
    source->getData()[1] = 0xFF;
    const auto copied = bytesOf(*source);
    std::unique_ptr<SceneData> fresh(document().createSceneData());
    const auto defaults = bytesOf(*fresh);

    // A cut leaves the default image; its bytes paste back; each is one undo step.
    environment().cutSceneData();
    EXPECT_EQ(bytesOf(*source), defaults);
    environment().pasteSceneData();
    EXPECT_EQ(bytesOf(*source), copied);
    ASSERT_TRUE(host.undoManager().undo());
    EXPECT_EQ(bytesOf(*source), defaults);
    ASSERT_TRUE(host.undoManager().undo());
    EXPECT_EQ(bytesOf(*source), copied);

    // A copy goes into another scene of the set, or into the one scene after a clear.
    environment().copySceneData();
    if (sceneCount() > 1)
        document().setCurrentScene(sceneCount() - 1);
    else
        environment().clearSceneData();
    auto* target = document().getCurrentSceneData();
    const auto before = bytesOf(*target);
    ASSERT_NE(before, copied);
    environment().pasteSceneData();
    EXPECT_EQ(bytesOf(*target), copied);
    ASSERT_TRUE(host.undoManager().undo());
    EXPECT_EQ(bytesOf(*target), before);

    // A payload that is not one scene of this model changes nothing.
    const auto& foreign = foreignRow();
    juce::MemoryBlock longer(copied.data(), copied.size());
    longer.append("x", 1);
    struct Case
    {
        const char* what;
        juce::String type;
        juce::MemoryBlock payload;
    };
    const Case cases[] = {
        {"one byte short", DeviceEnvironment::getSceneClipboardType(row().index),
         juce::MemoryBlock(copied.data(), copied.size() - 1)},
        {"one byte long", DeviceEnvironment::getSceneClipboardType(row().index), longer},
        {"another model's scene", DeviceEnvironment::getSceneClipboardType(foreign.index),
         juce::MemoryBlock(copied.data(), copied.size())},
        {"controls of this model", DeviceEnvironment::getParameterClipboardType(row().index),
         juce::MemoryBlock(copied.data(), copied.size())},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        clipboard->copyText(c.type, c.payload);
        environment().pasteSceneData();
        EXPECT_EQ(bytesOf(*target), before);
    }
}

INSTANTIATE_TEST_SUITE_P(Models, ControllerConformance, ::testing::ValuesIn(controllerModelList()),
                         ModelName());
} // namespace controller_conformance_test
