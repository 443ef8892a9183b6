/*
 * Checks the Quarro data model: the default program image, the test for a valid program image, the
 * status of each effect slot against an array of 51 user effect records, records built from a unit
 * read from the device, the defaults and decoding of global values, and the host's defaults, reset
 * and unit choice list. Most status tests set slot and record identities with the fixture's
 * helpers, run updateProgramFXStatus and compare the fxStatus values. The batch test checks that
 * the overload taking a vector of programs gives each program the same statuses as one call per
 * program.
 */
#include "quarro/QuarroFixture.h"
#include "quarro/core/QuarroLayout.h"

namespace tessary_test::quarro
{
namespace
{
using q::data::Quarro_ProgramData;
using q::data::Quarro_UserGenericFXData;
} // namespace

TEST(QuarroDataModel, DefaultImageIsByteExact)
{
    // The image holds a 32-byte header, four 116-byte slots from offset 32, and 8 trailing bytes
    // at 32 + 4 * 116 = 496.
    const auto& image = q::data::getDefaultProgramImage();
    // "PROG", version 00 00 01 00, reserved, name "---", routing 0, FF 00.
    EXPECT_EQ(hexOf(image.data(), 32), "50524F4700000100000000002D2D2D00"
                                     "000000000000000000000000"
                                     "0000FF00");
    // Identity {FFFFFFFF, 0, FFFFFFFF, "LPF", 0}; then, after the flags: in select, release
    // time, out gain 512, masks 0080/0001/0002, depth 1023, pad X, pad Y, FF 00, parameters.
    const std::string slotHead = "FFFFFFFF00000000FFFFFFFF4C50460000000000000000000000000000000000";
    // Together with the 32-byte head and the one flag byte, this gives 32 + 1 + 83 = 116 bytes per
    // slot.
    const std::string slotRest = "0000000002800001000200FF0300000000FF00"
                                 "00000000FF0300000000000020030000"
                                 "00020000FF0300000100000003000000"
                                 "00000000FF0300000400000005000000"
                                 "0000000001000000FF030000FF030000"
                                 ""
                                 ""
                                 ""
                                 "";
    for (int s = 0; s < 4; ++s)
    {
        SCOPED_TRACE(s);
        const uint8_t* slot = image.data() + 32 + 116 * s;
        EXPECT_EQ(hexOf(slot, 32), slotHead);
        // The byte after the identity is 1 only in slot 0.
        EXPECT_EQ(slot[32], s == 0 ? 1 : 0);
        EXPECT_EQ(hexOf(slot + 33, 83), slotRest);
    }
    EXPECT_EQ(hexOf(image.data() + 496, 8), "FFFFFFFF50524544");

    Quarro_ProgramData record;
    EXPECT_EQ(record.state, Quarro_ProgramData::notOnDevice);
    // A fresh record's body is zero in the 8 bytes after the image's 504.
    EXPECT_EQ(hexOf(record.body.data() + 504, 8), "0000000000000000");
}

TEST(QuarroDataModel, ImageValidity)
{
    auto image = q::data::getDefaultProgramImage();
    EXPECT_TRUE(q::data::isValidProgramImage(image.data()));
    struct Case
    {
        int offset;
        uint8_t value;
        bool valid;
    };
    // Each case writes one byte into a fresh copy of the image, so cases do not affect each other;
    // the table fixes which single-byte changes must still pass and which must fail.
    for (const Case c : {Case{5, 0x02, false}, Case{6, 0x01, true}, Case{5, 0x01, false}, Case{4, 0x7F, true},
                         Case{7, 0xFF, true}, Case{5, 0x80, true}, Case{503, 'E', false}, Case{0, 'p', false}})
    {
        auto changed = image;
        changed[size_t(c.offset)] = c.value;
        EXPECT_EQ(q::data::isValidProgramImage(changed.data()), c.valid) << c.offset;
    }
    image[6] = 0x02; // version 00 00 02 00
    EXPECT_FALSE(q::data::isValidProgramImage(image.data()));
}

TEST(QuarroDataModel, FXStatusOfSlots)
{
    // 51 records are passed to updateProgramFXStatus; the last one, record 50, is shown further
    // down never to match.
    std::array<Quarro_UserGenericFXData, 51> records;
    Quarro_ProgramData program;
    // Recomputes the statuses of the whole program before reading one slot, so each call sees the
    // records as they are at that moment.
    auto status = [&](int s)
    {
        q::data::updateProgramFXStatus(program, records.data());
        return program.fxStatus[size_t(s)];
    };

    setSlotIdentity(program.slotBytes(0), 0xFFFFFFFF, 240, 0x100, "SILENT");
    // With every record empty, the result depends on the slot identity alone: unit 240 SILENT and
    // unit 34 OSC WOBBLE give 0, unit 35 named X gives 3.
    EXPECT_EQ(status(0), 0);
    setSlotIdentity(program.slotBytes(0), 0xFFFFFFFF, 35, 0x100, "X");
    EXPECT_EQ(status(0), 3);
    setSlotIdentity(program.slotBytes(0), 0xFFFFFFFF, 34, 0x100, "OSC WOBBLE");
    EXPECT_EQ(status(0), 0);

    // A unit in record 7: version 1.2 in the slot.
    setSlotIdentity(program.slotBytes(1), 0x11223344, 9, 0x010200, "CRUSH");
    // No record matches this identity yet, so the status is 3.
    EXPECT_EQ(status(1), 3);
    setHeaderIdentity(records[7], 0x11223344, 9, 0x010100, "CRUSH");
    records[7].syncState = Quarro_UserGenericFXData::loaded;
    // Record 7 has the same developer, unit and name with version 1.1 against the slot's 1.2;
    // loaded it gives 1, onDevice gives 2.
    EXPECT_EQ(status(1), 1);
    records[7].syncState = Quarro_UserGenericFXData::onDevice;
    EXPECT_EQ(status(1), 2);
    q::put32(records[7].header.data() + 20, 0x010300); // header minor one above the slot's
    records[7].syncState = Quarro_UserGenericFXData::loaded;
    EXPECT_EQ(status(1), 3);
    q::put32(records[7].header.data() + 20, 0x020200); // another major
    EXPECT_EQ(status(1), 3);

    // Two matches: a later loaded one still gives 1; a loaded first one gives 1 at once.
    setHeaderIdentity(records[7], 0x11223344, 9, 0x010200, "CRUSH");
    setHeaderIdentity(records[20], 0x11223344, 9, 0x010200, "CRUSH");
    records[7].syncState = Quarro_UserGenericFXData::onDevice;
    records[20].syncState = Quarro_UserGenericFXData::loaded;
    EXPECT_EQ(status(1), 1);
    records[7].syncState = Quarro_UserGenericFXData::loadedMovePending;
    records[20].syncState = Quarro_UserGenericFXData::onDevice;
    EXPECT_EQ(status(1), 1);
    // The spare record never counts.
    records[7] = records[20] = Quarro_UserGenericFXData();
    setHeaderIdentity(records[50], 0x11223344, 9, 0x010200, "CRUSH");
    records[50].syncState = Quarro_UserGenericFXData::loaded;
    EXPECT_EQ(status(1), 3);
}

TEST(QuarroDataModel, LongUnitNamesMatchWithinTheSlotField)
{
    std::array<Quarro_UserGenericFXData, 51> records;
    Quarro_ProgramData program;
    // Names of 16, 17 and 19 characters must all match, because the slot holds only the first 16
    // bytes.
    for (const char* name : {"SIXTEEN CHARS AB", "SEVENTEEN CHARS A", "NINETEEN CHARACTERS"})
    {
        SCOPED_TRACE(name);
        setHeaderIdentity(records[3], 0xA0B0C0D0, 5, 0x010000, name);
        records[3].syncState = Quarro_UserGenericFXData::loaded;
        setSlotIdentity(program.slotBytes(2), 0xA0B0C0D0, 5, 0x010000, name); // cut at 16, no terminator
        q::data::updateProgramFXStatus(program, records.data());
        EXPECT_EQ(program.fxStatus[2], 1);
    }
}

TEST(QuarroDataModel, FXStatusOfManyProgramsAtOnceIsEachProgramsOwn)
{
    // Twelve identities, more than are remembered at once, some apart only in
    // the version or the last byte of the name, each met again after others.
    std::array<Quarro_UserGenericFXData, 51> records;
    setHeaderIdentity(records[3], 0x11223344, 9, 0x010200, "CRUSH");
    records[3].syncState = Quarro_UserGenericFXData::loaded;
    setHeaderIdentity(records[9], 0x11223344, 10, 0x010200, "SIXTEEN CHARS AB");
    records[9].syncState = Quarro_UserGenericFXData::onDevice;
    struct Identity
    {
        uint32_t developer;
        uint32_t unit;
        uint32_t version;
        const char* name;
        int32_t status;
    };
    const std::array<Identity, 12> identities{{
        {0x11223344, 9, 0x010200, "CRUSH", 1},
        {0x11223344, 9, 0x010100, "CRUSH", 3},
        {0x11223344, 9, 0x020200, "CRUSH", 3},
        {0x11223344, 9, 0x010200, "CRUSI", 3},
        {0x11223344, 10, 0x010200, "SIXTEEN CHARS AB", 2},
        {0x11223344, 10, 0x010200, "SIXTEEN CHARS AC", 3},
        {0x11223344, 10, 0x010300, "SIXTEEN CHARS AB", 2},
        {0xFFFFFFFF, 34, 0x100, "OSC WOBBLE", 0},
        {0xFFFFFFFF, 35, 0x100, "X", 3},
        {0xFFFFFFFF, 240, 0x100, "SILENT", 0},
        {0x11223344, 9, 0x010280, "CRUSH", 1},
        {0x55667788, 9, 0x010200, "CRUSH", 3},
    }};
    // Slot s of program p takes identity (p * 5 + s * 7) % 12; for program 1, slot 2 that is (5 +
    // 14) % 12 = 7, OSC WOBBLE, whose expected status is 0.
    std::vector<Quarro_ProgramData> programs(40);
    for (size_t p = 0; p < programs.size(); ++p)
        for (int s = 0; s < 4; ++s)
        {
            const auto& id = identities[(p * 5 + size_t(s) * 7) % identities.size()];
            setSlotIdentity(programs[p].slotBytes(s), id.developer, id.unit, id.version, id.name);
            // -7 is outside the statuses used here, so any slot the update skipped fails the
            // check.
            programs[p].fxStatus[size_t(s)] = -7;
        }
    // The copy is updated one program at a time and the original through the vector overload, and
    // both must end with the same statuses.
    auto single = programs;
    for (auto& program : single)
        q::data::updateProgramFXStatus(program, records.data());
    q::data::updateProgramFXStatus(programs, records.data());
    for (size_t p = 0; p < programs.size(); ++p)
        for (int s = 0; s < 4; ++s)
        {
            SCOPED_TRACE(testing::Message() << "program " << p << " slot " << s);
            const auto& id = identities[(p * 5 + size_t(s) * 7) % identities.size()];
            EXPECT_EQ(single[p].fxStatus[size_t(s)], id.status);
            EXPECT_EQ(programs[p].fxStatus[size_t(s)], id.status);
        }
}

TEST(QuarroDataModel, RecordFromAReadUnit)
{
    // Three bytes of unit data; only their count is checked.
    const juce::MemoryBlock data("ELF", 3);
    uint8_t header[376] = {};
    q::put32(header + 4, 0x0607);
    struct Case
    {
        bool placed;
        bool withData;
        bool withTarget;
        int slot;
        int state;
    };
    // Only a placed record that has data takes slot 12; every other case keeps slot -1, and each
    // case fixes the expected sync state.
    for (const Case c : {Case{true, true, true, 12, 5}, Case{true, false, true, -1, 1}, Case{false, true, true, -1, 4},
                         Case{false, false, true, -1, 0}, Case{false, true, false, -1, 0}})
    {
        uint8_t h[376] = {};
        if (c.withTarget)
            std::memcpy(h, header, sizeof(h));
        const Quarro_UserGenericFXData record(12, c.withData ? data : juce::MemoryBlock(), h, c.placed);
        EXPECT_EQ(record.slot, c.slot);
        EXPECT_EQ(record.syncState, c.state);
        EXPECT_EQ(record.unitData.getSize(), c.withData ? 3u : 0u);
    }
    // A default-constructed record has no slot, state 0 and no data.
    const Quarro_UserGenericFXData reset;
    EXPECT_EQ(reset.slot, -1);
    EXPECT_EQ(reset.syncState, 0);
    EXPECT_EQ(reset.unitData.getSize(), 0u);
}

TEST(QuarroDataModel, GlobalDefaultsAndDecoding)
{
    const auto& defaults = q::data::Container::getDefaultGlobalValues();
    const uint8_t twelve[36] = {0, 16, 6, 0, 2, 0, 0, 2, 0, 0, 2, 0, 0, 2, 0, 0, 2, 1,
                                0, 2, 1, 0, 2, 0, 0, 2, 0, 0, 16, 0, 0, 2, 0, 0, 2, 1};
    // The defaults start with these 36 values, and the next 18 are checked as a second run.
    EXPECT_TRUE(std::equal(twelve, twelve + 36, defaults.begin()));
    const uint8_t further[18] = {1, 4, 1, 0, 1, 0, 0, 4, 1, 0, 1, 0, 0, 1, 0, 0, 16, 0};
    EXPECT_TRUE(std::equal(further, further + 18, defaults.begin() + 36));

    // The raw block starts all zero, and only bytes 4, 5, 13 and 15 are set.
    q::RawGlobalBlock raw{};
    auto values = defaults;
    raw[4] = 20; // INPUT GAIN above its max
    raw[5] = 1;
    raw[13] = 16; // MIDI CH 16 stays (its max is 16)
    raw[15] = 200;
    q::data::decodeGlobalData(raw, values);
    // Each expected value differs from its default (6, 0, 0 and 1 for values 2, 5, 29 and 35), so
    // each one shows that decoding wrote it.
    EXPECT_EQ(values[2], 16);
    EXPECT_EQ(values[5], 1);
    EXPECT_EQ(values[29], 16);
    EXPECT_EQ(values[35], 2);
    raw[4] = 0;
    q::data::decodeGlobalData(raw, values);
    // Setting raw byte 4 back to 0 must bring values[2] down to 0, not leave the 16 from the first
    // decode.
    EXPECT_EQ(values[2], 0);
}

TEST_F(QuarroFixture, HostDefaultsAndReset)
{
    // Index 200 is what hasCurrentProgram treats as having no current program.
    EXPECT_EQ(host().currentProgramIndex, 200);
    EXPECT_FALSE(host().hasCurrentProgram());
    EXPECT_EQ(host().getSlotFXChoiceCount(), 36);
    host().unitChoiceSlots = {3, 8, 9};
    // 36 choices plus one for each entry in unitChoiceSlots: 36 + 3 = 39.
    EXPECT_EQ(host().getSlotFXChoiceCount(), 39);

    // Reset leaves the raw global block, and so the test for received globals.
    std::memcpy(container().rawGlobals.data(), "GLOB", 4);
    std::memcpy(container().rawGlobals.data() + 28, "GLED", 4);
    container().globalValues[2] = 9;
    container().programs[7].state = 0;
    container().userRecords[4].syncState = Quarro_UserGenericFXData::loaded;
    host().programs[9].body[12] = 'X';
    host().resetAllData();
    EXPECT_TRUE(container().hasReceivedGlobals());
    // Back to the default 6 from the global defaults.
    EXPECT_EQ(container().globalValues[2], 6);
    EXPECT_EQ(container().programs[7].state, Quarro_ProgramData::notOnDevice);
    // Byte 12 of a body is the first byte of the default name "---", so the reset must have
    // restored the default image.
    EXPECT_EQ(host().programs[9].body[12], '-');
    // An emptied document asks nothing of the device's slots.
    EXPECT_EQ(container().userRecords[4].syncState, Quarro_UserGenericFXData::empty);

    // Without a current program, edits and reads go to program 0.
    EXPECT_EQ(&host().currentProgram(), &host().programs[0]);
    // An out-of-range program index falls back to program 0, while user record -1 maps to record
    // 50.
    EXPECT_EQ(&container().program(250), &container().programs[0]);
    EXPECT_EQ(&container().userRecord(50), &container().userRecords[50]);
    EXPECT_EQ(&container().userRecord(-1), &container().userRecords[50]);
}

TEST_F(QuarroFixture, LoadedUnitListSkipsEmptySlotsAndRepeats)
{
    auto unit = [&](int slot, const char* name, int state)
    {
        setHeaderIdentity(container().userRecords[size_t(slot)], 0x1234, 7, 0x010000, name);
        container().userRecords[size_t(slot)].syncState = state;
    };
    unit(2, "A", Quarro_UserGenericFXData::onDevice);
    unit(5, "B", Quarro_UserGenericFXData::loaded);
    unit(6, "A", Quarro_UserGenericFXData::loaded); // the same unit again
    unit(9, "C", Quarro_UserGenericFXData::empty);
    unit(11, "D", Quarro_UserGenericFXData::loadPending);
    // The same name with other bytes after its end is the same unit.
    unit(12, "B", Quarro_UserGenericFXData::onDevice);
    container().userRecords[12].header[q::header::name + 5] = 'x';
    host().rebuildUnitChoiceSlots();
    // Records 2, 5 and 11 are listed: 6 and 12 repeat units already listed, and 9 is empty.
    EXPECT_EQ(host().unitChoiceSlots, (std::vector<int>{2, 5, 11}));
}
} // namespace tessary_test::quarro
