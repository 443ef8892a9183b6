/*
 * Tests the library file that FileProxy writes and reads. The file is a 256-byte header holding a
 * space-padded title and a SHA-256 of everything after it, followed by a zip archive of 52
 * entries: the program table, 50 unit entries, then the globals. libraryOf builds such a file by
 * hand from an entry list, so tests can craft malformed variants, and entriesOf unpacks a written
 * file back into entries. Each test gets a fresh temporary folder from the fixture. The tests
 * check that broken files are refused without touching the open document, that failed writes keep
 * the old file, and that the written bytes stay stable.
 */
#include "quarro/QuarroFixture.h"
#include "quarro/QuarroTestUnits.h"
#include "quarro/core/FileProxy.h"
#include "units/MemoryBasedZipBuilder.h"
#include "units/MemoryBasedZipUncompressor.h"

#include <juce_cryptography/juce_cryptography.h>

namespace tessary_test::quarro
{
namespace
{
using q::data::Quarro_ProgramData;
using q::data::Quarro_UserGenericFXData;
using q::data::file::FileProxy;

using Entries = std::vector<std::pair<juce::String, juce::MemoryBlock>>;

// Rebuilds the writer's layout from entries kept in the given order. The header is 256 bytes of
// 0xFF, with the first 31 bytes set to spaces and then the title, byte 31 set to zero, and bytes
// 40 to 71 holding the SHA-256 of the archive alone. Bytes 32 to 39 stay 0xFF here, unlike a file
// from writeLibrary, so a crafted file that reads back shows those bytes are not required.
juce::MemoryBlock libraryOf(const Entries& entries, const char* title = "RUSVEL_MK2 LIBRARY")
{
    tessary_editor::MemoryBasedZipBuilder zip;
    for (const auto& [name, data] : entries)
        zip.addEntry(name, data, 5, name);
    juce::MemoryOutputStream archive;
    zip.writeToStream(archive);
    juce::MemoryBlock file(256, true);
    // The order of the three fills matters: 0xFF everywhere, spaces over the title field, then the
    // title on top, so a short title ends up space-padded to 31 bytes.
    std::memset(file.getData(), 0xFF, 256);
    std::memset(file.getData(), ' ', 31);
    std::memcpy(file.getData(), title, std::strlen(title));
    file[31] = 0;
    const juce::SHA256 digest(archive.getData(), archive.getDataSize());
    std::memcpy(static_cast<char*>(file.getData()) + 40, digest.getRawData().getData(), 32);
    file.append(archive.getData(), archive.getDataSize());
    return file;
}

// Skips the 256-byte header and unzips the remainder, returning entries in archive order under
// their stored names, so tests can index them by position.
Entries entriesOf(const juce::File& file)
{
    juce::MemoryBlock bytes;
    file.loadFileAsData(bytes);
    juce::MemoryInputStream stream(static_cast<const char*>(bytes.getData()) + 256, bytes.getSize() - 256, false);
    tessary_editor::MemoryBasedZipUncompressor zip(stream);
    EXPECT_TRUE(zip.uncompressAll().wasOk());
    Entries entries;
    for (int i = 0; i < zip.getNumEntries(); ++i)
        entries.emplace_back(zip.getEntryName(i), *zip.getEntryData(zip.getEntryName(i)));
    return entries;
}

class LibraryFile : public QuarroFixture
{
protected:
    void SetUp() override
    {
        QuarroFixture::SetUp();
        // createTempFile only yields a unique path; the next line turns it into a directory, which
        // TearDown removes with everything in it.
        folder = juce::File::createTempFile("quarro-library");
        ASSERT_TRUE(folder.createDirectory());
    }

    void TearDown() override
    {
        folder.deleteRecursively();
        QuarroFixture::TearDown();
    }

    // A document with programs, a unit in slot 5 and a changed global.
    void fillDocument()
    {
        // Fills the first program, a middle one and the last of the 200, so both table ends are
        // covered.
        for (int p : {0, 77, 199})
        {
            host().programs[size_t(p)].setImage(SimulatedQuarro::makeProgramImage("P" + std::to_string(p), p).data());
            host().programs[size_t(p)].state = Quarro_ProgramData::inStep;
        }
        const auto unit = makeUnit(UnitSpec().named("KEPT"));
        container().userRecords[5] = Quarro_UserGenericFXData(
            5, juce::MemoryBlock(unit.data(), unit.size()), unit.data() + unitHeaderOffset, true);
        container().globalValues[2] = 11;
    }

    juce::File write(bool includeUnitData = true)
    {
        const auto file = folder.getChildFile("doc.qvro");
        // Zero means success; unwritable targets give 2, as FailedWritesKeepTheOldFile checks.
        EXPECT_EQ(FileProxy::writeLibrary(file, includeUnitData), 0);
        return file;
    }

    juce::File put(const juce::MemoryBlock& bytes, const char* name = "crafted.qvro")
    {
        const auto file = folder.getChildFile(name);
        if (bytes.isEmpty())
            file.create(); // writing no bytes would delete it
        else
            file.replaceWithData(bytes.getData(), bytes.getSize());
        return file;
    }

    Entries goodEntries()
    {
        fillDocument();
        return entriesOf(write());
    }

    // Reading must leave the open document untouched.
    void expectRefusedUntouched(const juce::File& file, int expected = 3)
    {
        // Sentinel values are planted in a program body, a unit record and a global before the
        // read and checked afterwards. If a refused read had written any part of the document, one
        // of them would change. The default result is 3, while files that cannot be opened give 2.
        SCOPED_TRACE(file.getFileName());
        host().programs[3].body[12] = 'U';
        container().userRecords[9].syncState = Quarro_UserGenericFXData::loaded;
        container().globalValues[5] = 2;
        EXPECT_EQ(FileProxy::readLibrary(file), expected);
        EXPECT_EQ(host().programs[3].body[12], 'U');
        EXPECT_EQ(container().userRecords[9].syncState, Quarro_UserGenericFXData::loaded);
        EXPECT_EQ(container().globalValues[5], 2);
    }

    juce::File folder;
};
} // namespace

TEST_F(LibraryFile, BytesOfTheFile)
{
    fillDocument();
    const auto file = write();
    juce::MemoryBlock bytes;
    ASSERT_TRUE(file.loadFileAsData(bytes));
    const auto* b = static_cast<const uint8_t*>(bytes.getData());
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(b), 31), "RUSVEL_MK2 LIBRARY             ");
    EXPECT_EQ(hexOf(b + 31, 9), "000100FFFF00000000");
    const juce::SHA256 digest(b + 256, bytes.getSize() - 256);
    EXPECT_EQ(std::memcmp(b + 40, digest.getRawData().getData(), 32), 0);
    for (int i = 72; i < 256; ++i)
        ASSERT_EQ(b[i], 0xFF) << i;

    const auto entries = entriesOf(file);
    // One program entry, 50 unit entries from genericfx00 to genericfx49, and one global entry.
    // entries[6] is genericfx05, the slot filled by fillDocument.
    ASSERT_EQ(entries.size(), 52u);
    EXPECT_EQ(entries[0].first, "program");
    EXPECT_EQ(entries[1].first, "genericfx00");
    EXPECT_EQ(entries[8].first, "genericfx07");
    EXPECT_EQ(entries[51].first, "global");
    const auto& table = entries[0].second;
    // 200 records of 544 bytes each. Program 77 starts at 77 * 544 = 41888, and its 504-byte image
    // sits at offset 28 within the record.
    ASSERT_EQ(table.getSize(), 108800u);
    const auto* record = static_cast<const uint8_t*>(table.getData()) + 77 * 544;
    EXPECT_EQ(q::get32(record + 8), 1u);
    EXPECT_EQ(Bytes(record + 28, record + 28 + 504), imageOf(host().programs[77]));
    EXPECT_EQ(bytesOf(entries[6].second), bytesOf(container().userRecords[5].unitData));
    // Slot 6 was never filled, so its entry is present but empty.
    EXPECT_EQ(entries[7].second.getSize(), 0u);
    ASSERT_EQ(entries[51].second.getSize(), 546u);
    EXPECT_EQ(bytesOf(entries[51].second), Bytes(container().globalValues.begin(), container().globalValues.end()));

    // Without unit data every unit entry is empty, and there are still 52.
    const auto withoutUnits = entriesOf(write(false));
    ASSERT_EQ(withoutUnits.size(), 52u);
    EXPECT_EQ(withoutUnits[6].second.getSize(), 0u);
}

TEST_F(LibraryFile, RoundTrip)
{
    fillDocument();
    const auto file = write();
    // Copies are taken before resetAllData so the read can be compared against the original
    // document.
    const auto programs = host().programs;
    const auto unit = container().userRecords[5];
    const auto globals = container().globalValues;
    host().resetAllData();

    ASSERT_EQ(FileProxy::readLibrary(file), 0);
    for (int p = 0; p < 200; ++p)
    {
        EXPECT_EQ(host().programs[size_t(p)].body, programs[size_t(p)].body) << p;
        EXPECT_EQ(container().programs[size_t(p)].body, programs[size_t(p)].body) << p;
        // Whatever state a program had when written, it comes back as notOnDevice.
        EXPECT_EQ(host().programs[size_t(p)].state, Quarro_ProgramData::notOnDevice);
    }
    const auto& back = container().userRecords[5];
    EXPECT_EQ(bytesOf(back.unitData), bytesOf(unit.unitData));
    EXPECT_EQ(back.header, unit.header);
    // A loaded unit has no device slot yet (-1) and waits as loadPending until it is sent.
    EXPECT_EQ(back.slot, -1);
    EXPECT_EQ(back.syncState, Quarro_UserGenericFXData::loadPending);
    EXPECT_EQ(container().globalValues, globals);
    // The slots the library leaves empty wait to be cleared on the device.
    for (int s = 0; s < 50; ++s)
    {
        const auto& record = container().userRecords[size_t(s)];
        if (s != 5)
        {
            EXPECT_EQ(record.syncState, Quarro_UserGenericFXData::clearPending) << s;
            EXPECT_EQ(record.slot, -1) << s;
        }
    }

    // Written without units, the slots come back empty, waiting to be cleared.
    write(false);
    ASSERT_EQ(FileProxy::readLibrary(file), 0);
    EXPECT_EQ(container().userRecords[5].unitData.getSize(), 0u);
    EXPECT_EQ(container().userRecords[5].syncState, Quarro_UserGenericFXData::clearPending);
}

TEST_F(LibraryFile, ReadByPositionAndTitleNotLookedAt)
{
    // The reader goes by entry position only: renaming the program entry, swapping the names of
    // entries 10 and 11, and changing the title still give a successful read.
    auto entries = goodEntries();
    entries[0].first = "something else";
    std::swap(entries[10].first, entries[11].first);
    const auto file = put(libraryOf(entries, "ANY TITLE AT ALL"));
    host().resetAllData();
    ASSERT_EQ(FileProxy::readLibrary(file), 0);
    EXPECT_EQ(host().programs[77].body[13], '7');

    // An image without "PRED" comes back invalid in both copies.
    auto* table = static_cast<uint8_t*>(entries[0].second.getData());
    // Offset 77 * 544 + 28 + 500 is byte 500 of program 77's image, where the "PRED" marker
    // starts. Only that program is marked invalid, while program 76 stays notOnDevice.
    table[77 * 544 + 28 + 500] = 'X';
    ASSERT_EQ(FileProxy::readLibrary(put(libraryOf(entries))), 0);
    EXPECT_EQ(host().programs[77].state, Quarro_ProgramData::invalid);
    EXPECT_EQ(container().programs[77].state, Quarro_ProgramData::invalid);
    EXPECT_EQ(host().programs[76].state, Quarro_ProgramData::notOnDevice);
}

TEST_F(LibraryFile, BrokenLibrariesLeaveTheDocumentAlone)
{
    const auto entries = goodEntries();
    const auto good = libraryOf(entries);

    auto changed = good;
    // Byte 300 lies inside the archive, past the 256-byte header, so one flipped bit breaks only
    // the stored digest.
    changed[300] = char(changed[300] ^ 0x01);
    expectRefusedUntouched(put(changed, "changed.qvro"));

    expectRefusedUntouched(put(juce::MemoryBlock(), "empty.qvro"));
    // 100 bytes is shorter than the header, and 256 bytes is a header with no archive behind it.
    expectRefusedUntouched(put(juce::MemoryBlock(good.getData(), 100), "short.qvro"));
    expectRefusedUntouched(put(juce::MemoryBlock(good.getData(), 256), "header.qvro"));

    auto fewer = entries;
    fewer.pop_back();
    // The entry count must be exactly 52; both one fewer and one more are refused.
    expectRefusedUntouched(put(libraryOf(fewer), "51.qvro"));
    auto more = entries;
    more.emplace_back("extra", juce::MemoryBlock());
    expectRefusedUntouched(put(libraryOf(more), "53.qvro"));

    auto shortTable = entries;
    // The table and globals must have their exact sizes: 108799 is one byte short of 200 * 544,
    // and 545 is one short of 546.
    shortTable[0].second.setSize(108799);
    expectRefusedUntouched(put(libraryOf(shortTable), "table.qvro"));
    auto shortGlobals = entries;
    shortGlobals[51].second.setSize(545);
    expectRefusedUntouched(put(libraryOf(shortGlobals), "globals.qvro"));

    auto badUnit = entries;
    // Entry 3 is genericfx02. Content that is not an ELF image is refused, and so is a well-formed
    // unit whose count word is 9.
    badUnit[3].second = juce::MemoryBlock("not an elf image at all", 23);
    expectRefusedUntouched(put(libraryOf(badUnit), "unit.qvro"));
    auto wrongHeader = entries;
    const auto nine = makeUnit(UnitSpec().withCountWord(9));
    wrongHeader[3].second = juce::MemoryBlock(nine.data(), nine.size());
    expectRefusedUntouched(put(libraryOf(wrongHeader), "header9.qvro"));

    // A missing file and a directory both fail to open, giving 2 instead of 3.
    expectRefusedUntouched(folder.getChildFile("missing.qvro"), 2);
    expectRefusedUntouched(folder, 2);
}

TEST_F(LibraryFile, FailedWritesKeepTheOldFile)
{
    fillDocument();
    const auto file = write();
    juce::MemoryBlock before;
    file.loadFileAsData(before);
    // Writing to the folder itself, or into a folder that does not exist, returns 2.
    EXPECT_EQ(FileProxy::writeLibrary(folder, true), 2);
    EXPECT_EQ(FileProxy::writeLibrary(folder.getChildFile("no such folder").getChildFile("x.qvro"), true), 2);
    juce::MemoryBlock after;
    file.loadFileAsData(after);
    EXPECT_EQ(before, after);
    // No temporary file is left beside it.
    EXPECT_EQ(folder.getNumberOfChildFiles(juce::File::findFiles), 1);
}

// A byte-level regression check on a document that is fully deterministic. Program states cycle
// through 0, 1 and 2. Units sit in the first, a middle and the last of the 50 slots, with sizes 1,
// 4000 and 20000 bytes. The whole file is hashed with and without unit data.
TEST_F(LibraryFile, WrittenBytesStayAsTheyWere)
{
    // A document made here byte by byte: every program different, some with
    // the image markers, three units of other sizes, every global changed.
    for (int p = 0; p < 200; ++p)
    {
        auto& program = host().programs[size_t(p)];
        for (size_t b = 0; b < program.body.size(); ++b)
            program.body[b] = uint8_t((p * 31 + int(b) * 7) ^ int(b >> 3));
        if (p % 2 == 0)
        {
            std::memcpy(program.body.data(), "PROG", 4);
            std::memcpy(program.body.data() + 500, "PRED", 4);
        }
        program.state = p % 3;
    }
    for (const auto& [slot, size] : {std::pair{0, 1}, std::pair{17, 4000}, std::pair{49, 20000}})
        container().userRecords[size_t(slot)].unitData = patternBlock(size_t(size));
    for (size_t i = 0; i < container().globalValues.size(); ++i)
        container().globalValues[i] = uint8_t(i * 5);

    // Digests of the files this document gave before the writer was made faster.
    const std::vector<std::pair<bool, const char*>> expected{
        {true, "37e5bfc6f8f2ac85371f785eae4e59977ddae13b8d32c2d8ae1666cd4d221eee"},
        {false, "b266765215204d3a08d858980781c444bcec852bb6a746ba922f08581489bfa8"},
    };
    for (const auto& [includeUnitData, digest] : expected)
    {
        juce::MemoryBlock bytes;
        ASSERT_TRUE(write(includeUnitData).loadFileAsData(bytes));
        // On a mismatch the flag and file size are printed, to show which variant diverged and
        // whether its length changed.
        EXPECT_EQ(juce::SHA256(bytes).toHexString(), digest) << includeUnitData << ", " << bytes.getSize();
    }
}
} // namespace tessary_test::quarro

