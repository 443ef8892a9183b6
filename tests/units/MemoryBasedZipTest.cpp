/*
 * Tests the in-memory ZIP writer and reader together and apart. Archives are built from named
 * items at chosen deflate levels, read back through MemoryBasedZipUncompressor, and compared entry
 * by entry. Byte-level helpers read and patch little-endian header fields, so tests can check the
 * layout or damage single fields. Other tests pin the writer's exact output by digest and hand
 * archives to unzip and Python in both directions. The rest check that truncated, damaged or
 * oversized input fails without yielding data.
 */
#include "units/MemoryBasedZipBuilder.h"
#include "units/MemoryBasedZipUncompressor.h"
#include "units/UnitTestFiles.h"

#include <gtest/gtest.h>
#include <juce_cryptography/juce_cryptography.h>

namespace tessary_editor::test
{
namespace
{

// Bytes as a vector, so that empty blocks compare without passing null to memcmp.
std::vector<uint8_t> asVector(const juce::MemoryBlock& block)
{
    // An empty block takes the first branch, so no range is built from its data pointer.
    const auto* p = static_cast<const uint8_t*>(block.getData());
    return block.isEmpty() ? std::vector<uint8_t>() : std::vector<uint8_t>(p, p + block.getSize());
}

juce::MemoryBlock bytesOf(const std::string& text)
{
    return juce::MemoryBlock(text.data(), text.size());
}

// Deterministic data that compresses somewhat, of any length.
juce::MemoryBlock patterned(size_t size, uint32_t seed)
{
    juce::MemoryBlock block(size);
    auto* p = static_cast<uint8_t*>(block.getData());
    // Spreads neighbouring seeds apart before the generator starts; the +1 makes seed 0 start at
    // state 1 rather than 0.
    uint32_t state = seed * 2654435761u + 1;
    for (size_t i = 0; i < size; ++i)
    {
        state = state * 1103515245u + 12345u;
        // Of each seven bytes, positions 0 to 3 follow a 13-letter cycle and compress well, while
        // positions 4 to 6 take the top byte of the linear congruential state; for example i = 0
        // gives 'a', i = 4 a pseudo-random byte, and i = 7 gives 'h'.
        p[i] = (i % 7 < 4) ? uint8_t('a' + i % 13) : uint8_t(state >> 24);
    }
    return block;
}

struct Item
{
    juce::String name;
    juce::MemoryBlock data;
    int level;
};

// Adds the items in order and writes them to memory; a failed write is recorded as a test failure,
// and the bytes written so far are still returned.
juce::MemoryBlock buildArchive(const std::vector<Item>& items)
{
    MemoryBasedZipBuilder builder;
    for (const auto& item : items)
        builder.addEntry(item.name, item.data, item.level);
    juce::MemoryOutputStream out;
    EXPECT_TRUE(builder.writeToStream(out));
    return out.getMemoryBlock();
}

// Little-endian, as every ZIP header field is: bytes 0x50 0x4B at `at` read as 0x4B50. Callers
// keep at + 2 within the block.
uint16_t get16(const juce::MemoryBlock& b, size_t at)
{
    const auto* p = static_cast<const uint8_t*>(b.getData()) + at;
    return uint16_t(p[0] | (p[1] << 8));
}

uint32_t get32(const juce::MemoryBlock& b, size_t at)
{
    return uint32_t(get16(b, at)) | (uint32_t(get16(b, at + 2)) << 16);
}

// Writes the value least significant byte first, matching get32.
void put32(juce::MemoryBlock& b, size_t at, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        b[at + size_t(i)] = char(value >> (8 * i));
}

// Offset of the central directory, from the end record of an archive without comment.
size_t directoryOffset(const juce::MemoryBlock& archive)
{
    // Without a comment, the end record is the archive's last 22 bytes, and its directory offset
    // field sits 16 bytes into it.
    return get32(archive, archive.getSize() - 22 + 16);
}

struct Read
{
    juce::Result result = juce::Result::ok();
    std::vector<juce::String> names;
    std::map<juce::String, juce::MemoryBlock> data;
};

// Lists every entry's name, checks each entry alone, then unpacks all of them under the given
// limits and collects the data of the entries the reader kept. Names and data are returned apart
// because duplicates and directories are listed but not kept.
Read readArchive(const juce::MemoryBlock& archive,
                 juce::int64 maxEntry = MemoryBasedZipUncompressor::defaultMaxEntrySize,
                 juce::int64 maxTotal = MemoryBasedZipUncompressor::defaultMaxTotalSize)
{
    juce::MemoryInputStream in(archive, false);
    MemoryBasedZipUncompressor reader(in);
    Read r;
    for (int i = 0; i < reader.getNumEntries(); ++i)
        r.names.push_back(reader.getEntryName(i));
    // Checking every entry without keeping it agrees with reading them all.
    bool allChecked = true;
    for (int i = 0; i < reader.getNumEntries(); ++i)
        allChecked = reader.checkEntry(i, maxEntry).wasOk() && allChecked;
    r.result = reader.uncompressAll(maxEntry, maxTotal);
    // A lower total limit can refuse the whole archive while each entry alone passes, so the two
    // results are compared only at the default total or above.
    if (maxTotal >= MemoryBasedZipUncompressor::defaultMaxTotalSize)
    {
        EXPECT_EQ(allChecked, r.result.wasOk()) << r.result.getErrorMessage();
    }
    // getEntryData gives null for names without kept data, which leaves them out of the map; a
    // repeated name is looked up again, and emplace keeps the first insertion.
    for (const auto& name : r.names)
        if (const auto* bytes = reader.getEntryData(name))
            r.data.emplace(name, *bytes);
    return r;
}

// Debian's interpreter when there is one: wrappers in front of another start slowly.
juce::String python()
{
    return juce::File("/usr/bin/python3").existsAsFile() ? "/usr/bin/python3" : "python3";
}

juce::File tempFolder()
{
    // A random suffix keeps the folders of tests running side by side apart; each caller deletes
    // its folder at the end.
    auto folder =
        juce::File::getSpecialLocation(juce::File::tempDirectory)
            .getChildFile("tessary-zip-" + juce::String(juce::Random::getSystemRandom().nextInt64()));
    folder.createDirectory();
    return folder;
}

} // namespace

TEST(MemoryBasedZip, RoundTripKeepsNamesOrderAndBytes)
{
    // Covers an empty entry, a stored entry (level 0), levels outside the usual range (10 and -1),
    // and two entries larger than 64 KB.
    const std::vector<Item> items = {
        {"program", patterned(67064, 1), 5}, {"osc0", {}, 5},
        {"osc1", patterned(3000, 2), 0},     {"modfx0", patterned(100, 3), 10},
        {"global", bytesOf("GLOB"), -1},     {"big", patterned(70000, 4), 9},
    };
    const auto archive = buildArchive(items);
    const auto r = readArchive(archive);
    ASSERT_TRUE(r.result.wasOk()) << r.result.getErrorMessage();
    ASSERT_EQ(r.names.size(), items.size());
    for (size_t i = 0; i < items.size(); ++i)
    {
        EXPECT_EQ(r.names[i], items[i].name);
        ASSERT_EQ(r.data.count(items[i].name), 1u);
        EXPECT_EQ(asVector(r.data.at(items[i].name)), asVector(items[i].data)) << items[i].name;
    }
}

TEST(MemoryBasedZip, WrittenBytesStayAsTheyWere)
{
    // Every level the builder knows, with sizes on both sides of the pieces it
    // deflates and of the output it collects, in one archive and one at a time.
    std::vector<Item> items;
    uint32_t seed = 1;
    // Six levels times six sizes give 36 entries, each with its own seed, named by level and size
    // as in e5-2048.
    for (const int level : {0, 1, 5, 9, 10, -3})
        for (const size_t size : {size_t(0), size_t(1), size_t(2047), size_t(2048), size_t(2049), size_t(70000)})
            items.push_back({"e" + juce::String(level) + "-" + juce::String(int(size)), patterned(size, seed++), level});
    // Each item becomes an archive of its own, and these archives are laid end to end, so the
    // single-entry output is pinned as well.
    juce::MemoryBlock apart;
    for (const auto& item : items)
    {
        const auto one = buildArchive({item});
        apart.append(one.getData(), one.getSize());
    }
    // Digests of what the builder wrote before it kept one deflate stream for all entries.
    EXPECT_EQ(juce::SHA256(buildArchive(items)).toHexString(),
              "96c422c537b07a0295659e0bd3110d2212d33da99c782c3f20bcc455ae0ad895");
    // Any change in compression, header layout or entry order changes these digests.
    EXPECT_EQ(juce::SHA256(apart).toHexString(), "8bc90ea4d566569e971ad6164d3784ebba26dafcaac921729d70895cefea7fcf");
}

TEST(MemoryBasedZip, WriterLayout)
{
    MemoryBasedZipBuilder builder;
    // Level 0 with a fourth argument: the entry is stored and written under a name other than its
    // key.
    builder.addEntry("name", patterned(5000, 9), 0, "stored-name");
    builder.addEntry("empty", {}, 5);
    // Level 12 still gives output smaller than the input, as checked below.
    builder.addEntry("packed", patterned(5000, 9), 12);

    // Written after other bytes, offsets still count from where the archive starts.
    juce::MemoryOutputStream out;
    out.write("prefix", 6);
    ASSERT_TRUE(builder.writeToStream(out));
    auto whole = out.getMemoryBlock();
    // Copies everything after the 6-byte prefix, so byte 0 below is the first local header.
    juce::MemoryBlock archive(static_cast<const char*>(whole.getData()) + 6, whole.getSize() - 6);

    // First local header: stored, fixed date, sizes equal.
    EXPECT_EQ(get32(archive, 0), 0x04034B50u);
    // Local header fields by offset: 4 version needed, 6 flags, 8 method, 10 time, 12 date, 18
    // compressed size, 22 uncompressed size, 26 name length, 30 name; equal sizes of 5000 agree
    // with a stored entry.
    EXPECT_EQ(get16(archive, 4), 10);
    EXPECT_EQ(get16(archive, 6), 0);
    EXPECT_EQ(get16(archive, 8), 0);
    EXPECT_EQ(get16(archive, 10), 0x0000);
    EXPECT_EQ(get16(archive, 12), 0x4221);
    EXPECT_EQ(get32(archive, 18), 5000u);
    EXPECT_EQ(get32(archive, 22), 5000u);
    EXPECT_EQ(get16(archive, 26), 11);
    EXPECT_EQ(juce::String::fromUTF8(static_cast<const char*>(archive.getData()) + 30, 11), "stored-name");

    // The builder keeps a record for each entry, which the test reads after writing: checksum,
    // sizes, stored name and header offset.
    const auto* empty = builder.getEntry(1);
    EXPECT_EQ(empty->checksum, 0u);
    EXPECT_EQ(empty->compressedSize, 2u); // an empty raw deflate stream
    EXPECT_EQ(builder.getEntry(2)->compressedSize < 5000u, true);
    EXPECT_EQ(builder.getEntry(0)->storedName, "stored-name");

    // End record and central directory.
    const size_t end = archive.getSize() - 22;
    // End record fields: 8 entries on this disk, 10 entries in all, 12 directory size, 16
    // directory offset; the size equals end - directory because the directory runs right up to the
    // end record.
    EXPECT_EQ(get32(archive, end), 0x06054B50u);
    EXPECT_EQ(get16(archive, end + 8), 3);
    EXPECT_EQ(get16(archive, end + 10), 3);
    const size_t directory = get32(archive, end + 16);
    EXPECT_EQ(get32(archive, end + 12), end - directory);
    EXPECT_EQ(get32(archive, directory), 0x02014B50u);
    // Central directory fields: 4 version made by, 14 date, and 42 local header offset, which is 0
    // for the first entry because the archive starts with its header.
    EXPECT_EQ(get16(archive, directory + 4), 20);
    EXPECT_EQ(get16(archive, directory + 14), 0x4221);
    EXPECT_EQ(get32(archive, directory + 42), 0u);
    // A directory entry is 46 fixed bytes plus its name (11 bytes for stored-name, with no extra
    // field or comment), so the second entry starts 57 bytes in.
    const size_t second = directory + 46 + 11;
    // Method 8 is deflate: the empty entry at level 5 is deflated, not stored.
    EXPECT_EQ(get16(archive, second + 10), 8);
    // The offset recorded by the builder matches the directory and points at a local header
    // signature.
    EXPECT_EQ(get32(archive, second + 42), builder.getEntry(1)->localHeaderOffset);
    EXPECT_EQ(get32(archive, builder.getEntry(1)->localHeaderOffset), 0x04034B50u);

    MemoryBasedZipBuilder none;
    juce::MemoryOutputStream emptyOut;
    ASSERT_TRUE(none.writeToStream(emptyOut));
    // With no entries, only the 22-byte end record is written, with zero directory size and
    // offset, and the reader lists nothing.
    ASSERT_EQ(emptyOut.getDataSize(), 22u);
    EXPECT_EQ(get32(emptyOut.getMemoryBlock(), 0), 0x06054B50u);
    EXPECT_EQ(get32(emptyOut.getMemoryBlock(), 12), 0u);
    EXPECT_EQ(get32(emptyOut.getMemoryBlock(), 16), 0u);
    EXPECT_EQ(readArchive(emptyOut.getMemoryBlock()).names.size(), 0u);
}

TEST(MemoryBasedZip, DuplicateNamesKeepTheFirstAndDirectoriesAreSkipped)
{
    // The entries are a repeated name at a different level and a name ending in a slash.
    const auto r = readArchive(
        buildArchive({{"same", bytesOf("first"), 5}, {"folder/", {}, 0}, {"same", bytesOf("second"), 0}}));
    ASSERT_TRUE(r.result.wasOk());
    EXPECT_EQ(r.names, (std::vector<juce::String>{"same", "folder/", "same"}));
    // Both duplicates are listed but the data comes from the first one; the directory is listed
    // yet has no data.
    EXPECT_EQ(asVector(r.data.at("same")), asVector(bytesOf("first")));
    EXPECT_EQ(r.data.count("folder/"), 0u);
}

TEST(MemoryBasedZip, NamesAreKeysNotPaths)
{
    // A name that climbs out of a folder, an absolute path and non-ASCII text are read back only
    // as map keys; the checks below confirm that reading wrote no file under any of them.
    const juce::String traversal("../../escape/evil.txt");
    const juce::String absolute("/tmp/absolute");
    const juce::String accented(juce::CharPointer_UTF8("gr\xc3\xbc\xc3\x9f"
                                                       "e/\xe6\x97\xa5\xe6\x9c\xac"));
    const auto folder = tempFolder();

    const auto r = readArchive(buildArchive(
        {{traversal, bytesOf("a"), 5}, {absolute, bytesOf("b"), 0}, {accented, bytesOf("c"), 5}}));
    ASSERT_TRUE(r.result.wasOk());
    EXPECT_EQ(asVector(r.data.at(traversal)), asVector(bytesOf("a")));
    EXPECT_EQ(asVector(r.data.at(absolute)), asVector(bytesOf("b")));
    EXPECT_EQ(asVector(r.data.at(accented)), asVector(bytesOf("c")));
    EXPECT_FALSE(juce::File("/tmp/absolute").exists());
    // Checked by name: other suites create and remove temporary folders beside this one meanwhile.
    EXPECT_FALSE(folder.getChildFile(traversal).exists());
    EXPECT_FALSE(juce::File::getCurrentWorkingDirectory().getChildFile(traversal).exists());
    EXPECT_FALSE(folder.getChildFile(accented).exists());
    folder.deleteRecursively();
}

TEST(MemoryBasedZip, FlagsAreZeroAndNamesGoBackByteForByte)
{
    // Names as other programs store them: UTF-8, overlong UTF-8 (C1 A4), a
    // code page's byte, a sequence cut short. Each is written under a
    // placeholder of its length and then put in place in both headers.
    const std::vector<std::string> rawNames = {"\xe6\x97\xa5\xe6\x9c\xac.prog", "\xc1\xa4", "\x82x.prog",
                                               "ab\xe3\x81"};
    // Entries alternate between level 0 and level 5, so both stored and deflated headers are
    // patched.
    std::vector<Item> items;
    for (size_t i = 0; i < rawNames.size(); ++i)
        items.push_back({juce::String::repeatedString("n", (int) rawNames[i].size()),
                         bytesOf("entry " + std::to_string(i)), int(i % 2) * 5});
    auto archive = buildArchive(items);
    size_t local = 0;
    size_t central = directoryOffset(archive);
    for (const auto& name : rawNames)
    {
        // Name bytes sit 30 bytes into a local header and 46 bytes into a directory entry; each
        // placeholder has the same length, so no length field changes.
        archive.copyFrom(name.data(), local + 30, name.size());
        archive.copyFrom(name.data(), central + 46, name.size());
        // Next local header: 30 fixed bytes, then the name, then the compressed data, whose size
        // is at offset 18; this walk assumes no extra field and no data descriptor.
        local += 30 + name.size() + get32(archive, local + 18);
        central += 46 + name.size();
    }
    juce::MemoryInputStream in(archive, false);
    MemoryBasedZipUncompressor reader(in);
    ASSERT_TRUE(reader.uncompressAll().wasOk());
    ASSERT_EQ(reader.getNumEntries(), (int) rawNames.size());
    // The reader's names go straight back into a new builder; the checks below require the
    // original bytes in both headers and no flag bits set, so nothing marks the names as UTF-8.
    MemoryBasedZipBuilder builder;
    for (int i = 0; i < reader.getNumEntries(); ++i)
    {
        ASSERT_NE(reader.getEntryData(reader.getEntryName(i)), nullptr);
        builder.addEntry(reader.getEntryName(i), *reader.getEntryData(reader.getEntryName(i)), 5);
    }
    juce::MemoryOutputStream out;
    ASSERT_TRUE(builder.writeToStream(out));
    const auto again = out.getMemoryBlock();

    local = 0;
    central = directoryOffset(again);
    for (const auto& name : rawNames)
    {
        EXPECT_EQ(get16(again, local + 6), 0) << "local flags";
        EXPECT_EQ(get16(again, central + 8), 0) << "directory flags";
        ASSERT_EQ(get16(again, local + 26), name.size());
        ASSERT_EQ(get16(again, central + 28), name.size());
        EXPECT_EQ(std::string(static_cast<const char*>(again.getData()) + local + 30, name.size()), name);
        EXPECT_EQ(std::string(static_cast<const char*>(again.getData()) + central + 46, name.size()), name);
        local += 30 + name.size() + get32(again, local + 18);
        central += 46 + name.size();
    }
}

TEST(MemoryBasedZip, OtherToolsReadWhatTheBuilderWrites)
{
    // One deflated entry, one empty, one stored, and one with a non-ASCII UTF-8 name.
    const std::vector<Item> items = {
        {"program", patterned(20000, 5), 5},
        {"osc0", {}, 5},
        {"stored", patterned(777, 6), 0},
        {juce::String(juce::CharPointer_UTF8("n\xc3\xa4me")), bytesOf("utf-8 name"), 5},
    };
    const auto folder = tempFolder();
    const auto archiveFile = folder.getChildFile("built.zip");
    // Builds the archive twice, once for its data and once for its size; the two match only
    // because building is deterministic, which the digest test pins.
    ASSERT_TRUE(archiveFile.replaceWithData(buildArchive(items).getData(), buildArchive(items).getSize()));

    juce::String output;
    // unzip -t checks every entry's CRC, and its exit code must be 0.
    EXPECT_EQ(runProgram({"unzip", "-t", archiveFile.getFullPathName()}, &output), 0) << output;

    // Python lists every entry's name bytes (unflagged names read as code page
    // 437, which gives the bytes back) with its SHA-256, in archive order.
    const char* script =
        "import hashlib, sys, zipfile\n"
        "z = zipfile.ZipFile(sys.argv[1])\n"
        "assert z.testzip() is None\n"
        "for i in z.infolist():\n"
        "    assert i.flag_bits == 0\n"
        "    print(i.filename.encode('cp437').hex(), hashlib.sha256(z.read(i)).hexdigest())\n";
    ASSERT_EQ(runProgram({python(), "-c", script, archiveFile.getFullPathName()}, &output), 0) << output;

    juce::StringArray expected;
    for (const auto& item : items)
    {
        juce::SHA256 digest(item.data);
        // Each expected line is the hex of the name's UTF-8 bytes, a space and the SHA-256 of the
        // data, matching the script's print.
        expected.add(juce::String::toHexString(item.name.toRawUTF8(), int(item.name.getNumBytesAsUTF8()), 0) +
                     " " + digest.toHexString());
    }
    // Trimming drops the final newline, so no empty line is compared; the order must match the
    // items.
    EXPECT_EQ(juce::StringArray::fromLines(output.trim()), expected);
    folder.deleteRecursively();
}

TEST(MemoryBasedZip, ReadsArchivesOfOtherTools)
{
    const auto folder = tempFolder();
    const std::vector<Item> items = {
        {"a.txt", bytesOf("hello hello hello hello hello\n"), 0},
        {"b.bin", patterned(40000, 7), 0},
        {"empty", {}, 0},
    };
    for (const auto& item : items)
    {
        const auto file = folder.getChildFile(item.name);
        // An empty item is made with create(), since it has no data to write.
        ASSERT_TRUE(item.data.isEmpty() ? file.create().wasOk()
                                        : file.replaceWithData(item.data.getData(), item.data.getSize()));
    }

    // Python: stored, deflated, and deflated to an unseekable stream, which
    // writes data descriptors after each entry.
    const char* script =
        "import io, sys, zipfile\n"
        "folder, names = sys.argv[1], sys.argv[2:]\n"
        "def data(n): return open(folder + '/' + n, 'rb').read()\n"
        "for label, method in (('py_stored', zipfile.ZIP_STORED), ('py_deflated', zipfile.ZIP_DEFLATED)):\n"
        "    with zipfile.ZipFile(folder + '/' + label + '.zip', 'w', method) as z:\n"
        "        for n in names: z.writestr(n, data(n))\n"
        "class Pipe(io.RawIOBase):\n"
        "    def __init__(self): self.buf = bytearray()\n"
        "    def writable(self): return True\n"
        "    def write(self, b): self.buf += b; return len(b)\n"
        "pipe = Pipe()\n"
        "with zipfile.ZipFile(pipe, 'w', zipfile.ZIP_DEFLATED) as z:\n"
        "    for n in names:\n"
        "        with z.open(n, 'w') as f: f.write(data(n))\n"
        "open(folder + '/py_descriptors.zip', 'wb').write(bytes(pipe.buf))\n"
        "z = zipfile.ZipFile(folder + '/py_descriptors.zip')\n"
        "assert all(i.flag_bits & 8 for i in z.infolist())\n";
    juce::String output;
    ASSERT_EQ(
        runProgram({python(), "-c", script, folder.getFullPathName(), "a.txt", "b.bin", "empty"}, &output), 0)
        << output;

    // zip: stored, deflated, and both written to a pipe, with data descriptors.
    const auto path = folder.getFullPathName();
    // -X leaves out extra file attributes; writing to '-' and piping through cat gives zip an
    // output it cannot seek, so it writes data descriptors.
    const juce::StringArray zipCommands = {
        "cd '" + path + "' && zip -q -X -0 zip_stored.zip a.txt b.bin empty",
        "cd '" + path + "' && zip -q -X -9 zip_deflated.zip a.txt b.bin empty",
        "cd '" + path + "' && zip -q -X -0 - a.txt b.bin empty | cat > zip_stream_stored.zip",
        "cd '" + path + "' && zip -q -X -6 - a.txt b.bin empty | cat > zip_stream_deflated.zip",
    };
    for (const auto& command : zipCommands)
        ASSERT_EQ(runProgram({"sh", "-c", command}, &output), 0) << command << output;

    for (const char* archiveName :
         {"py_stored.zip", "py_deflated.zip", "py_descriptors.zip", "zip_stored.zip", "zip_deflated.zip",
          "zip_stream_stored.zip", "zip_stream_deflated.zip"})
    {
        SCOPED_TRACE(archiveName);
        juce::MemoryBlock archive;
        ASSERT_TRUE(folder.getChildFile(archiveName).loadFileAsData(archive));
        // All seven archives must read back with their names in the order the files were given,
        // and with the original bytes.
        const auto r = readArchive(archive);
        ASSERT_TRUE(r.result.wasOk()) << r.result.getErrorMessage();
        ASSERT_EQ(r.names.size(), items.size());
        for (size_t i = 0; i < items.size(); ++i)
        {
            EXPECT_EQ(r.names[i], items[i].name);
            EXPECT_EQ(asVector(r.data.at(items[i].name)), asVector(items[i].data)) << items[i].name;
        }
    }
    folder.deleteRecursively();
}

TEST(MemoryBasedZip, DamagedEntriesAreRefused)
{
    const std::vector<Item> items = {{"first", patterned(4000, 1), 5}, {"second", patterned(3000, 2), 0}};
    const auto good = buildArchive(items);
    const size_t directory = directoryOffset(good);
    // The directory entry of "first" is 46 bytes plus its 5-byte name, so the second entry starts
    // at directory + 51.
    const size_t secondDirectoryEntry = directory + 46 + 5;
    // The second entry's local header offset, at +42 in its directory entry.
    const uint32_t secondLocal = get32(good, secondDirectoryEntry + 42);

    struct Case
    {
        const char* what;
        std::function<void(juce::MemoryBlock&)> damage;
    };
    // Each case damages a fresh copy in one place, at directory offsets +16 CRC, +20 compressed
    // size, +24 uncompressed size, +10 method and +42 local offset; 30 plus the name length skips
    // a local header. The 1032 case asks for one byte more than the deflate bound of 1032 output
    // bytes per compressed byte allows.
    const Case cases[] = {
        {"CRC in the directory", [&](auto& b) { b[directory + 16] = char(b[directory + 16] ^ 1); }},
        {"deflated data", [&](auto& b) { b[30 + 5 + 40] = char(b[30 + 5 + 40] ^ 0x55); }},
        {"stored data",
         [&](auto& b) { b[secondLocal + 30 + 6 + 100] = char(b[secondLocal + 30 + 6 + 100] ^ 1); }},
        {"uncompressed size too small (a bomb in disguise)", [&](auto& b) { put32(b, directory + 24, 100); }},
        {"uncompressed size too large", [&](auto& b) { put32(b, directory + 24, 4001); }},
        {"compressed size cut short", [&](auto& b) { put32(b, directory + 20, 10); }},
        {"more than its compressed bytes can make",
         [&](auto& b) { put32(b, directory + 24, get32(b, directory + 20) * 1032 + 1); }},
        {"stored size past the end",
         [&](auto& b)
         {
             // Both sizes are set equal, so the stored entry stays consistent with itself and only
             // its reach past the archive's end is wrong.
             put32(b, secondDirectoryEntry + 20, 100000);
             put32(b, secondDirectoryEntry + 24, 100000);
         }},
        {"local header signature", [&](auto& b) { b[secondLocal] = 'X'; }},
        {"local header offset beyond the archive",
         [&](auto& b) { put32(b, secondDirectoryEntry + 42, 0x7FFFFFF0); }},
        {"unsupported method", [&](auto& b) { b[secondDirectoryEntry + 10] = 12; }},
    };
    for (const auto& c : cases)
    {
        auto archive = good;
        c.damage(archive);
        const auto r = readArchive(archive);
        // Any damage must fail the whole read and leave no data for any entry, not even for the
        // undamaged one.
        EXPECT_TRUE(r.result.failed()) << c.what;
        EXPECT_TRUE(r.data.empty()) << c.what;
    }
    // The undamaged archive still reads, so each failure above comes from its damage.
    EXPECT_TRUE(readArchive(good).result.wasOk());
}

TEST(MemoryBasedZip, TruncatedArchivesNeverYieldWrongData)
{
    const std::vector<Item> items = {{"first", patterned(3000, 1), 5}, {"second", patterned(500, 2), 0}};
    const auto archive = buildArchive(items);
    // Every prefix, from 0 bytes up to one byte short of the whole archive.
    for (size_t size = 0; size < archive.getSize(); ++size)
    {
        const juce::MemoryBlock prefix(archive.getData(), size);
        const auto r = readArchive(prefix);
        // Without the end record nothing is listed; nothing listed is ever wrong.
        EXPECT_TRUE(r.names.empty()) << size;
        for (const auto& [name, bytes] : r.data)
            EXPECT_TRUE(false) << "unexpected entry " << name << " at size " << size;
    }

    // The directory kept, the entries' data cut away: the offsets now point at
    // the wrong bytes.
    juce::MemoryBlock cut(archive);
    const size_t directory = directoryOffset(archive);
    // Keeps the first 40 bytes and everything from the directory on, then points the end record's
    // offset at the directory's new place at 40; the local header offsets in the directory now
    // land in the wrong bytes.
    cut.removeSection(40, directory - 40);
    put32(cut, cut.getSize() - 22 + 16, 40);
    // Listing needs only the directory, so both names appear, but unpacking must fail.
    EXPECT_EQ(readArchive(cut).names.size(), 2u);
    EXPECT_TRUE(readArchive(cut).result.failed());
}

TEST(MemoryBasedZip, EndRecordIsSearchedOnlyNearTheEnd)
{
    auto archive = buildArchive({{"entry", bytesOf("data"), 5}});
    // Appends `extra` zero bytes after the end record, moving it away from the archive's end.
    const auto withTail = [&](size_t extra)
    {
        juce::MemoryBlock padded(archive);
        padded.append(juce::MemoryBlock(extra, true).getData(), extra);
        return readArchive(padded);
    };
    // With 900 bytes appended, the record starts 922 bytes from the end and is found; with 1100 it
    // starts 1122 back and is not, so the search reaches somewhere between those distances.
    EXPECT_EQ(withTail(900).names.size(), 1u);
    EXPECT_EQ(withTail(1100).names.size(), 0u);
    // Ten bytes cannot hold a 22-byte end record.
    EXPECT_EQ(readArchive(juce::MemoryBlock(10, true)).names.size(), 0u);

    // A directory offset with the top bit set gives no entries.
    put32(archive, archive.getSize() - 22 + 16, 0x80000000u);
    EXPECT_EQ(readArchive(archive).names.size(), 0u);
}

TEST(MemoryBasedZip, InflatedSizesAreCappedByTheCallersLimits)
{
    // 8 MB of zeros deflate to a few kilobytes.
    const juce::MemoryBlock zeros(8 * 1024 * 1024, true);
    // Level 9 on zeros; the second entry brings the total to 8 MB plus two bytes.
    const auto archive = buildArchive({{"bomb", zeros, 9}, {"small", bytesOf("ok"), 5}});
    EXPECT_LT(archive.getSize(), 20000u);

    // A 1 MB entry limit refuses the 8 MB entry, and the failure keeps the small entry out as
    // well.
    const auto refused = readArchive(archive, 1024 * 1024, 64 * 1024 * 1024);
    EXPECT_TRUE(refused.result.failed());
    EXPECT_TRUE(refused.data.empty());

    // A total limit of 8388609 is one byte short of 8388608 + 2, while the entry limit allows both
    // entries, so only the total limit fails here.
    const auto overTotal = readArchive(archive, 16 * 1024 * 1024, 8 * 1024 * 1024 + 1);
    EXPECT_TRUE(overTotal.result.failed());

    // Limits of 16 MB for each entry and for the total cover both entries.
    const auto allowed = readArchive(archive, 16 * 1024 * 1024, 16 * 1024 * 1024);
    ASSERT_TRUE(allowed.result.wasOk()) << allowed.result.getErrorMessage();
    EXPECT_EQ(asVector(allowed.data.at("bomb")), asVector(zeros));
}

TEST(MemoryBasedZip, FailedWriteStopsTheArchive)
{
    // An output that accepts writes up to `limit` bytes in total and refuses any whole write that
    // would cross it, taking none of that write.
    struct RefusingStream : juce::OutputStream
    {
        juce::int64 written = 0;
        juce::int64 limit = 0;
        void flush() override {}
        // Seeking always fails.
        bool setPosition(juce::int64) override { return false; }
        juce::int64 getPosition() override { return written; }
        bool write(const void*, size_t n) override
        {
            if (written + juce::int64(n) > limit)
                return false;
            written += juce::int64(n);
            return true;
        }
    };
    MemoryBasedZipBuilder builder;
    builder.addEntry("a", patterned(5000, 1), 0);
    builder.addEntry("b", patterned(5000, 2), 0);
    RefusingStream target;
    // Two stored 5000-byte entries need more than 10000 bytes, so the stream refuses a write
    // before the second entry is complete.
    target.limit = 6000;
    // writeToStream must report the refusal; written stays within 6000 because refused writes add
    // nothing.
    EXPECT_FALSE(builder.writeToStream(target));
    EXPECT_LE(target.written, 6000);
}

} // namespace tessary_editor::test
