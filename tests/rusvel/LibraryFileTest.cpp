/*
 * Tests the library file: a 256-byte header, with a SHA-256 digest of everything after it in bytes
 * 40 to 71, followed by a zip archive with a program entry, one entry per unit slot and a global
 * entry. The RusvelLibrary fixture fills a document with programs, units and a global value and
 * builds libraries from it. It can also rebuild an archive from chosen entries with a matching
 * digest, so tests can damage a single entry without tripping the digest. expectRefusedUntouched
 * writes such bytes to a temporary file and checks that a failed read changes no slot, global or
 * program.
 */
#include "rusvel/RusvelFixture.h"
#include "rusvel/core/LibraryFile.h"
#include "rusvel/core/UnitCheck.h"
#include "rusvel/core/UnitImportExport.h"
#include "units/MemoryBasedZipBuilder.h"
#include "units/MemoryBasedZipUncompressor.h"

#include <juce_cryptography/juce_cryptography.h>

#include <cstring>

namespace tessary_test::rusvel
{
namespace
{
namespace file = rv::data::file;

class RusvelLibrary : public RusvelTest
{
protected:
    // A document with programs, units in three modules and edited globals.
    void fillDocument()
    {
        // Library programs 0, 7 and 99 are copies of the default current program, told apart by
        // byte 12 (A, H and V from 'A' + i % 26) and marked used with state 2.
        auto& doc = document();
        doc.resetToDefaults();
        for (int i : {0, 7, 99})
        {
            auto& program = doc.libraryProgram(i);
            program = doc.currentProgram();
            program.record[12] = uint8_t('A' + i % 26);
            program.state = 2;
        }
        putUnit(4, 2, "osc");
        putUnit(1, 15, "modfx");
        putUnit(3, 7, "revfx");
        // Value 11 is the MIDI channel, so the global entry should carry 9.
        doc.setGlobalValue(11, 9);
        doc.updateAllProgramSyncStatus();
    }

    // Runs the image through checkUnitImage to get its header, then stores it in the slot as not
    // loaded.
    void putUnit(int module, int slot, const std::string& name)
    {
        tessary_editor::rusvel_data::Rusvel_UserUnitData unit;
        int detail = 0;
        ASSERT_EQ(rv::unit::checkUnitImage(unitBlock(name), module, module, unit, detail), 0);
        *document().unitSlots.working.slot(module, slot) = rv::data::UserUnitSlotRecord(slot, unit.image, unit.header, false);
    }

    juce::MemoryBlock libraryBytes(bool withUnits = true) { return file::buildLibrary(document(), withUnits); }

    // Writes `bytes` to a file and reads it, expecting the document to stay as it was.
    void expectRefusedUntouched(const juce::MemoryBlock& bytes, int expected)
    {
        const auto path = tempFile("broken.rusvelmk2");
        ASSERT_TRUE(path.replaceWithData(bytes.getData(), bytes.getSize()));
        const rv::data::Document before = document();
        EXPECT_EQ(file::readLibraryFile(path), expected);
        EXPECT_EQ(document().unitSlots.working, before.unitSlots.working);
        EXPECT_EQ(document().globalValues, before.globalValues);
        for (size_t i = 0; i < before.programs.size(); ++i)
        {
            EXPECT_EQ(document().programs[i].record, before.programs[i].record);
            EXPECT_EQ(document().programs[i].state, before.programs[i].state);
        }
    }

    // A library whose archive holds these entries, with a good digest.
    static juce::MemoryBlock libraryWithEntries(const std::vector<std::pair<juce::String, juce::MemoryBlock>>& entries)
    {
        // The header is all zeros apart from the digest, which the reader still accepts because it
        // checks neither title nor format. Each entry is compressed at level 5.
        tessary_editor::MemoryBasedZipBuilder builder;
        for (const auto& [name, data] : entries)
            builder.addEntry(name, data, 5);
        juce::MemoryOutputStream archive;
        builder.writeToStream(archive);
        juce::MemoryBlock bytes(256, true);
        const auto digest = juce::SHA256(archive.getData(), archive.getDataSize()).getRawData();
        std::memcpy(static_cast<uint8_t*>(bytes.getData()) + 40, digest.getData(), 32);
        bytes.append(archive.getData(), archive.getDataSize());
        return bytes;
    }

    // Skips the 256-byte header and unpacks the archive, keeping the entries in archive order.
    std::vector<std::pair<juce::String, juce::MemoryBlock>> entriesOf(const juce::MemoryBlock& library)
    {
        juce::MemoryInputStream input(static_cast<const char*>(library.getData()) + 256, library.getSize() - 256, false);
        tessary_editor::MemoryBasedZipUncompressor archive(input);
        EXPECT_TRUE(archive.uncompressAll().wasOk());
        std::vector<std::pair<juce::String, juce::MemoryBlock>> entries;
        for (int i = 0; i < archive.getNumEntries(); ++i)
            entries.emplace_back(archive.getEntryName(i), *archive.getEntryData(archive.getEntryName(i)));
        return entries;
    }
};
} // namespace

TEST_F(RusvelLibrary, HeaderAndEntriesOfAKnownDocument)
{
    fillDocument();
    const auto library = libraryBytes();
    const auto* b = static_cast<const uint8_t*>(library.getData());
    // The title is padded with spaces to 31 characters and ends in a zero byte. The eight format
    // bytes follow at 32.
    EXPECT_EQ(0, std::memcmp(b, "RUSVEL_MK2 LIBRARY             \0", 32));
    const uint8_t format[8] = {0x01, 0x00, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x00};
    EXPECT_EQ(0, std::memcmp(b + 32, format, 8));
    // The digest covers only the bytes after the header.
    const auto digest = juce::SHA256(b + 256, library.getSize() - 256).getRawData();
    EXPECT_EQ(0, std::memcmp(b + 40, digest.getData(), 32));
    // Bytes 72 to 255 are filled with 0xFF.
    EXPECT_TRUE(std::all_of(b + 72, b + 256, [](uint8_t x) { return x == 0xFF; }));

    const auto entries = entriesOf(library);
    // Entries come in this order: program, osc00 to osc15, modfx00 to modfx15, delfx00 to delfx07,
    // revfx00 to revfx07, then global, 50 in all.
    ASSERT_EQ(entries.size(), 50u);
    EXPECT_EQ(entries[0].first, "program");
    EXPECT_EQ(entries[1].first, "osc00");
    EXPECT_EQ(entries[16].first, "osc15");
    EXPECT_EQ(entries[17].first, "modfx00");
    EXPECT_EQ(entries[33].first, "delfx00");
    EXPECT_EQ(entries[48].first, "revfx07");
    EXPECT_EQ(entries[49].first, "global");
    // Entry 3 is osc02 and entry 32 is modfx15, two of the slots fillDocument filled; entry 4,
    // osc03, is empty.
    EXPECT_EQ(entries[3].second, unitBlock("osc"));
    EXPECT_EQ(entries[32].second, unitBlock("modfx"));
    EXPECT_TRUE(entries[4].second.isEmpty());
    // The global entry is 48 bytes, and byte 38 holds the MIDI channel set to 9.
    ASSERT_EQ(entries[49].second.getSize(), 48u);
    EXPECT_EQ(static_cast<const uint8_t*>(entries[49].second.getData())[38], 9);

    const auto& programs = entries[0].second;
    // The entry holds 101 elements of 664 bytes, 101 × 664 = 67064. Element 8 holds library
    // program 7, one past its index.
    ASSERT_EQ(programs.getSize(), 67064u);
    const auto* p = static_cast<const uint8_t*>(programs.getData());
    for (int i = 0; i < 101; ++i)
    {
        // Every element keeps the zero padding that writeElement leaves, used or not.
        const auto* element = p + i * 664;
        EXPECT_TRUE(std::all_of(element, element + 8, [](uint8_t x) { return x == 0; }));
        EXPECT_TRUE(std::all_of(element + 540, element + 664, [](uint8_t x) { return x == 0; }));
    }
    EXPECT_EQ(0, std::memcmp(p + 8 * 664 + 28, document().libraryProgram(7).record.data(), 512));
    // The same document gives the same bytes.
    EXPECT_EQ(library, libraryBytes());
}

TEST_F(RusvelLibrary, RoundTripThroughAFile)
{
    fillDocument();
    const rv::data::Document saved = document();
    const auto path = tempFile("lib.rusvelmk2");
    // true puts the unit images into the archive.
    ASSERT_EQ(file::writeLibraryFile(path, true), 0);
    // No .tmp file is left beside the written library.
    EXPECT_FALSE(path.getSiblingFile("lib.rusvelmk2").getParentDirectory().findChildFiles(
                                                                               juce::File::findFiles, false, "*.tmp")
                     .size() > 0);
    // The document is reset first, so the read has to restore everything.
    document().resetToDefaults();
    ASSERT_EQ(file::readLibraryFile(path), 0);
    for (size_t i = 0; i < saved.programs.size(); ++i)
        EXPECT_EQ(document().programs[i].record, saved.programs[i].record);
    EXPECT_EQ(document().libraryProgram(7).state, 2);
    EXPECT_EQ(document().libraryProgram(8).state, 0);
    EXPECT_EQ(document().globalValues, saved.globalValues);
    const auto& osc = *document().unitSlots.working.slot(4, 2);
    EXPECT_EQ(osc.image, unitBlock("osc"));
    // A unit read from a library comes back load-pending with no slot index, and its header name
    // comes from the image.
    EXPECT_EQ(osc.slotState, rv::loadPending);
    EXPECT_EQ(osc.slotIndex, -1);
    EXPECT_EQ(osc.header.name(), "test osc");
    // The slots the library leaves empty wait to be cleared on the device.
    for (int module : rv::fileModuleOrder)
        for (int s = 0; s < rv::findModule(module)->slotCount; ++s)
            if (saved.unitSlots.working.slot(module, s)->image.isEmpty())
            {
                EXPECT_EQ(document().unitSlots.working.slot(module, s)->slotState, rv::clearPending)
                    << module << ":" << s;
                EXPECT_EQ(document().unitSlots.working.slot(module, s)->slotIndex, -1);
            }

    // Writing again replaces the file.
    document().setGlobalValue(11, 3);
    ASSERT_EQ(file::writeLibraryFile(path, true), 0);
    ASSERT_EQ(file::readLibraryFile(path), 0);
    EXPECT_EQ(document().midiChannel(), 3);
}

TEST_F(RusvelLibrary, WithoutUnitDataTheSlotsStayEmpty)
{
    fillDocument();
    auto& program = document().libraryProgram(7);
    // Points library program 7's reference at offset 28 to a user unit, then writes without units.
    // After the read no slot holds that unit, so the osc status is missing.
    uint8_t* reference = program.record.data() + 28;
    rv::writeLE32(reference, 0x4D594456);
    rv::writeLE32(reference + 4, 0x34);
    rv::writeLE32(reference + 8, 0x010200);
    std::strcpy(reinterpret_cast<char*>(reference + 12), "test osc");
    const auto path = tempFile("nounits.rusvelmk2");
    ASSERT_EQ(file::writeLibraryFile(path, false), 0);
    ASSERT_EQ(file::readLibraryFile(path), 0);
    for (int module : rv::fileModuleOrder)
        for (int s = 0; s < rv::findModule(module)->slotCount; ++s)
            EXPECT_TRUE(document().unitSlots.working.slot(module, s)->image.isEmpty());
    EXPECT_EQ(document().libraryProgram(7).oscSync, rv::data::syncMissing);
    // Globals are still written when units are left out.
    EXPECT_EQ(document().midiChannel(), 9);
}

TEST_F(RusvelLibrary, HeaderTitleAndFormatAreNotChecked)
{
    fillDocument();
    auto library = libraryBytes();
    auto* b = static_cast<uint8_t*>(library.getData());
    // Changing the first title byte and a format byte still reads, since the digest starts at byte
    // 256 and neither field is checked.
    b[0] = 'X';
    b[33] = 0x7F;
    const auto path = tempFile("title.rusvelmk2");
    path.replaceWithData(library.getData(), library.getSize());
    EXPECT_EQ(file::readLibraryFile(path), 0);
}

TEST_F(RusvelLibrary, BrokenFilesLeaveTheDocumentUntouched)
{
    fillDocument();
    const auto good = libraryBytes();
    const rv::data::Document original = document();

    auto flipped = good;
    // Flipping one bit near the end breaks the digest.
    static_cast<uint8_t*>(flipped.getData())[good.getSize() - 10] ^= 0x01;
    expectRefusedUntouched(flipped, 3);
    // 200 bytes is shorter than the 256-byte header.
    expectRefusedUntouched(juce::MemoryBlock(good.getData(), 200), 3);

    auto entries = entriesOf(good);
    // One entry fewer, or one extra entry, is refused even with a valid digest.
    auto fewer = entries;
    fewer.pop_back();
    expectRefusedUntouched(libraryWithEntries(fewer), 3);
    auto more = entries;
    more.emplace_back("extra", juce::MemoryBlock(4, true));
    expectRefusedUntouched(libraryWithEntries(more), 3);

    auto badUnit = entries;
    // Entry 5 is osc04; the text there is no unit image.
    badUnit[5].second = juce::MemoryBlock("not an elf unit", 15);
    expectRefusedUntouched(libraryWithEntries(badUnit), 3);

    auto wrongModule = entries;
    wrongModule[6].second = unitBlock("delfx"); // an effect in an oscillator slot lacks the note entry points
    expectRefusedUntouched(libraryWithEntries(wrongModule), 3);

    auto shortPrograms = entries;
    // One byte short of 101 whole elements.
    shortPrograms[0].second.setSize(67063);
    expectRefusedUntouched(libraryWithEntries(shortPrograms), 3);

    // An entry that would inflate past what any library holds is not inflated.
    auto bomb = entries;
    bomb[5].second = juce::MemoryBlock(2 * 1024 * 1024, true);
    expectRefusedUntouched(libraryWithEntries(bomb), 3);

    auto shortGlobals = entries;
    // One byte short of the 48-byte global entry.
    shortGlobals[49].second.setSize(47);
    expectRefusedUntouched(libraryWithEntries(shortGlobals), 3);

    // A damaged archive behind a good digest.
    juce::MemoryBlock damaged(256, true);
    // The digest is taken over just the 13 bytes after the header, so only the archive itself is
    // bad.
    damaged.append("PK\x03\x04 garbage", 13);
    const auto digest = juce::SHA256(static_cast<const uint8_t*>(damaged.getData()) + 256, 13).getRawData();
    std::memcpy(static_cast<uint8_t*>(damaged.getData()) + 40, digest.getData(), 32);
    expectRefusedUntouched(damaged, 3);

    // A missing file gives 2, unlike the 3 of a file that exists but is refused.
    EXPECT_EQ(file::readLibraryFile(tempFile("missing.rusvelmk2")), 2);
    EXPECT_EQ(document().unitSlots.working, original.unitSlots.working);
}

TEST_F(RusvelLibrary, ProgramsFailingTheRecordTestAreStoredEmpty)
{
    fillDocument();
    // Byte 502 lies inside the PRED tag at offset 500, so library program 7 fails the record test.
    document().libraryProgram(7).record[502] = 'X';
    const auto path = tempFile("pred.rusvelmk2");
    ASSERT_EQ(file::writeLibraryFile(path, true), 0);
    ASSERT_EQ(file::readLibraryFile(path), 0);
    // The program reads back empty, in state 0, though its record bytes are still stored, as byte
    // 12 shows.
    EXPECT_EQ(document().libraryProgram(7).state, 0);
    EXPECT_EQ(document().libraryProgram(7).record[12], uint8_t('A' + 7));
}

TEST_F(RusvelLibrary, GlobalRangesComeFromTheDeviceNotTheFile)
{
    fillDocument();
    auto entries = entriesOf(libraryBytes());
    auto* globals = static_cast<uint8_t*>(entries[49].second.getData());
    globals[3] = 5;  // minimum of value 0
    globals[4] = 99; // maximum of value 0
    globals[5] = 6;  // value 0
    const auto path = tempFile("ranges.rusvelmk2");
    const auto library = libraryWithEntries(entries);
    path.replaceWithData(library.getData(), library.getSize());
    ASSERT_EQ(file::readLibraryFile(path), 0);
    // The range stays 0 to 7 whatever the file says, and the value 6 lies within it, so it is
    // kept.
    EXPECT_EQ(document().globalValues[3], 0);
    EXPECT_EQ(document().globalValues[4], 7);
    EXPECT_EQ(document().globalValues[5], 6);
}

TEST_F(RusvelLibrary, WriteFailures)
{
    fillDocument();
    // Both a path in a missing folder and a path that is itself a folder fail with 2.
    EXPECT_EQ(file::writeLibraryFile(tempFile("no/such/folder/lib.rusvelmk2"), true), 2);
    EXPECT_EQ(file::writeLibraryFile(folder, true), 2);
}

TEST_F(RusvelLibrary, AnImportedUnitAlwaysReopens)
{
    // Every unit the import takes is one the library reader takes too.
    int imported = 0;
    // Each image is imported into slot 7. Rejected images are skipped, and each accepted one must
    // survive a write and a read of the library.
    for (const auto& name : {"osc", "osc_no_notes", "osc_imports_init", "modfx", "delfx_missing_call"})
    {
        SCOPED_TRACE(name);
        document().resetToDefaults();
        const auto unitFile = tempFile(juce::String(name) + ".rusvelmk2unit");
        const auto image = unitBlock(name);
        unitFile.replaceWithData(image.getData(), image.getSize());
        int detail = 0;
        if (rv::unit::importUnitFile(unitFile.getFullPathName(), detail, 7) != 0)
            continue;
        ++imported;
        const auto path = tempFile("reopen.rusvelmk2");
        ASSERT_EQ(file::writeLibraryFile(path, true), 0);
        EXPECT_EQ(file::readLibraryFile(path), 0);
    }
    EXPECT_EQ(imported, 3) << "osc, modfx and the unit with an unresolved call";
}
} // namespace tessary_test::rusvel
