/*
 * Tests the chunk files that hold scene data, scene sets and global data. Each chunk is a 32-byte
 * little-endian header followed by its payload. A scene set is a set header followed by one
 * scene-data chunk per scene, and global data is padded with 0xFF. The tests check the exact bytes
 * written and that they read back, and that each broken input throws a FileException with a given
 * key while leaving the target untouched. They also check that ChunkFileAccessor refuses file
 * kinds its model lacks and that SettingsFile keeps the old file when a save fails. header builds
 * expected headers, and keyOf turns a throwing read into the key it threw.
 */
#include "FrameworkDoubles.h"

#include "framework/ChunkFileAccessor.h"
#include "framework/ChunkHeaderReader.h"
#include "framework/FileException.h"
#include "framework/SettingsChunks.h"
#include "framework/SettingsFile.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace framework_doubles;

namespace
{
using Bytes = std::vector<std::uint8_t>;

// Copies everything written to the stream into a byte vector.
Bytes bytesOf(const juce::MemoryOutputStream& stream)
{
    auto* data = static_cast<const std::uint8_t*>(stream.getData());
    return {data, data + stream.getDataSize()};
}

// One byte vector per scene. The call is qualified so that the doubles' overload for a single
// scene is the one used.
std::vector<Bytes> bytesOf(const SceneSet& set)
{
    std::vector<Bytes> scenes;
    for (int i = 0; i < set.getNumScenes(); ++i)
        scenes.push_back(framework_doubles::bytesOf(*set.getScene(i)));
    return scenes;
}

// Layout: 8-byte id, header size (2 bytes, 32), payload size (4), three 2-byte reserved fields (0,
// 0, 0xFFFF) starting at byte 14, item count (4) at byte 20, item size (4) at byte 24, then four
// 0xFF bytes.
Bytes header(const char* id, int payload, int count, int itemSize)
{
    Bytes bytes(id, id + 8);
    // Writes the low byte first, so every field is little-endian.
    auto put = [&bytes](juce::uint32 value, int size)
    {
        for (int i = 0; i < size; ++i)
            bytes.push_back((std::uint8_t)(value >> (8 * i)));
    };
    put(32, 2);
    put((juce::uint32) payload, 4);
    put(0, 2);
    put(0, 2);
    put(0xFFFF, 2);
    put((juce::uint32) count, 4);
    put((juce::uint32) itemSize, 4);
    put(0xFFFFFFFF, 4);
    return bytes;
}

Bytes writeSet(const SceneSet& set, const char* dataId = "TESTScnD", const char* setId = "TESTScnS")
{
    juce::MemoryOutputStream out;
    writeSceneSetChunk(set, out, dataId, setId);
    return bytesOf(out);
}

// Runs read on the bytes and returns the key it threw, empty when it did not.
juce::String keyOf(const Bytes& bytes, const std::function<void(juce::InputStream&)>& read)
{
    juce::MemoryInputStream in(bytes.data(), bytes.size(), false);
    try
    {
        read(in);
    }
    catch (const FileException& e)
    {
        return e.getKey();
    }
    // An empty key means the read did not throw.
    return {};
}
} // namespace

TEST(SettingsFiles, KnownSceneDataFile)
{
    TestSceneData scene;
    juce::MemoryOutputStream out;
    writeDataChunk(scene, out, "TESTScnD");

    // A 24-byte scene gives payload 24, one item of 24 bytes, and the scene bytes right after the
    // header.
    Bytes expected = header("TESTScnD", 24, 1, 24);
    expected.insert(expected.end(), defaultScene, defaultScene + sceneSize);
    EXPECT_EQ(bytesOf(out), expected);

    // The literal bytes pin header() itself, so a mistake in the helper cannot hide a change in
    // the format.
    const Bytes fixedHeader = {'T',  'E',  'S',  'T',  'S',  'c',  'n',  'D',  0x20, 0x00, 0x18,
                               0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0x01, 0x00,
                               0x00, 0x00, 0x18, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF};
    EXPECT_TRUE(std::equal(fixedHeader.begin(), fixedHeader.end(), expected.begin()));
}

TEST(SettingsFiles, SceneSetSizesFollowTheDeclaredPadding)
{
    struct Case
    {
        int scenes, size, declared, fileSize;
    };
    // The declared payload counts each scene as padded to a multiple of 16. For 500 bytes: 16 *
    // (32 + 512) = 8704 declared, but 32 + 16 * (32 + 500) = 8544 written. For 97 bytes: 4 * (32 +
    // 112) = 576 declared.
    const Case cases[] = {
        {16, 500, 8704, 8544}, // payload declared as if padded, scenes written unpadded
        {4, 97, 576, 32 + 516},       {1, 339, 384, 32 + 371},
        {8, 240, 2176, 32 + 2176}, // a multiple of 16 declares what follows
        {16, 640, 10752, 32 + 10752},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.size);
        SizedSceneSet set(c.scenes, c.size);
        for (int i = 0; i < c.scenes; ++i)
            fillPattern(*set.getScene(i), i);
        const auto file = writeSet(set);
        ASSERT_EQ((int) file.size(), c.fileSize);
        EXPECT_EQ(Bytes(file.begin(), file.begin() + 32), header("TESTScnS", c.declared, c.scenes, c.size));
        // The first scene's own chunk declares its unpadded size and a count of 1.
        EXPECT_EQ(Bytes(file.begin() + 32, file.begin() + 64), header("TESTScnD", c.size, 1, c.size));

        SizedSceneSet readBack(c.scenes, c.size);
        EXPECT_EQ(keyOf(file, [&](auto& in) { readSceneSetChunk(readBack, in, "TESTScnD", "TESTScnS"); }),
                  "");
        // Reading accepts the padded declaration and still restores every scene exactly.
        EXPECT_EQ(bytesOf(readBack), bytesOf(set));
    }
}

TEST(SettingsFiles, GlobalDataIsPaddedWithFF)
{
    struct Case
    {
        int size, fileSize, padding;
    };
    // Global data is padded with 0xFF to a multiple of 16 while the header declares the unpadded
    // size. 3667 + 13 = 3680, and 32 + 3680 = 3712.
    for (const auto& c : {Case{3667, 3712, 13}, Case{47, 80, 1}, Case{128, 160, 0}, Case{88, 128, 8}})
    {
        SCOPED_TRACE(c.size);
        SizedGlobalData global(c.size);
        fillPattern(global, 3);
        juce::MemoryOutputStream out;
        writeGlobalDataChunk(global, out, "TESTGlbD");
        const auto file = bytesOf(out);
        ASSERT_EQ((int) file.size(), c.fileSize);
        EXPECT_EQ(Bytes(file.begin(), file.begin() + 32), header("TESTGlbD", c.size, 1, c.size));
        EXPECT_EQ(Bytes(file.begin() + 32, file.begin() + 32 + c.size), bytesOf(global));
        EXPECT_EQ(Bytes(file.end() - c.padding, file.end()), Bytes((size_t) c.padding, 0xFF));

        SizedGlobalData readBack(c.size);
        juce::MemoryInputStream in(file.data(), file.size(), false);
        readGlobalDataChunk(readBack, in, "TESTGlbD");
        EXPECT_EQ(bytesOf(readBack), bytesOf(global));
        // Reading stops at 32 + size, so the padding is left in the stream.
        EXPECT_EQ(in.getPosition(), 32 + c.size); // stops before the padding
    }
}

TEST(SettingsFiles, BrokenSceneDataFilesLeaveTheSceneAlone)
{
    TestSceneData source;
    fillPattern(source, 7);
    juce::MemoryOutputStream out;
    writeDataChunk(source, out, "TESTScnD");
    const auto good = bytesOf(out);

    // Sets both the payload and the item size, as a file for a differently sized scene would.
    auto withSize = [&](int itemSize)
    {
        auto bytes = header("TESTScnD", itemSize, 1, itemSize);
        bytes.insert(bytes.end(), good.begin() + 32, good.end());
        return bytes;
    };
    auto withHeaderSize = [&](int size)
    {
        auto bytes = good;
        // Byte 8 is the low byte of the header-size field.
        bytes[8] = (std::uint8_t) size;
        return bytes;
    };
    auto withPayload = [&](int payload)
    {
        // Keeps the item size correct and changes only the payload size.
        auto bytes = header("TESTScnD", payload, 1, sceneSize);
        bytes.insert(bytes.end(), good.begin() + 32, good.end());
        return bytes;
    };
    juce::MemoryOutputStream globalOut;
    writeGlobalDataChunk(TestGlobalData(), globalOut, "TESTGlbD");

    struct Case
    {
        const char* what;
        Bytes file;
        const char* key;
    };
    // Where a file ends decides the key. The empty and four-byte files give readError, a cut
    // inside the header gives unexpectedEoF, and a cut inside the payload gives readError again.
    const Case cases[] = {
        {"empty file", {}, FileException::readError},
        {"four bytes", Bytes(good.begin(), good.begin() + 4), FileException::readError},
        {"cut inside the header", Bytes(good.begin(), good.begin() + 20), FileException::unexpectedEoF},
        {"cut 10 bytes short", Bytes(good.begin(), good.end() - 10), FileException::readError},
        {"header size not 32", withHeaderSize(31), FileException::dataSizeError},
        {"item size one short", withSize(sceneSize - 1), FileException::dataSizeError},
        {"item size one over", withSize(sceneSize + 1), FileException::dataSizeError},
        {"negative payload", withPayload(-1), FileException::dataSizeError},
        {"other model",
         [&]
         {
             auto b = good;
             b[0] = 'X';
             return b;
         }(),
         FileException::invalidHeader},
        {"scene-set file", writeSet(TestSceneSet(2)), FileException::invalidHeader},
        {"global-data file", bytesOf(globalOut), FileException::invalidHeader},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        TestSceneData scene;
        EXPECT_EQ(keyOf(c.file, [&](auto& in) { readDataChunk(scene, in, "TESTScnD"); }),
                  juce::String(c.key));
        // Every failed read left the scene at its defaults.
        EXPECT_EQ(bytesOf(scene), bytesOf(TestSceneData()));
    }

    TestSceneData scene;
    EXPECT_EQ(keyOf(good, [&](auto& in) { readDataChunk(scene, in, "TESTScnD"); }), "");
    EXPECT_EQ(bytesOf(scene), bytesOf(source));
}

TEST(SettingsFiles, BrokenSceneSetFilesLeaveTheWholeSetAlone)
{
    TestSceneSet source(4);
    for (int i = 0; i < 4; ++i)
        fillPattern(*source.getScene(i), i + 1);
    const auto good = writeSet(source);
    // Each scene takes a 32-byte header plus its bytes, after the set's own 32-byte header.
    const size_t chunk = 32 + sceneSize;

    auto thirdSceneId = good;
    // 32 + 2 * chunk is the first byte of the third scene's id.
    thirdSceneId[32 + 2 * chunk] = 'X';
    auto thirdSceneSize = good;
    // Offset 24 into that header is its item-size field.
    thirdSceneSize[32 + 2 * chunk + 24] = sceneSize - 1;

    struct Case
    {
        const char* what;
        Bytes file;
        const char* key;
    };
    const Case cases[] = {
        {"cut inside the last scene", Bytes(good.begin(), good.end() - 1), FileException::readError},
        {"cut inside the third header", Bytes(good.begin(), good.begin() + 32 + 2 * chunk + 12),
         FileException::unexpectedEoF},
        {"set header only", Bytes(good.begin(), good.begin() + 32), FileException::readError},
        {"third scene of another model", thirdSceneId, FileException::invalidHeader},
        {"third scene of another size", thirdSceneSize, FileException::dataSizeError},
        {"other model's set", writeSet(source, "OTHRScnD", "OTHRScnS"), FileException::invalidHeader},
        {"scene-data file", Bytes(good.begin() + 32, good.begin() + 32 + chunk),
         FileException::invalidHeader},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        TestSceneSet set(4);
        for (int i = 0; i < 4; ++i)
            fillPattern(*set.getScene(i), 50 + i);
        const auto before = bytesOf(set);
        EXPECT_EQ(keyOf(c.file, [&](auto& in) { readSceneSetChunk(set, in, "TESTScnD", "TESTScnS"); }),
                  juce::String(c.key));
        // The set is unchanged even where the first two scenes were valid, so a failed read never
        // leaves it partly updated.
        EXPECT_EQ(bytesOf(set), before);
    }
}

TEST(SettingsFiles, SetCountDecidesWhichScenesAreRead)
{
    TestSceneSet source(4);
    for (int i = 0; i < 4; ++i)
        fillPattern(*source.getScene(i), i + 1);
    auto file = writeSet(source);

    // A count of 2: scenes 0 and 1 change, the rest keep their bytes; the
    // stream ends after the declared payload.
    file[20] = 2;
    TestSceneSet set(4);
    const auto before = bytesOf(set);
    juce::MemoryInputStream in(file.data(), file.size(), false);
    readSceneSetChunk(set, in, "TESTScnD", "TESTScnS");
    EXPECT_EQ(bytesOf(*set.getScene(0)), bytesOf(*source.getScene(0)));
    EXPECT_EQ(bytesOf(*set.getScene(1)), bytesOf(*source.getScene(1)));
    EXPECT_EQ(bytesOf(*set.getScene(2)), before[2]);
    EXPECT_EQ(bytesOf(*set.getScene(3)), before[3]);

    // A negative count reads every scene of the set.
    for (int i = 20; i < 24; ++i)
        file[(size_t) i] = 0xFF;
    TestSceneSet all(4);
    EXPECT_EQ(keyOf(file, [&](auto& stream) { readSceneSetChunk(all, stream, "TESTScnD", "TESTScnS"); }), "");
    EXPECT_EQ(bytesOf(all), bytesOf(source));

    // A file of more scenes than the set fills the set and skips the rest.
    TestSceneSet small(2);
    EXPECT_EQ(keyOf(writeSet(source),
                    [&](auto& stream) { readSceneSetChunk(small, stream, "TESTScnD", "TESTScnS"); }),
              "");
    EXPECT_EQ(bytesOf(*small.getScene(1)), bytesOf(*source.getScene(1)));
}

TEST(SettingsFiles, AnEmptySetIsNotWritten)
{
    juce::MemoryOutputStream out;
    try
    {
        // A set with no scenes throws before a single byte is written.
        writeSceneSetChunk(TestSceneSet(0), out, "TESTScnD", "TESTScnS");
        FAIL() << "no exception";
    }
    catch (const FileException& e)
    {
        EXPECT_EQ(e.getKey(), "Common_InternalError");
    }
    EXPECT_EQ(out.getDataSize(), 0u);
}

TEST(SettingsFiles, HeaderReaderKeepsEveryField)
{
    // Count -5 is stored as its 32-bit two's complement and read back signed; the 0xFFFF reserved
    // field reads back as -1.
    const auto bytes = header("ABCDEFGH", 1234, -5, 77);
    juce::MemoryInputStream in(bytes.data(), bytes.size(), false);
    ChunkHeaderReader reader(in);
    reader.read();
    EXPECT_TRUE(reader.hasId("ABCDEFGH"));
    // The id must match in full, so a seven-character prefix does not count.
    EXPECT_FALSE(reader.hasId("ABCDEFG"));
    EXPECT_EQ(reader.getHeaderSize(), 32);
    EXPECT_EQ(reader.getPayloadSize(), 1234);
    EXPECT_EQ(reader.getItemCount(), -5);
    EXPECT_EQ(reader.getItemSize(), 77);
    EXPECT_EQ(reader.getReserved()[2], -1);
    EXPECT_EQ(in.getPosition(), 32);
}

TEST(SettingsFiles, AccessorRefusesKindsTheModelLacks)
{
    // With an empty global id and false, this accessor refuses scene-data and global-data writes,
    // and only scene sets can be written.
    ChunkFileAccessor oneScene("AMBRScnD", "AMBRScnS", "", false);
    TestSceneData scene;
    TestGlobalData global;
    TestSceneSet set(1);
    juce::MemoryOutputStream out;
    EXPECT_THROW(oneScene.writeSceneData(scene, out), FileException);
    EXPECT_THROW(oneScene.writeGlobalData(global, out), FileException);
    EXPECT_EQ(out.getDataSize(), 0u);

    oneScene.writeSceneSet(set, out);
    const auto file = bytesOf(out);
    EXPECT_EQ(juce::String::fromUTF8((const char*) file.data(), 8), "AMBRScnS");
    EXPECT_EQ(juce::String::fromUTF8((const char*) file.data() + 32, 8), "AMBRScnD");
    // The file starts with the set id, so reading it as scene data or global data fails on the
    // header.
    EXPECT_EQ(keyOf(file, [&](auto& in) { oneScene.readSceneData(scene, in); }),
              "Exception_File_InvalidHeader");
    EXPECT_EQ(keyOf(file, [&](auto& in) { oneScene.readGlobalData(global, in); }),
              "Exception_File_InvalidHeader");
    EXPECT_EQ(keyOf(file, [&](auto& in) { oneScene.readSceneSet(set, in); }), "");
}

class SettingsFileOnDisk : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // createTempFile only yields a fresh unused path, which the next line turns into a folder.
        folder = juce::File::createTempFile("framework-files");
        ASSERT_TRUE(folder.createDirectory());
    }
    void TearDown() override { folder.deleteRecursively(); }

    juce::File folder;
};

TEST_F(SettingsFileOnDisk, AFailedSaveKeepsTheOldFile)
{
    const auto target = folder.getChildFile("mine.test_set");
    ASSERT_TRUE(target.replaceWithText("old contents"));

    const auto key = [&]
    {
        try
        {
            // The writer fails after writing part of the new file.
            SettingsFile::write(target,
                                [](juce::OutputStream& out)
                                {
                                    out.writeString("half of a new file");
                                    throw FileException(FileException::writeError);
                                });
        }
        catch (const FileException& e)
        {
            return e.getKey();
        }
        return juce::String();
    }();
    EXPECT_EQ(key, "Exception_File_WriteError");
    EXPECT_EQ(target.loadFileAsString(), "old contents");
    // The folder still holds one entry, the old file.
    EXPECT_EQ(folder.getNumberOfChildFiles(
                  juce::File::findFilesAndDirectories + juce::File::ignoreHiddenFiles, "*"),
              1);
    EXPECT_EQ(folder.findChildFiles(juce::File::findFiles, false, "*").size(), 1); // no temporary left behind
}

TEST_F(SettingsFileOnDisk, ASaveReplacesTheFileAndReadsBack)
{
    const auto target = folder.getChildFile("mine.test_set");
    ASSERT_TRUE(target.replaceWithText("an older and longer file than the new one will be"));

    TestSceneSet set(3);
    for (int i = 0; i < 3; ++i)
        fillPattern(*set.getScene(i), i + 9);
    ChunkFileAccessor accessor("TESTScnD", "TESTScnS", "TESTGlbD", true);
    ASSERT_TRUE(
        SettingsFile::write(target, [&](juce::OutputStream& out) { accessor.writeSceneSet(set, out); }));
    // 32 + 3 * (32 + 24) = 200 bytes: the older, longer text is gone entirely.
    EXPECT_EQ(target.getSize(), 32 + 3 * (32 + sceneSize));
    EXPECT_EQ(folder.findChildFiles(juce::File::findFiles, false, "*").size(), 1);

    TestSceneSet readBack(3);
    ASSERT_TRUE(
        SettingsFile::read(target, [&](juce::InputStream& in) { accessor.readSceneSet(readBack, in); }));
    EXPECT_EQ(bytesOf(readBack), bytesOf(set));

    // A missing file or a missing folder makes read and write return false instead of throwing.
    EXPECT_FALSE(SettingsFile::read(folder.getChildFile("missing"), [](juce::InputStream&) {}));
    EXPECT_FALSE(SettingsFile::write(folder.getChildFile("no/such/folder/file"), [](juce::OutputStream&) {}));
}
