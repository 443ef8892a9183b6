/*
 * Tests the Rusvel data model: unit header fields, the program record test, how a program's unit
 * references are matched against a slot bank, the layout of a program element, and how a Document
 * is reset, edited through undoable actions and announced to observers. The helpers in the
 * anonymous namespace work on raw bytes: makeHeader fills a unit header, programReferring writes
 * one module's reference into a default program, and putUnit drops a header and state into a bank
 * slot. The RusvelContainer tests act on the document the fixture hands out, so within a test each
 * step sees the state the step before it left.
 */
#include "rusvel/RusvelFixture.h"
#include "rusvel/core/UndoableActions.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace tessary_test::rusvel
{
namespace
{
using rv::data::Rusvel_ProgramData;

// Writes the header fields as little-endian words at fixed offsets. The module goes in the low
// byte at offset 4 with 5 in the byte above it, which platform() reads back as 5. The developer
// goes at 12, the unit id at 16 and the version at 20, and at most 19 name bytes are copied from
// offset 24.
rv::UnitHeader makeHeader(int module, uint32_t unitId, const char* name, uint32_t version)
{
    rv::UnitHeader header;
    rv::writeLE32(header.bytes.data() + 4, 0x0500u | uint32_t(module));
    rv::writeLE32(header.bytes.data() + 8, 0x020000);
    rv::writeLE32(header.bytes.data() + 12, 0x4D594456);
    rv::writeLE32(header.bytes.data() + 16, unitId);
    rv::writeLE32(header.bytes.data() + 20, version);
    std::strncpy(reinterpret_cast<char*>(header.bytes.data() + 24), name, 19);
    return header;
}

// Builds the default current program and overwrites one module's reference: developer, unit id and
// version as little-endian words, then a 20-byte name field cleared before the copy so that a
// short name ends in zeros. A developer of -1 is how these tests mark a built-in unit.
Rusvel_ProgramData programReferring(int module, int32_t developer, uint32_t unitId, const char* name,
                                    uint32_t version)
{
    Rusvel_ProgramData program;
    program.makeDefaultCurrentProgram();
    uint8_t* reference = program.record.data() + Rusvel_ProgramData::referenceOffset(module);
    rv::writeLE32(reference, uint32_t(developer));
    rv::writeLE32(reference + 4, unitId);
    rv::writeLE32(reference + 8, version);
    std::memset(reference + 12, 0, 20);
    std::strncpy(reinterpret_cast<char*>(reference + 12), name, 19);
    return program;
}

// Sets only the header, state and index of a bank slot and leaves its image as it was, so the sync
// tests depend on headers and states alone.
void putUnit(rv::data::UnitBank& bank, int module, int slot, const rv::UnitHeader& header, int state)
{
    auto& record = *bank.slot(module, slot);
    record.header = header;
    record.slotState = state;
    record.slotIndex = slot;
}
} // namespace

TEST(RusvelUnitHeader, FieldsAndVersionText)
{
    auto header = makeHeader(4, 7, "WAVES", 0x010203);
    EXPECT_EQ(header.platform(), 5);
    EXPECT_EQ(header.module(), 4);
    EXPECT_EQ(header.developerText(), "MYDV");
    EXPECT_EQ(header.name(), "WAVES");
    // Version 0x010203 splits into bytes 1, 2 and 3, printed as major, two-digit minor and patch.
    EXPECT_EQ(rv::formatUnitVersion(0x010203), "1.02-3");
    // The minor byte 0x78 is 120, yet the text shows 99, so the minor part is capped at 99.
    EXPECT_EQ(rv::formatUnitVersion(0x017800), "1.99-0");
    // The same four bytes copied in memory order read back reversed. developerText therefore reads
    // the word at offset 12 from its highest byte down, while writeLE32 stored it lowest byte
    // first.
    const uint8_t bytes[] = {0x4D, 0x59, 0x44, 0x56};
    std::memcpy(header.bytes.data() + 12, bytes, 4);
    EXPECT_EQ(header.developerText(), "VDYM");
}

TEST(RusvelProgram, RecordTestReadsOnlyTagsAndVersionBits)
{
    struct Case
    {
        uint8_t version[4];
        bool valid;
    };
    // Each case overwrites bytes 4 to 7 of a default record. Any value in the first and last of
    // them passes, and the top bit of the middle two is ignored, while 0x01 in the second or 0x02
    // in the third fails.
    const Case cases[] = {{{0x00, 0x00, 0x01, 0x00}, true},
                          {{0x7F, 0x00, 0x01, 0x00}, true},
                          {{0x07, 0x80, 0x81, 0xFF}, true},
                          {{0x00, 0x01, 0x01, 0x00}, false},
                          {{0x00, 0x00, 0x02, 0x00}, false}};
    for (const auto& c : cases)
    {
        Rusvel_ProgramData program;
        program.makeDefaultCurrentProgram();
        std::memcpy(program.record.data() + 4, c.version, 4);
        EXPECT_EQ(rv::data::isValidProgramRecord(program.record.data(), 504), c.valid);
    }
    Rusvel_ProgramData program;
    program.makeDefaultCurrentProgram();
    // Byte 503 is the last byte of the tag that the default record carries at offset 500, so
    // changing it fails. The second check passes a length of 503 that leaves the changed byte
    // outside, and that shorter length is refused as well.
    program.record[503] = 'X';
    EXPECT_FALSE(rv::data::isValidProgramRecord(program.record.data(), 504));
    EXPECT_FALSE(rv::data::isValidProgramRecord(program.record.data(), 503));
}

TEST(RusvelProgram, SyncStatusAgainstWorkingSlots)
{
    rv::data::UnitBank bank;
    bank.fill(rv::data::UserUnitSlotRecord());

    // Built-in references look at no slot.
    auto builtIn = programReferring(4, -1, 6, "", 0);
    builtIn.updateUnitSyncStatus(bank);
    EXPECT_EQ(builtIn.oscSync, rv::data::syncBuiltIn);
    // Module 4 built-ins run up to unit id 6. Id 7 is past them and reports missing, although no
    // slot is consulted.
    auto builtInTooHigh = programReferring(4, -1, 7, "", 0);
    builtInTooHigh.updateUnitSyncStatus(bank);
    EXPECT_EQ(builtInTooHigh.oscSync, rv::data::syncMissing);

    // A user reference to unit 9 at version 1.02-0 against a bank of default slots: no header
    // matches, so the result is missing.
    auto user = programReferring(4, 0x4D594456, 9, "LEAD", 0x010200);
    user.updateUnitSyncStatus(bank);
    EXPECT_EQ(user.oscSync, rv::data::syncMissing);

    // Slot 3 holds the same unit at patch 5. Because the unit is only on the device, it is found
    // without data.
    putUnit(bank, 4, 3, makeHeader(4, 9, "LEAD", 0x010205), rv::oscOnDevice);
    user.updateUnitSyncStatus(bank);
    EXPECT_EQ(user.oscSync, rv::data::syncFoundWithoutData) << "patch versions are never compared";
    // Slot 8 holds minor 1, below the reference's minor 2, and still matches. Its load-pending
    // state counts as holding data.
    putUnit(bank, 4, 8, makeHeader(4, 9, "LEAD", 0x010100), rv::loadPending);
    user.updateUnitSyncStatus(bank);
    EXPECT_EQ(user.oscSync, rv::data::syncFoundWithData) << "a later slot with data wins";

    // A newer minor version, or another major, ends the scan as missing.
    putUnit(bank, 4, 1, makeHeader(4, 9, "LEAD", 0x010300), rv::loaded);
    // Slot 1 comes before the matching slots 3 and 8, and its newer minor 3 stops the search
    // there, so those later matches no longer count.
    user.updateUnitSyncStatus(bank);
    EXPECT_EQ(user.oscSync, rv::data::syncMissing);
    putUnit(bank, 4, 1, makeHeader(4, 9, "LEAD", 0x020100), rv::loaded);
    user.updateUnitSyncStatus(bank);
    EXPECT_EQ(user.oscSync, rv::data::syncMissing);
}

TEST(RusvelProgram, UnitNamesFollowStateAndBuiltInTables)
{
    Rusvel_ProgramData program;
    program.makeDefaultCurrentProgram();
    // A default program is in state 2 and takes its names from the built-in tables. The expected
    // mod effect name keeps a trailing space, so names are returned untrimmed.
    EXPECT_EQ(program.state, 2);
    EXPECT_EQ(program.oscUnitName(), "SAW");
    EXPECT_EQ(program.modFXUnitName(), "OFF ");
    EXPECT_EQ(program.revFXUnitName(), "OFF");
    // State 0 marks a program as empty, and an empty program reports no unit name.
    program.state = 0;
    EXPECT_EQ(program.oscUnitName(), "");
}

TEST(RusvelProgram, LibraryElementHoldsNoMemoryContents)
{
    auto program = programReferring(1, -1, 3, "", 0);
    program.state = 2;
    // The buffer is filled with 0xAA first, so any byte that writeElement leaves unwritten would
    // show up in the checks.
    std::vector<uint8_t> element(rv::programElementSize, 0xAA);
    program.writeElement(element.data());
    // An element holds zeros in bytes 0 to 7, the state as a little-endian word at 8, the 512-byte
    // record from 28 to 539, and zeros from 540 to the end.
    EXPECT_TRUE(std::all_of(element.begin(), element.begin() + 8, [](uint8_t b) { return b == 0; }));
    EXPECT_TRUE(std::all_of(element.begin() + 540, element.end(), [](uint8_t b) { return b == 0; }));
    EXPECT_EQ(rv::readLE32(element.data() + 8), 2u);
    EXPECT_EQ(0, std::memcmp(element.data() + 28, program.record.data(), 512));
}

// Adds nothing to RusvelTest; it only gives the container tests their own fixture name.
class RusvelContainer : public RusvelTest
{
};

TEST_F(RusvelContainer, FreshDocumentAndResetToDefaults)
{
    // A Document built here, apart from the fixture's document, shows the state a new document
    // starts in.
    const rv::data::Document fresh;
    for (const auto& program : fresh.programs)
        EXPECT_EQ(program.state, 0);
    EXPECT_EQ(fresh.globalValues, rv::data::defaultGlobalValues);
    EXPECT_TRUE(std::all_of(fresh.globalRecord.begin(), fresh.globalRecord.end(), [](uint8_t b) { return b == 0; }));
    // The bound is inclusive, so the spare slot past each module's slotCount is checked too.
    for (int module : rv::fileModuleOrder)
        for (int s = 0; s <= rv::findModule(module)->slotCount; ++s)
        {
            EXPECT_EQ(fresh.unitSlots.working.slot(module, s)->slotIndex, -1);
            // A new document asks nothing of the device's slots.
            EXPECT_EQ(fresh.unitSlots.working.slot(module, s)->slotState, rv::emptySlot);
            // Unlike the working bank, the received bank starts every slot as clear-pending.
            EXPECT_EQ(fresh.unitSlots.received.slot(module, s)->slotState, rv::clearPending);
        }

    auto& doc = document();
    // Marking library program 4 as used shows that resetToDefaults empties the library as well as
    // resetting the current program.
    doc.libraryProgram(4).state = 2;
    doc.resetToDefaults();
    const auto& current = doc.currentProgram();
    EXPECT_EQ(current.state, 2);
    // The default record starts with the PROG tag and version bytes that pass the record test, has
    // the name SAW at offset 40 and the PRED tag at 500.
    EXPECT_EQ(0, std::memcmp(current.record.data(), "PROG\x00\x00\x01\x00", 8));
    EXPECT_EQ(0, std::memcmp(current.record.data() + 40, "SAW", 3));
    EXPECT_EQ(0, std::memcmp(current.record.data() + 500, "PRED", 4));
    EXPECT_EQ(doc.libraryProgram(4).state, 0);
}

TEST_F(RusvelContainer, WholeDocumentSyncMatchesEachProgramOnItsOwn)
{
    auto& doc = document();
    auto& bank = doc.unitSlots.working;
    // Slot 2 holds LEAD loaded with data and slot 5 holds PAD only on the device, both at version
    // 1.02-0.
    putUnit(bank, 4, 2, makeHeader(4, 9, "LEAD", 0x010200), rv::loaded);
    putUnit(bank, 4, 5, makeHeader(4, 9, "PAD", 0x010200), rv::oscOnDevice);

    // Neighbours alike, then differing in one name byte, the unit, the
    // version, or another module only.
    const std::vector<Rusvel_ProgramData> programs{
        programReferring(4, 0x4D594456, 9, "LEAD", 0x010200), programReferring(4, 0x4D594456, 9, "LEAD", 0x010200),
        programReferring(4, 0x4D594456, 9, "LEAC", 0x010200), programReferring(4, 0x4D594456, 9, "PAD", 0x010200),
        programReferring(4, 0x4D594456, 8, "PAD", 0x010200),  programReferring(4, 0x4D594456, 9, "PAD", 0x010300),
        programReferring(4, -1, 6, "", 0),                     programReferring(4, -1, 7, "", 0),
        programReferring(1, 0x4D594456, 9, "LEAD", 0x010200)};
    // The nine programs fill the first slots, and the last one is repeated in every slot after
    // them.
    for (size_t i = 0; i < doc.programs.size(); ++i)
        doc.programs[i] = programs[std::min(i, programs.size() - 1)];
    doc.updateAllProgramSyncStatus();

    for (size_t i = 0; i < doc.programs.size(); ++i)
    {
        auto alone = doc.programs[i];
        // All four statuses are overwritten first, so each compared status must have been written
        // by the single-program update and not carried over in the copy.
        alone.oscSync = alone.modFXSync = alone.delFXSync = alone.revFXSync = -7;
        alone.updateUnitSyncStatus(bank);
        for (int module : rv::fileModuleOrder)
            EXPECT_EQ(doc.programs[i].syncStatus(module), alone.syncStatus(module)) << i << " " << module;
    }
    // These are the expected osc results for the first eight programs. LEAD matches loaded slot 2;
    // LEAC and unit 8 match nothing; PAD matches slot 5 without data, even at minor 3 against the
    // slot's minor 2; built-in 6 is built in and built-in 7 is missing. Program 8 refers to module
    // 1, so it has no entry here.
    const std::vector<int32_t> osc{rv::data::syncFoundWithData, rv::data::syncFoundWithData,
                                   rv::data::syncMissing,       rv::data::syncFoundWithoutData,
                                   rv::data::syncMissing,       rv::data::syncFoundWithoutData,
                                   rv::data::syncBuiltIn,       rv::data::syncMissing};
    for (size_t i = 0; i < osc.size(); ++i)
        EXPECT_EQ(doc.programs[i].oscSync, osc[i]) << i;
}

TEST_F(RusvelContainer, SlotAccessorsGiveTheSpareOutOfRange)
{
    auto* container = rv::data::Container::getInstance();
    auto& doc = container->document;
    // Index 8 of delFX is its spare, and an index of -1 falls back to the same spare, while osc
    // index 15 is an ordinary slot.
    EXPECT_EQ(&container->workingDelFXSlot(8), &doc.unitSlots.working.delFX[8]);
    EXPECT_EQ(&container->workingDelFXSlot(-1), &doc.unitSlots.working.delFX[8]);
    EXPECT_EQ(&container->workingOscSlot(15), &doc.unitSlots.working.osc[15]);
    // A program index past the library falls back to programs[1] instead of failing.
    EXPECT_EQ(&doc.libraryProgram(100), &doc.programs[1]);
}

TEST_F(RusvelContainer, GlobalRecordValuesPairAndClamp)
{
    auto& doc = document();
    uint8_t record[32] = {};
    record[4] = 9;  // value 0, range 0..7
    record[6] = 20; // value 2, range 0..15
    record[7] = 1;  // value 3, bytes 9-11
    record[15] = 9; // value 11, the MIDI channel
    // Bytes outside a value's range are clamped on the way in: 9 becomes 7 and 20 becomes 15,
    // while 1 fits and is kept.
    rv::data::globalRecordToValues(record, doc.globalValues.data());
    EXPECT_EQ(doc.globalValues[5], 7);
    EXPECT_EQ(doc.globalValues[14], 15);
    EXPECT_EQ(doc.globalValues[11], 1);
    EXPECT_EQ(doc.midiChannel(), 9);
    uint8_t back[32] = {};
    // Writing back stores the clamped values, so byte 6 is 15 and not the 20 that was read.
    rv::data::globalValuesToRecord(doc.globalValues.data(), back);
    EXPECT_EQ(back[6], 15);
    EXPECT_EQ(back[7], 1);
}

TEST_F(RusvelContainer, EveryActionUndoesAndRedoesExactly)
{
    auto& doc = document();
    doc.resetToDefaults();
    // An osc unit record for slot 0, built with the not-loaded flag, which leaves it load-pending.
    rv::data::UserUnitSlotRecord unit(0, unitBlock("osc"), makeHeader(4, 1, "OSC", 0x010000), false);
    // The imported copy differs from the current program in byte 12, so setting it is a real
    // change that undo must reverse.
    auto imported = Rusvel_ProgramData::fromRecord(2, doc.currentProgram().record.data(), 504);
    imported.record[12] = 'Z';

    struct Case
    {
        const char* name;
        std::function<juce::UndoableAction*()> make;
    };
    const Case cases[] = {
        {"current program", [&] { return new rv::program::SetCurrentProgramDataAction(imported); }},
        {"library program", [&] { return new rv::program::SetProgramDataAction(5, imported); }},
        {"clear program", [&] { return new rv::program::ProgramClearAction(5); }},
        {"global value", [&] { return new rv::global::GlobalValueChangeAction(0, 3, 300); }},
        {"set osc", [&] { return new rv::unit::SetUserOscDataAction(3, unit); }},
        {"clear osc", [&] { return new rv::unit::ClearUserOscDataAction(3); }},
        {"set revfx", [&] { return new rv::unit::SetUserRevFXDataAction(7, unit); }},
        {"clear delfx", [&] { return new rv::unit::ClearUserDelFXDataAction(2); }},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The cases run in turn on one document, each starting from the state the previous case
        // redid.
        const rv::data::Document before = doc;
        host.undoManager.beginNewTransaction();
        // A new transaction per case makes each action its own undo step, so one undo reverses
        // exactly that action.
        ASSERT_TRUE(host.undoManager.perform(c.make()));
        const rv::data::Document after = doc;
        EXPECT_TRUE(host.undoManager.undo());
        EXPECT_EQ(doc.unitSlots.working, before.unitSlots.working);
        EXPECT_EQ(doc.globalValues, before.globalValues);
        for (size_t i = 0; i < doc.programs.size(); ++i)
            EXPECT_EQ(doc.programs[i].record, before.programs[i].record);
        // After redo, only the slots and globals are compared; program records are checked only
        // after undo.
        EXPECT_TRUE(host.undoManager.redo());
        EXPECT_EQ(doc.unitSlots.working, after.unitSlots.working);
        EXPECT_EQ(doc.globalValues, after.globalValues);
    }
    // The low byte of 300 is 44, clamped to value 0's maximum 7.
    EXPECT_EQ(doc.globalValue(0), 7);
}

TEST_F(RusvelContainer, OutOfRangeSlotsLeaveNoUndoStep)
{
    host.undoManager.beginNewTransaction();
    // Index 8 is the delFX spare and 100 is past the library, so both actions refuse to perform
    // and record no undo step.
    EXPECT_FALSE(host.undoManager.perform(new rv::unit::SetUserDelFXDataAction(8, {})));
    EXPECT_FALSE(host.undoManager.perform(new rv::program::SetProgramDataAction(100, {})));
    EXPECT_FALSE(host.undoManager.canUndo());
    // A global value index out of range stores nothing and is still a step.
    const auto values = document().globalValues;
    EXPECT_TRUE(host.undoManager.perform(new rv::global::GlobalValueChangeAction(15, 0, 1)));
    EXPECT_EQ(document().globalValues, values);
}

TEST_F(RusvelContainer, EditFlagFollowsTheFirstActionOfAnEditRun)
{
    auto* status = rv::application::Rusvel_DataEditStatus::getInstance();
    // Each clear goes into its own transaction, which gives two undo steps.
    for (int slot : {1, 2})
    {
        host.undoManager.beginNewTransaction();
        host.undoManager.perform(new rv::program::ProgramClearAction(slot));
    }
    EXPECT_TRUE(status->isModified());
    // Undoing the second step leaves the document marked as modified.
    host.undoManager.undo();
    EXPECT_TRUE(status->isModified());
    host.undoManager.undo();
    // The flag clears only once the first step of the run is undone.
    EXPECT_FALSE(status->isModified());
}

TEST_F(RusvelContainer, ClearingALoadedSlotAndUndo)
{
    auto& slot = *document().unitSlots.working.slot(4, 3);
    // Passing true builds the slot as loaded, with its index kept at 3.
    slot = rv::data::UserUnitSlotRecord(3, unitBlock("osc"), makeHeader(4, 1, "OSC", 0x010000), true);
    ASSERT_EQ(slot.slotState, rv::loaded);
    host.undoManager.beginNewTransaction();
    host.undoManager.perform(new rv::unit::ClearUserOscDataAction(3));
    // Clearing drops the image and index and leaves the slot waiting to be cleared on the device.
    // Undo restores the loaded image.
    EXPECT_EQ(slot.slotState, rv::clearPending);
    EXPECT_EQ(slot.slotIndex, -1);
    EXPECT_TRUE(slot.image.isEmpty());
    host.undoManager.undo();
    EXPECT_EQ(slot.slotState, rv::loaded);
    EXPECT_EQ(slot.slotIndex, 3);
    EXPECT_EQ(slot.image, unitBlock("osc"));
}

TEST_F(RusvelContainer, SlotRecordsFromContent)
{
    const rv::UnitHeader header = makeHeader(1, 1, "FX", 0x010000);
    // Without an image, the state is empty and the index is -1, whatever the loaded flag says.
    EXPECT_EQ(rv::data::UserUnitSlotRecord(9, {}, header, true).slotState, rv::emptySlot);
    EXPECT_EQ(rv::data::UserUnitSlotRecord(9, {}, header, true).slotIndex, -1);
    // With an image, true keeps the given index, and false gives a load-pending slot.
    EXPECT_EQ(rv::data::UserUnitSlotRecord(9, unitBlock("modfx"), header, true).slotIndex, 9);
    EXPECT_EQ(rv::data::UserUnitSlotRecord(9, unitBlock("modfx"), header, false).slotState, rv::loadPending);
    // An image paired with a default header is taken as clear-pending.
    EXPECT_EQ(rv::data::UserUnitSlotRecord(9, unitBlock("modfx"), rv::UnitHeader(), false).slotState,
              rv::clearPending);
}

TEST_F(RusvelContainer, BroadcasterCoalescesTriggers)
{
    struct Counter : rv::data::DataChangeObserver
    {
        int calls = 0;
        void dataChanged() override { ++calls; }
    } counter;
    auto* broadcaster = rv::data::Rusvel_DataChangeBroadcaster::getInstance();
    // Flushes any change still pending from setup, so that it is not counted once the listener is
    // added.
    broadcaster->handleUpdateNowIfNeeded();
    broadcaster->addListener(&counter);
    // All three triggers are sent before the message loop runs.
    for (int i = 0; i < 3; ++i)
        rv::data::notifyDataChanged();
    // Waits for the first delivery, then pumps more messages so that a second delivery of the same
    // triggers would be counted.
    EXPECT_TRUE(pumpUntil([&] { return counter.calls > 0; }));
    pumpMessages(20);
    EXPECT_EQ(counter.calls, 1);
    // counter lives on the stack, so it has to leave the broadcaster before the test returns.
    broadcaster->removeListener(&counter);
}
} // namespace tessary_test::rusvel
