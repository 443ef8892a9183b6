/*
 * Tests how the FX editor maps parameter ids to descriptors, current values and value texts, and
 * how values coming from the device set slot freezes, all against program 20 of a fresh host.
 * SetUp makes program 20 current and marks it inStep, because applyParameterFromMidi refuses a
 * program that is not on the device. Unit parameters are tested by writing a minimal header into
 * user record 4 and rebuilding the host's unit choice slots. formattedUnit then formats with an
 * identity matching that header, so the record's type and format bytes decide the text.
 */
#include "quarro/QuarroFixture.h"

namespace tessary_test::quarro
{
namespace
{
using q::data::Quarro_ProgramData;
using q::fx::data::FXEditor;

class ParameterMap : public QuarroFixture
{
protected:
    // Runs the base setup first so the host and device start fresh, then makes program 20 current
    // and in step; the freeze test depends on that state, since it shows a notOnDevice program
    // taking nothing.
    void SetUp() override
    {
        QuarroFixture::SetUp();
        selectProgram(20);
        program().state = Quarro_ProgramData::inStep;
    }

    // Index 20 matches the program selected in SetUp, so slot() and flags() read the program the
    // editor works on.
    Quarro_ProgramData& program() { return host().programs[20]; }
    uint8_t* slot(int s) { return program().slotBytes(s); }
    // The freeze test masks this byte with 6: 4 is the DEPTH freeze bit and 2 the XY freeze bit,
    // as the order of its expectations shows.
    uint8_t flags(int s) { return slot(s)[q::slot::flags]; }

    // A unit loaded in user slot 4 whose first parameter has the given display.
    void loadUnitWithDisplay(uint8_t type, uint8_t format)
    {
        // Uses the offsets makeUnit writes: identity fields from 12, the parameter count word at
        // 52 and the first 32-byte descriptor at 56, with min, max, type and format at +0, +2, +8
        // and +9.
        auto& record = container().userRecords[4];
        setHeaderIdentity(record, 0x7777, 3, 0x010000, "SHOW");
        // A count word of 1: the unit declares a single parameter.
        q::put32(record.header.data() + 52, 1);
        uint8_t* d = record.header.data() + 56;
        // Range -512 to 511; the resolve test reads the min back as -512.
        q::put16(d, uint16_t(-512));
        q::put16(d + 2, 511);
        d[8] = type;
        d[9] = format;
        // Only a loaded record counts: the resolve test shows a slot carrying this identity
        // resolves nothing before this function runs.
        record.syncState = q::data::Quarro_UserGenericFXData::loaded;
        // Rebuilds the host's unit choice slots after the record changed; the receive tests show
        // that list holding the loaded record slots.
        host().rebuildUnitChoiceSlots();
    }

    std::string formatted(int type, int n, int v)
    {
        uint8_t identity[32] = {};
        // A developer of 0xFFFFFFFF with the type as the unit number names a built-in FX type, the
        // same form the built-in value text test writes inline.
        setSlotIdentity(identity, 0xFFFFFFFF, uint32_t(type), 0x100, "X");
        std::string text;
        // A static call: the text depends only on the parameter index, the value and the identity,
        // not on any program or slot.
        FXEditor::formatParameterValue(n, v, text, identity);
        return text;
    }

    std::string formattedUnit(int v)
    {
        uint8_t identity[32] = {};
        // Same identity that loadUnitWithDisplay writes, so formatting finds that loaded header
        // and uses its first parameter's type and format.
        setSlotIdentity(identity, 0x7777, 3, 0x010000, "SHOW");
        std::string text;
        FXEditor::formatParameterValue(0, v, text, identity);
        return text;
    }
};
} // namespace

TEST_F(ParameterMap, ResolvingIds)
{
    // One descriptor is reused; each successful resolve fills it again.
    q::Quarro_ParamDescriptor d;
    EXPECT_TRUE(editor().resolveParameterId(0x1900, d)); // value of parameter 0, slot 1: LPF CUTOFF
    EXPECT_STREQ(d.name, "CUTOFF");
    EXPECT_TRUE(editor().resolveParameterId(0x0F07, d));
    EXPECT_FALSE(editor().resolveParameterId(0x0E00, d)); // below the per-parameter ids
    EXPECT_FALSE(editor().resolveParameterId(0x1200, d)); // depth: not per parameter
    EXPECT_FALSE(editor().resolveParameterId(0x1908, d)); // no parameter 8
    EXPECT_FALSE(editor().resolveParameterId(0x5000, d));
    editor().setFXType(1, 15, 20, 0); // HALL REVERB: four parameters
    EXPECT_TRUE(editor().resolveParameterId(0x2B03, d));  // value of parameter 3, slot 2
    // Parameter 4 lies past the four of the new type, so the check follows the slot's current
    // type.
    EXPECT_FALSE(editor().resolveParameterId(0x2B04, d));
    // A unit slot resolves through the loaded units only.
    setSlotIdentity(slot(3), 0x7777, 3, 0x010000, "SHOW");
    // The slot carries the unit identity, but no loaded record matches it yet, so nothing
    // resolves.
    EXPECT_FALSE(editor().resolveParameterId(0x4F00, d));
    loadUnitWithDisplay(1, 0);
    EXPECT_TRUE(editor().resolveParameterId(0x4F00, d));
    EXPECT_EQ(d.min, -512);
    // Unlike a built-in type, where 0x1908 fails, a unit resolves every index up to 7 even though
    // its header declared one parameter.
    EXPECT_TRUE(editor().resolveParameterId(0x4F07, d)); // any of its eight
}

TEST_F(ParameterMap, ReadingValues)
{
    EXPECT_EQ(editor().getParameterValue(0x0200), 0); // no depth received yet
    EXPECT_EQ(editor().cache.allSlotsDepth, 0);
    EXPECT_EQ(editor().getParameterValue(0x1200), 1023);
    EXPECT_EQ(editor().getParameterValue(0x0E00), 512);
    EXPECT_EQ(editor().getParameterValue(0x0F00), 0x80); // the depth mask
    EXPECT_EQ(editor().getParameterValue(0x1603), 3);   // max of parameter 3
    EXPECT_EQ(editor().getParameterValue(0x0A00), 0);
    // Setting the DEPTH freeze of a single slot turns id 0x0A00 from 0 to 1.
    editor().setDepthFreeze(0, true, 20, 0);
    EXPECT_EQ(editor().getParameterValue(0x0A00), 1); // either freeze
    // None of these ids has a readable value; each gives 0xFFFF, and a failure prints the id in
    // hex.
    for (int id : {0x0000, 0x0100, 0x0600, 0x0800, 0x5000, 0x5300, 0x5600, 0x1A00})
        EXPECT_EQ(editor().getParameterValue(id), 0xFFFF) << std::hex << id;

    // The cutoff parameter keeps 1023 and 512 as they are, while the depth id, not a per-parameter
    // id, gives 0x7FFF for 512.
    EXPECT_EQ(editor().scaleToParameterRange(0x1900, 1023), 1023);
    EXPECT_EQ(editor().scaleToParameterRange(0x1900, 512), 512);
    EXPECT_EQ(editor().scaleToParameterRange(0x1200, 512), 0x7FFF);

    // The cached pad position stands in for a pad that is not frozen.
    q::put16(slot(1) + q::slot::padX, 300);
    // The passed 5 is ignored: the slot's padX bytes are read and also stored in the editor's
    // cache, as the next line checks.
    EXPECT_EQ(editor().getEffectivePadValue(0x5A00, 5), 300); // pad X of slot 2 (id 90)
    EXPECT_EQ(editor().cache.padX[1], 300);
    // For id 0x1300 the passed value comes back unchanged.
    EXPECT_EQ(editor().getEffectivePadValue(0x1300, 5), 5);

    // On a reset program, field 15 reads 1, 2, 3 and 0 for slots 0, 1, 7 and 2; field 7 of slot 0
    // and the unknown field 99 read 0.
    EXPECT_EQ(FXEditor::getSlotField(program(), 0, 7), 0);
    EXPECT_EQ(FXEditor::getSlotField(program(), 0, 15), 1);
    EXPECT_EQ(FXEditor::getSlotField(program(), 1, 15), 2);
    EXPECT_EQ(FXEditor::getSlotField(program(), 7, 15), 3);
    EXPECT_EQ(FXEditor::getSlotField(program(), 2, 15), 0);
    EXPECT_EQ(FXEditor::getSlotField(program(), 0, 10), 0); // XY FREEZE only
    EXPECT_EQ(FXEditor::getSlotField(program(), 0, 99), 0);
}

TEST_F(ParameterMap, FreezesFromTheDevice)
{
    // Both freezes of slot index 1 are set, then the undo history is cleared, so the device-driven
    // changes start from an empty history.
    editor().setXYFreeze(1, true, 20, 0);
    editor().setDepthFreeze(1, true, 20, 0);
    undo().clearUndoHistory();
    // Freeze 0 for slot 2: both off, in up to two steps.
    EXPECT_TRUE(editor().applyParameterFromMidi(0x1C00, 0, 20));
    // Value 0 leaves neither freeze bit set on that slot.
    EXPECT_EQ(flags(1) & 6, 0);

    // Freeze 1 for slot 3: XY only after a pad touch, DEPTH only after the freeze target.
    EXPECT_TRUE(editor().applyParameterFromMidi(0x2E00, 127, 20));
    // A 127 alone sets neither bit: slot 3 has no pad touch and no freeze target yet.
    EXPECT_EQ(flags(2) & 6, 0);
    // Once the freeze target is on, the same 127 sets bit 4, the DEPTH freeze; after the pad touch
    // it sets bit 2 as well.
    editor().applyParameterFromMidi(0x5200, 1, 20);
    editor().applyParameterFromMidi(0x2E00, 127, 20);
    EXPECT_EQ(flags(2) & 6, 4);
    editor().applyParameterFromMidi(0x5C00, 1, 20); // pad touch of slot 3 (id 92)
    editor().applyParameterFromMidi(0x2E00, 127, 20);
    EXPECT_EQ(flags(2) & 6, 6);
    editor().applyParameterFromMidi(0x5300, 0, 20); // all-slots touch off clears the slot's too
    EXPECT_EQ(editor().cache.slotPadTouch[2], 0);

    // Nothing is taken for a program that is not on the device.
    program().state = Quarro_ProgramData::notOnDevice;
    // Refused, and the program body is left as it was; the check reads its signed 16-bit value at
    // offset 28.
    EXPECT_FALSE(editor().applyParameterFromMidi(0x0700, 3, 20));
    EXPECT_EQ(q::get16s(program().body.data() + 28), 0);
    program().state = Quarro_ProgramData::inStep;
    // Back in step, these three ids are still refused while 0x0600 is taken.
    EXPECT_FALSE(editor().applyParameterFromMidi(0x0100, 1, 20));
    EXPECT_FALSE(editor().applyParameterFromMidi(0x6200, 1, 20));
    EXPECT_FALSE(editor().applyParameterFromMidi(0x1300, 1, 20)); // pad X of a slot is not taken this way
    EXPECT_TRUE(editor().applyParameterFromMidi(0x0600, 1, 20));
}

TEST_F(ParameterMap, ValueTextsOfBuiltInTypes)
{
    struct Row
    {
        int type;
        int n;
        int v;
        const char* text;
    };
    // Each row gives the type, parameter index and value, with the expected text. The text starts
    // as keep, so a keep row shows the call leaves the text alone, and an empty row shows it
    // clears it. Note texts end in a newline. Several values share one text: 0 and -3 both give
    // 2POLES for type 0 parameter 6.
    for (const auto& row : {Row{20, 0, 6, "1 1"},       Row{21, 1, 6, "1 16"},     Row{21, 1, 9, ""},
                            Row{0, 3, 9, "ON-TRI"},     Row{0, 3, 256 + 1, "ON"},  Row{0, 5, 2, "SAWUP"},
                            Row{0, 6, 0, "2POLES"},     Row{0, 6, -3, "2POLES"},   Row{2, 6, 7, "4POLES"},
                            Row{4, 0, 5, "HIGH"},       Row{4, 1, 1, "CUT"},       Row{7, 4, 1, "NEGATIVE"},
                            Row{9, 2, 6, "SH TIM"},     Row{10, 2, 30, "RANDOM"}, Row{20, 2, 0, "HALF"},
                            Row{20, 2, 1, "NORMAL"},    Row{20, 2, -1, "DOUBLE"}, Row{23, 1, 1, "NOTES"},
                            Row{23, 1, 2, ""},          Row{34, 4, 2, "SAW DOWN"}, Row{30, 5, 0, "OFF"},
                            Row{30, 5, 7, "ON"},        Row{32, 0, 480, "C 4\n"},  Row{33, 0, 0, "C -1\n"},
                            Row{34, 0, 1640, "Db 16\n"}, Row{34, 0, 1712, "Bb 16\n"}, Row{32, 0, -8, "keep"},
                            Row{0, 0, 100, "keep"},     Row{31, 3, 5, "keep"}})
    {
        uint8_t identity[32] = {};
        setSlotIdentity(identity, 0xFFFFFFFF, uint32_t(row.type), 0x100, "X");
        std::string text = "keep";
        FXEditor::formatParameterValue(row.n, row.v, text, identity);
        EXPECT_EQ(text, row.text) << row.type << "/" << row.n << " " << row.v;
    }
    // SILENT and unknown units give no text.
    uint8_t silent[32] = {};
    // Unit number 240 named SILENT; the text starts empty here, so only an empty result is
    // checked.
    setSlotIdentity(silent, 0xFFFFFFFF, 240, 0x100, "SILENT");
    std::string text;
    FXEditor::formatParameterValue(0, 5, text, silent);
    EXPECT_EQ(text, "");
}

TEST_F(ParameterMap, ValueTextsOfUnits)
{
    struct Row
    {
        uint8_t type;
        uint8_t format;
        int v;
        const char* text;
    };
    // Each row sets its one parameter's type and format, then formats a value. For type 14 with
    // format 0x11, the values -25, 0 and 30 give D 2.5, BLANC and W 3.0, while under format 0 the
    // value -7 gives D 7 with no decimal. Type 5 gives no text.
    for (const auto& row : {Row{14, 0x11, -25, "D 2.5"}, Row{14, 0x11, 0, "BLANC"}, Row{14, 0x11, 30, "W 3.0"},
                            Row{14, 0x00, -7, "D 7"},    Row{1, 0x00, 40, "%"},     Row{1, 0x02, 10, "2.50%"},
                            Row{2, 0x12, 45, "2.25dB"},  Row{6, 0x01, 3, "1.5Hz"},  Row{15, 0x00, -3, "L 3"},
                            Row{16, 0x00, 4, "R 4"},     Row{16, 0x00, 0, "CENTER"}, Row{17, 0, 0, "OFF"},
                            Row{17, 0, 1, "ON"},         Row{18, 0, 480, "C 4"},    Row{18, 0, 1700, "Ab 16"},
                            Row{5, 0, 12, ""}})
    {
        // The record is rewritten on every row because formattedUnit always uses the same
        // identity, so the latest descriptor decides the text.
        loadUnitWithDisplay(row.type, row.format);
        EXPECT_EQ(formattedUnit(row.v), row.text) << int(row.type) << "/" << int(row.format) << " " << row.v;
    }
}
} // namespace tessary_test::quarro
