// The keyboard controllers' documents: default images, data centers, the
// settings files and the scene dumps, byte for byte against what the
// layouts and file formats give.

#include "support/KeyboardModels.h"

#include "framework/DeviceEnvironment.h"
#include "framework/FileAccessor.h"
#include "framework/FileException.h"
#include "framework/SceneSet.h"
#include "midi/ConnectionManager.h"
#include "midi/SysExGenerator.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>

using namespace keyboard_test;

namespace
{
// These are the expected sizes, SHA-256 hex digests, 8-character chunk ids and dump bytes for one
// model, looked up by the model name.
struct ExpectedBytes
{
    int sceneSize;
    const char* imageDigest;
    const char* setId;
    const char* dataId;
    int fileSize;
    const char* fileDigest;
    const char* dumpStart; // the first 14 bytes of the dump, channel 0
    int dumpSize;
    const char* dumpDigest; // with member id 5 where the model uses it
};

// Digests of the images, files and dumps worked out from the layouts and the
// file and dump formats, independently of the code under test.
// clang-format off
const std::map<std::string, ExpectedBytes> expected = {
    {"Ambrel", {256, "d6ce83dd9c3c08206a826dea03c3d3c9ddb9d54cbd5162d44a5058b6d8503e35", "AMBRScnS", "AMBRScnD", 320,
                "964f4b829c5a69d36c9054b3899cea745f36e520b19d01acd7562bb03dccaf77",
                "f04240000102007f7f0202264000", 307,
                "84582967290fff55d2edcb357f23df95a9b5064a22d683e1373f6de7f6e7826d"}},
    {"Dovra",  {256, "62ec621108f944ad545c3b734c952b54a7ac1ef1de188ce193581a84ff95f116", "DOVRScnS", "DOVRScnD", 320,
                "8ac85b9ea39159559d63dbe08cd12e1ee5a987ec110deabeff2636159f34102c",
                "f0424000010a057f7f020226407e", 307,
                "0a379c34622304ff68b5cf9a9c022a4f9e8e6774d601c710a044878d185cb320"}},
    {"Elvint", {64,  "7685efcb7c521132850972acd931b5cb47c3de3c135773f1abeb5651f55c06ce", "ELVIScnS", "ELVIScnD", 128,
                "1321ccc007ceb081fd66ec849cbb8f307fe2774b954235cddabf51b2b172c032",
                "f04240000111017f4b407a007f02", 85,
                "d6ba620c16daa6fc84f9c0a2cd90a7516922b5c4756659a887e7f1d4a6ecac18"}},
    {"Hestra", {256, "2a6083fe8700b6f6ea62e7fab01d53d821bf0d55f209c4db9bd91121ab1a8798", "HESTScnS", "HESTScnD", 320,
                "200d7869b528a01a4f1948e8924dfc7aedef6f9788e622a3f19d5d76598c86ae",
                "f0424000010b057f7f020226407e", 307,
                "7195fd1591f4599aeb14c77e75fcf34ce655b6ec8288cfef610b513f8170a041"}},
    {"Mivoss", {256, "03a800bcd4c29518477ba21ed7c8a90da621de392a53b42af699c2b8f6346275", "MIVOSSnS", "MIVOSSnD", 320,
                "152bbd6caa5ac7f8e412c6a5cb58ba682855f692be996abf64447f400d4f02f5",
                "f04240000138057f7f020226407e", 307,
                "9790fef64e662e09f07c1a3e79b581e6aa84b20f76f4d9c88b3f38d6c7b9dfe5"}},
    {"Nembra", {256, "198f9575b71c17d1a977b6431314e0b7bad0b7585db76dc9a3f7a817ccd9c329", "NEMBRSnS", "NEMBRSnD", 320,
                "733e212554c6db2dfea13839c0f11ffd03398336b7626f76e90e70a4f55f7c08",
                "f04240000139057f7f020226407e", 307,
                "19f79ebda15e78adaa1fdb53e7326388153fd5b5f136964adbf4e2fdc8d8fb86"}},
};
// clang-format on

std::string hex(const void* bytes, size_t size)
{
    // With a group size of 0 there are no separators between hex pairs, so the result compares
    // directly with dumpStart.
    return juce::String::toHexString(bytes, (int) size, 0).toStdString();
}

std::string digestOf(const SceneData& scene)
{
    return sha256Hex(scene.getData(), (size_t) scene.getSize());
}

// Reads a little-endian value by walking from the last byte down to the first. Only two-byte
// values are sign-extended: the bytes FF FF at offset 18 give 0xFFFF, which becomes -1.
int readInt(const juce::MemoryBlock& block, int offset, int bytes)
{
    int value = 0;
    for (int i = bytes - 1; i >= 0; --i)
        value = (value << 8) | (std::uint8_t) block[(size_t) (offset + i)];
    if (bytes == 2 && value >= 0x8000)
        value -= 0x10000;
    return value;
}

// Chunk ids are exactly 8 bytes with no terminator, so the length is fixed.
juce::String readId(const juce::MemoryBlock& block, int offset)
{
    return juce::String::fromUTF8((const char*) block.getData() + offset, 8);
}

// Returns the key of a FileException thrown by the read, or an empty string when the read
// succeeds. Other exceptions propagate to the test.
juce::String readKey(FileAccessor& accessor, SceneSet& set, const juce::MemoryBlock& file)
{
    juce::MemoryInputStream in(file, false);
    try
    {
        accessor.readSceneSet(set, in);
    }
    catch (const FileException& e)
    {
        return e.getKey();
    }
    return {};
}

class KeyboardDocument : public ::testing::TestWithParam<KeyboardModel>
{
};

} // namespace

// The default image must match the digest in each place a scene comes from: a new scene, the data
// center's single scene, createSceneData, createSceneSet, and after initialise on a scene and on
// the set.
TEST_P(KeyboardDocument, DefaultImageEverywhereANewSceneComesFrom)
{
    const auto& model = GetParam();
    const auto& want = expected.at(model.name);
    std::unique_ptr<SceneData> scene(model.makeScene());
    ASSERT_EQ(scene->getSize(), want.sceneSize);
    EXPECT_EQ(digestOf(*scene), want.imageDigest);

    std::unique_ptr<DataCenter> center(model.makeDataCenter());
    EXPECT_EQ(center->getCurrentScene(), 0);
    EXPECT_FALSE(center->isSceneModified());
    EXPECT_FALSE(center->isGlobalModified());
    EXPECT_TRUE(center->getFilePath().isEmpty());
    EXPECT_EQ(center->getGlobalData(), nullptr);
    ASSERT_NE(center->getSceneSet(), nullptr);
    ASSERT_EQ(center->getSceneSet()->getNumScenes(), 1);
    EXPECT_EQ(digestOf(*center->getCurrentSceneData()), want.imageDigest);

    std::unique_ptr<SceneData> created(center->createSceneData());
    EXPECT_EQ(digestOf(*created), want.imageDigest);
    std::unique_ptr<SceneSet> set(center->createSceneSet());
    ASSERT_EQ(set->getNumScenes(), 1);
    EXPECT_EQ(digestOf(*set->getScene(0)), want.imageDigest);

    // Clearing a scene, and the New command's reset of the set, give the default again.
    std::memset(scene->getData(), 0x55, (size_t) scene->getSize());
    // initialise must overwrite the 0x55 fill completely to give the default digest again.
    scene->initialise();
    EXPECT_EQ(digestOf(*scene), want.imageDigest);
    std::memset(center->getCurrentSceneData()->getData(), 0x55, (size_t) want.sceneSize);
    center->getSceneSet()->initialise();
    EXPECT_EQ(digestOf(*center->getCurrentSceneData()), want.imageDigest);
}

// The file is a 32-byte set chunk header, then a 32-byte data chunk header, then the scene bytes
// at offset 64. With a 256-byte scene that makes 64 + 256 = 320 bytes, and with Elvint's 64-byte
// scene 128 bytes.
TEST_P(KeyboardDocument, SettingsFileIsOneSetChunkHoldingOneScene)
{
    const auto& model = GetParam();
    const auto& want = expected.at(model.name);
    std::unique_ptr<DataCenter> center(model.makeDataCenter());
    std::unique_ptr<FileAccessor> files(model.module->createFileAccessor());

    juce::MemoryOutputStream out;
    files->writeSceneSet(*center->getSceneSet(), out);
    const auto file = out.getMemoryBlock();
    ASSERT_EQ((int) file.getSize(), want.fileSize);
    EXPECT_EQ(sha256Hex(file.getData(), file.getSize()), want.fileDigest);

    const int size = want.sceneSize;
    // Set chunk: id, header size 32, total size 32 + scene size, then 0, 0 and -1 at offsets 14,
    // 16 and 18, one scene at 20, the item size at 24 and -1 at 28.
    EXPECT_EQ(readId(file, 0), want.setId);
    EXPECT_EQ(readInt(file, 8, 2), 32);
    EXPECT_EQ(readInt(file, 10, 4), 32 + size);
    EXPECT_EQ(readInt(file, 14, 2), 0);
    EXPECT_EQ(readInt(file, 16, 2), 0);
    EXPECT_EQ(readInt(file, 18, 2), -1);
    EXPECT_EQ(readInt(file, 20, 4), 1);
    EXPECT_EQ(readInt(file, 24, 4), size);
    EXPECT_EQ(readInt(file, 28, 4), -1);
    // Data chunk: id, header size 32, payload size, a count of 1 at 52 and the item size at 56.
    EXPECT_EQ(readId(file, 32), want.dataId);
    EXPECT_EQ(readInt(file, 40, 2), 32);
    EXPECT_EQ(readInt(file, 42, 4), size);
    EXPECT_EQ(readInt(file, 52, 4), 1);
    EXPECT_EQ(readInt(file, 56, 4), size);
    EXPECT_EQ(std::memcmp((const char*) file.getData() + 64, center->getCurrentSceneData()->getData(),
                          (size_t) size),
              0);

    // A scene edited and saved comes back byte for byte into another document.
    auto* scene = center->getCurrentSceneData();
    // The pattern i * 37 + 11 makes the saved scene differ from the default, so reading it into a
    // fresh data center proves the bytes were carried over.
    for (int i = 0; i < size; ++i)
        scene->getData()[i] = (std::uint8_t)(i * 37 + 11);
    juce::MemoryOutputStream edited;
    files->writeSceneSet(*center->getSceneSet(), edited);
    std::unique_ptr<DataCenter> other(model.makeDataCenter());
    EXPECT_EQ(readKey(*files, *other->getSceneSet(), edited.getMemoryBlock()), "");
    EXPECT_EQ(std::memcmp(other->getCurrentSceneData()->getData(), scene->getData(), (size_t) size), 0);
}

// The scene is first filled with 0x33, so a partial read of any broken file would change its
// digest.
TEST_P(KeyboardDocument, BrokenSettingsFilesLeaveTheSceneAlone)
{
    const auto& model = GetParam();
    const auto& want = expected.at(model.name);
    std::unique_ptr<DataCenter> center(model.makeDataCenter());
    std::unique_ptr<FileAccessor> files(model.module->createFileAccessor());
    juce::MemoryOutputStream out;
    files->writeSceneSet(*center->getSceneSet(), out);
    const auto good = out.getMemoryBlock();

    auto* scene = center->getCurrentSceneData();
    std::memset(scene->getData(), 0x33, (size_t) want.sceneSize);
    const std::string before = digestOf(*scene);

    // Returns a copy of the good file with one byte replaced.
    auto altered = [&](int offset, std::uint8_t value)
    {
        auto copy = good;
        copy[(size_t) offset] = (char) value;
        return copy;
    };
    struct Case
    {
        const char* what;
        juce::MemoryBlock file;
        const char* key;
    };
    auto truncated = good;
    truncated.setSize(good.getSize() - 10);
    // An 'X' in either id gives invalidHeader. A header size of 31 or an item size one short gives
    // dataSizeError. A file cut 10 bytes short, or only 4 bytes long, gives readError.
    const Case cases[] = {
        {"set id of another model", altered(0, 'X'), FileException::invalidHeader},
        {"scene id of another model", altered(33, 'X'), FileException::invalidHeader},
        {"header size", altered(8, 31), FileException::dataSizeError},
        {"scene item size", altered(56, (std::uint8_t)(want.sceneSize - 1)), FileException::dataSizeError},
        {"cut short", truncated, FileException::readError},
        {"four bytes", juce::MemoryBlock(good.getData(), 4), FileException::readError},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(readKey(*files, *center->getSceneSet(), c.file), c.key);
        EXPECT_EQ(digestOf(*scene), before);
    }

    // A set that declares no scenes reads nothing and reports nothing.
    EXPECT_EQ(readKey(*files, *center->getSceneSet(), altered(20, 0)), "");
    // With a count of 0 at offset 20, the 0x33 fill must survive the read.
    EXPECT_EQ(digestOf(*scene), before);

    // Bytes after the declared payload are ignored.
    auto longer = good;
    // The read succeeds and the scene takes the file's bytes. The good file was written from a
    // fresh center before the 0x33 fill, so the result is the default image.
    longer.append("trailing", 8);
    EXPECT_EQ(readKey(*files, *center->getSceneSet(), longer), "");
    EXPECT_EQ(digestOf(*scene), want.imageDigest);

    // The one-scene models offer no scene-data or global-data file.
    juce::MemoryOutputStream unused;
    // The call must throw before any byte reaches the stream.
    EXPECT_THROW(files->writeSceneData(*scene, unused), FileException);
    EXPECT_EQ(unused.getDataSize(), 0u);
}

// The dump is taken from an environment with member id 5. It must match the expected size, the
// expected first 14 bytes and the expected digest, and it must end with the SysEx end byte 0xF7.
TEST_P(KeyboardDocument, SceneDumpForTheSysExFile)
{
    const auto& model = GetParam();
    const auto& want = expected.at(model.name);
    HostWithEnvironment host(model, 5);
    auto* generator = host.environment().getSysExGenerator();
    ASSERT_NE(generator, nullptr);
    auto* scene = host.environment().getDataCenter()->getCurrentSceneData();

    const auto dump = generator->createSceneDataDump(scene, 0);
    ASSERT_EQ((int) dump.getSize(), want.dumpSize);
    EXPECT_EQ(hex(dump.getData(), 14), want.dumpStart);
    EXPECT_EQ((std::uint8_t) dump[dump.getSize() - 1], 0xF7);
    EXPECT_EQ(sha256Hex(dump.getData(), dump.getSize()), want.dumpDigest);

    // The channel goes into the third byte; there is no global dump.
    EXPECT_EQ((std::uint8_t) generator->createSceneDataDump(scene, 9)[2], 0x49);
    // These models give an empty global dump even when handed a scene.
    EXPECT_EQ(generator->createGlobalDataDump(scene, 0).getSize(), 0u);
}

// The environment has one scene, no global data and no global accessor, and a loaded string table
// shared with the scene accessor. The global commands come back null. A write-set command needs a
// non-null, non-empty set, and a receive-set command needs an environment with its parts.
TEST_P(KeyboardDocument, EnvironmentHoldsTheModelsParts)
{
    const auto& model = GetParam();
    HostWithEnvironment host(model, 5);
    auto& environment = host.environment();
    EXPECT_EQ(environment.getModelIndex(), model.modelIndex);
    ASSERT_NE(environment.getDataCenter(), nullptr);
    EXPECT_EQ(environment.getDataCenter()->getSceneSet()->getNumScenes(), 1);
    EXPECT_EQ(environment.getDataCenter()->getGlobalData(), nullptr);
    EXPECT_EQ(environment.getGlobalParameterDataAccessor(), nullptr);
    ASSERT_NE(environment.getSceneDataAccessor(), nullptr);
    EXPECT_EQ(environment.getSceneDataAccessor()->getModelIndex(), model.modelIndex);
    EXPECT_EQ(environment.getSceneDataAccessor()->getStringTable(), environment.getStringTable());
    ASSERT_NE(environment.getStringTable(), nullptr);
    EXPECT_TRUE(environment.getStringTable()->isLoaded());
    EXPECT_NE(environment.getFileAccessor(), nullptr);

    auto* connections = environment.getConnectionManager();
    ASSERT_NE(connections, nullptr);
    EXPECT_EQ(connections->createReceiveGlobalDataCommand(nullptr, &environment), nullptr);
    EXPECT_EQ(connections->createWriteGlobalDataCommand(nullptr, nullptr), nullptr);
    EXPECT_EQ(connections->createWriteSceneSetCommand(nullptr, nullptr), nullptr);
    SceneSet empty;
    EXPECT_EQ(connections->createWriteSceneSetCommand(nullptr, &empty), nullptr);
    // An environment built with every part null, so the receive-set command has nothing to work
    // with.
    DeviceEnvironment bare(environment.getDeviceId(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                           nullptr, nullptr);
    EXPECT_EQ(connections->createReceiveSceneSetCommand(nullptr, &bare), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Models, KeyboardDocument, ::testing::ValuesIn(allKeyboardModels()), ModelName());

// A generator made straight from the module has no environment. Models with a fixed sub-id source
// still produce a dump with the same start as through an environment, while the others produce an
// empty dump.
TEST(KeyboardDocument, MemberIdDumpsNeedAnEnvironment)
{
    for (const auto& model : allKeyboardModels())
    {
        SCOPED_TRACE(model.name);
        std::unique_ptr<SysExGenerator> generator(model.module->createSysExGenerator());
        std::unique_ptr<SceneData> scene(model.makeScene());
        const auto dump = generator->createSceneDataDump(scene.get(), 0);
        const bool fixedSubId = model.spec->subIdSource == ControllerSubIdSource::fixed;
        EXPECT_EQ(dump.getSize() != 0, fixedSubId);
        if (fixedSubId)
        {
            EXPECT_EQ(hex(dump.getData(), 14), expected.at(model.name).dumpStart);
        }
    }
}
