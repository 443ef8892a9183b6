/*
 * Checks the control mapping data: where each knob and pad item sits in a slot's record and in a
 * device image, the conversion between the two, the field lookup by group and field, and the
 * factory image. It also checks the control editor's edits of the selected items, with their undo
 * steps, copy, cut, paste, clear and knob bank moves. The loops below use items 0 to 15 as knobs
 * and 16 to 83 as pads. loadFactoryRecords fills all 16 slots from their factory images so that
 * edits start from known values.
 */
#include "orlisk/OrliskFixture.h"
#include "orlisk/core/ControlEditor.h"
#include "orlisk/core/ControlMappings.h"

#include <cstring>

namespace orlisk_test
{
namespace
{
class ControlMappings : public OrliskFixture
{
protected:
    // Slot n of the container's control mapping records.
    data::ControlMappingRecord& slot(int n) { return container->controlMappings[(std::size_t) n]; }
    int knobField(int slotIndex, int item, int group, int field)
    {
        // Reads one field of knob item `item`; knobItemField gives 255 for any group and field
        // outside its table, as a later test shows.
        return data::knobItemField(slot(slotIndex).knob(item), group, field);
    }
    int padField(int slotIndex, int item, int group, int field)
    {
        return data::padItemField(slot(slotIndex).pad(item), group, field);
    }
    void loadFactoryRecords()
    {
        for (int n = 0; n < 16; ++n)
            data::controlImageToRecord(data::defaultControlImage(n), slot(n));
    }
    void select(std::vector<int> items) { host->controlEditor.selection = std::move(items); }
};
} // namespace

TEST_F(ControlMappings, ItemsLieAtTheirRecordAndImageOffsets)
{
    data::ControlMappingRecord record{};
    data::ControlDeviceImage image{};
    const auto recordOffset = [&](const std::uint8_t* p) { return (int) (p - record.bytes.data()); };
    const auto imageOffset = [&](const std::uint8_t* p) { return (int) (p - image.bytes.data()); };
    // Pads 20 and 83 lie 63 items apart: 1479 - 408 = 1071 = 63 × 17 in the record and 2025 - 576
    // = 1449 = 63 × 23 in the image, so a pad item takes 17 record bytes and 23 image bytes.
    EXPECT_EQ(130, recordOffset(record.knob(6)));
    EXPECT_EQ(184, imageOffset(image.knobBlock(6)));
    EXPECT_EQ(408, recordOffset(record.pad(20)));
    EXPECT_EQ(576, imageOffset(image.padBlock(20)));
    EXPECT_EQ(1479, recordOffset(record.pad(83)));
    EXPECT_EQ(2025, imageOffset(image.padBlock(83)));
}

TEST_F(ControlMappings, ImageToRecordToImageIsExactAndLeavesUnmappedBytesAlone)
{
    // Generated bytes fill every image byte, including bytes that no record field covers, so the
    // comparison below also proves that converting back leaves those bytes unchanged.
    auto source = tessary_test::SimulatedOrlisk::makeBytes(2048, 5);
    data::ControlDeviceImage image;
    std::memcpy(image.bytes.data(), source.data(), 2048);
    data::ControlMappingRecord record{};
    data::controlImageToRecord(image, record);
    data::controlRecordToImage(record, image);
    EXPECT_EQ(0, std::memcmp(source.data(), image.bytes.data(), 2048));

    // Writing into an all-zero image shows the bytes that controlRecordToImage never writes: the
    // first four, knob bytes 21 to 29 and pad bytes 10 and 18 to 22.
    data::ControlDeviceImage zeros{};
    data::controlRecordToImage(record, zeros);
    EXPECT_EQ(0, zeros.bytes[0] | zeros.bytes[1] | zeros.bytes[2] | zeros.bytes[3]);
    for (int n = 0; n < 16; ++n)
        for (int k = 21; k < 30; ++k)
            EXPECT_EQ(0, zeros.knobBlock(n)[k]);
    for (int i = 16; i < 84; ++i)
        for (int k : {10, 18, 19, 20, 21, 22})
            EXPECT_EQ(0, zeros.padBlock(i)[k]);
}

TEST_F(ControlMappings, CommonFieldsAreStoredInTheOppositeOrder)
{
    data::ControlDeviceImage image = data::defaultControlImage(0);
    // Image bytes 0, 1 and 2 of a knob item reach the record as bytes 2, 1 and 0.
    image.knobBlock(3)[0] = 1;
    image.knobBlock(3)[1] = 0;
    image.knobBlock(3)[2] = 5;
    data::ControlMappingRecord record{};
    data::controlImageToRecord(image, record);
    EXPECT_EQ(5, record.knob(3)[0]);
    EXPECT_EQ(0, record.knob(3)[1]);
    EXPECT_EQ(1, record.knob(3)[2]);
}

TEST_F(ControlMappings, FieldAddressesOutsideTheTablesGive255)
{
    const auto& knob = slot(0).knob(0);
    const auto& pad = slot(0).pad(20);
    // Each of these five addresses lies outside the knob or pad table, by group or by field.
    EXPECT_EQ(255, data::knobItemField(knob, 5, 2));
    EXPECT_EQ(255, data::knobItemField(knob, 7, 0));
    EXPECT_EQ(255, data::knobItemField(knob, 0, 3));
    EXPECT_EQ(255, data::padItemField(pad, 2, 3));
    EXPECT_EQ(255, data::padItemField(pad, 5, 0));
    EXPECT_EQ(128, data::knobItemField(knob, 6, 2)) << "a new record's NRPN MSB";
    EXPECT_EQ(60, data::padItemField(pad, 2, 1));
}

TEST_F(ControlMappings, FactoryImageReadsAsSpecified)
{
    loadFactoryRecords();
    const auto image = data::defaultControlImage(7);
    // The factory image starts with these four bytes.
    EXPECT_EQ(0, std::memcmp("CTRL", image.bytes.data(), 4));
    // Factory controller numbers repeat every four items: knob 5, for example, gets numbers[5 %
    // 4], which is 39.
    const int numbers[4] = {43, 39, 16, 17};
    for (int n = 0; n < 16; ++n)
    {
        EXPECT_EQ(1, knobField(0, n, 0, 2));
        EXPECT_EQ(numbers[n % 4], knobField(0, n, 1, 1));
        EXPECT_EQ(127, knobField(0, n, 1, 3));
        EXPECT_EQ(127, knobField(0, n, 6, 2));
        // Bytes with no record field are 0xFF in the factory image, not zero.
        for (int k = 21; k < 30; ++k)
            EXPECT_EQ(0xFF, image.knobBlock(n)[k]);
    }
    for (int i = 16; i < 20; ++i)
    {
        EXPECT_EQ(1, padField(0, i, 0, 2));
        EXPECT_EQ(1, padField(0, i, 1, 0));
        EXPECT_EQ(numbers[i - 16], padField(0, i, 1, 1));
        // Pads 16 to 19 get notes 48 to 51, and pads 20 to 83 get notes 48 to 111.
        EXPECT_EQ(48 + i - 16, padField(0, i, 2, 1));
    }
    for (int i = 20; i < 84; ++i)
    {
        EXPECT_EQ(2, padField(0, i, 0, 2));
        EXPECT_EQ(0, padField(0, i, 1, 1));
        EXPECT_EQ(48 + i - 20, padField(0, i, 2, 1));
        EXPECT_EQ(64, padField(0, i, 2, 2));
        EXPECT_EQ(127, padField(0, i, 4, 3));
        for (int k : {10, 18, 22})
            EXPECT_EQ(0xFF, image.padBlock(i)[k]);
    }
}

TEST_F(ControlMappings, SharedFieldValueAndOneUndoStepForAFieldOnAllSelectedItems)
{
    loadFactoryRecords();
    auto& editor = host->controlEditor;
    select({0, 1});
    // The two knobs hold 43 and 39, so the selection has no shared value and gives -1; field (1,3)
    // is 127 on both knobs.
    EXPECT_EQ(-1, editor.getKnobFieldOfSelection(1, 1));
    EXPECT_EQ(127, editor.getKnobFieldOfSelection(1, 3));
    EXPECT_EQ(-1, editor.getPadFieldOfSelection(1, 1)) << "no pad item selected";
    // The edit of both knobs is one undo step: a single undo gives each knob its own earlier value
    // back.
    editor.setFieldOfSelection(control::Orlisk_ControlEditor::FieldKind::knob, 1, 1, 20);
    EXPECT_EQ(20, editor.getKnobFieldOfSelection(1, 1));
    services.undoManager.undo();
    EXPECT_EQ(43, knobField(0, 0, 1, 1));
    EXPECT_EQ(39, knobField(0, 1, 1, 1));
}

TEST_F(ControlMappings, CommonFieldGoesToEachItemsOwnKindAndEditsStayInTheirSlot)
{
    loadFactoryRecords();
    auto& editor = host->controlEditor;
    host->controlSlot.set(2);
    select({5, 30});
    // A common field is written into each item's own kind, knob 5 and pad 30, and only in the
    // current slot 2.
    editor.setFieldOfSelection(control::Orlisk_ControlEditor::FieldKind::common, 0, 0, 9);
    EXPECT_EQ(9, knobField(2, 5, 0, 0));
    EXPECT_EQ(9, padField(2, 30, 0, 0));
    EXPECT_EQ(0, knobField(0, 5, 0, 0));
    // The slot changes before the undo, which shows that the undo action keeps the slot it edited
    // instead of using the current one.
    host->controlSlot.set(5);
    services.undoManager.undo();
    EXPECT_EQ(0, knobField(2, 5, 0, 0));
    EXPECT_EQ(0, padField(2, 30, 0, 0));
    // 1496 is pad 83's offset of 1479 plus its 17 bytes, the end of the last item; factory slots 5
    // and 6 match up to there, so any stray edit to slot 5 would show.
    EXPECT_EQ(0, memcmp(slot(5).bytes.data(), slot(6).bytes.data(), 1496)) << "slot 5 untouched";
}

TEST_F(ControlMappings, BankChangeMovesSelectedKnobsAndKeepsPads)
{
    host->controlEditor.bankHandlerRegistered = this;
    // Bank changes reach the editor only through this listener.
    host->knobBank.addListener([this](int b) { host->controlEditor.onKnobBankChanged(b); });
    select({1, 6, 40});
    host->knobBank.set(3);
    // Knobs keep their position within a bank: 1 % 4 + 3 × 4 = 13 and 6 % 4 + 12 = 14, while pad
    // 40 does not move.
    EXPECT_EQ((std::vector<int>{13, 14, 40}), host->controlEditor.selection);
    // Setting the bank it already has leaves the selection as it is.
    host->knobBank.set(3);
    EXPECT_EQ((std::vector<int>{13, 14, 40}), host->controlEditor.selection);
}

TEST_F(ControlMappings, CopyRefersToTheItemCutKeepsItsValues)
{
    loadFactoryRecords();
    auto& editor = host->controlEditor;
    select({2});
    // Copy keeps which item was copied rather than its values, so the later edit to 99 is what
    // gets pasted.
    editor.copyItem();
    select({2});
    editor.setFieldOfSelection(control::Orlisk_ControlEditor::FieldKind::knob, 1, 3, 99);
    select({5});
    ASSERT_TRUE(host->canPasteControlItem());
    editor.pasteItem();
    EXPECT_EQ(99, knobField(0, 5, 1, 3)) << "a copy pastes the value the item has now";

    // Cut of pad 10 (item 29): the pad returns to its factory note, and the
    // cut values paste onto pad 11 every time.
    select({29});
    editor.setFieldOfSelection(control::Orlisk_ControlEditor::FieldKind::pad, 2, 1, 100);
    editor.cutItem();
    // The cut returns pad 29 to its factory state: note 48 + 29 - 20 = 57 and 2 in field (0,2).
    EXPECT_EQ(57, padField(0, 29, 2, 1));
    EXPECT_EQ(2, padField(0, 29, 0, 2));
    select({30});
    editor.pasteItem();
    EXPECT_EQ(100, padField(0, 30, 2, 1));
    // The target is edited and pasted onto again, and it still gets the cut values, since a cut
    // keeps its own copy of them.
    editor.setFieldOfSelection(control::Orlisk_ControlEditor::FieldKind::pad, 2, 1, 1);
    editor.pasteItem();
    EXPECT_EQ(100, padField(0, 30, 2, 1));

    select({3});
    EXPECT_FALSE(host->canPasteControlItem()) << "a pad was cut; a knob is selected";
    select({3, 4});
    EXPECT_FALSE(host->canPasteControlItem());
}

TEST_F(ControlMappings, ClearIsItsOwnUndoStepAndRestoresInTheSlotItWasMadeIn)
{
    loadFactoryRecords();
    auto& editor = host->controlEditor;
    host->controlSlot.set(1);
    // Item 16 is the first pad; clear gives it back its factory values 43, 1 and 127.
    select({16});
    editor.setFieldOfSelection(control::Orlisk_ControlEditor::FieldKind::pad, 1, 1, 77);
    editor.clearItems();
    EXPECT_EQ(43, padField(1, 16, 1, 1));
    EXPECT_EQ(1, padField(1, 16, 1, 0));
    EXPECT_EQ(127, padField(1, 16, 1, 2));
    host->controlSlot.set(4);
    // Undo reverses only the clear, and it does so in slot 1 even though slot 4 is now current.
    services.undoManager.undo();
    EXPECT_EQ(77, padField(1, 16, 1, 1)) << "the clear is undone, not the edit before it";
}

TEST_F(ControlMappings, ResetCommandsAreUndoableAndMarkTheDocumentModified)
{
    loadFactoryRecords();
    select({0});
    host->controlEditor.setFieldOfSelection(control::Orlisk_ControlEditor::FieldKind::knob, 1, 1, 1);
    // Clearing the history also ends the unsaved state, as the assertion checks, so it is the
    // reset below that makes the document modified again.
    services.undoManager.clearUndoHistory();
    ASSERT_FALSE(host->hasUnsavedChanges());
    const auto before = slot(0);

    // Opens a transaction of its own, so the reset is one step that a single undo fully reverses.
    beginNewTransaction();
    services.undoManager.perform(new control::ControlMappingResetAction({0}));
    EXPECT_EQ(43, knobField(0, 0, 1, 1));
    EXPECT_TRUE(host->hasUnsavedChanges());
    services.undoManager.undo();
    // The whole record is compared, so the undo must bring back every byte and not just the edited
    // field.
    EXPECT_EQ(before.bytes, slot(0).bytes);
}
} // namespace orlisk_test
