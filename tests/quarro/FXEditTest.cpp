#include "quarro/QuarroFixture.h"
#include "quarro/core/QuarroFXTypes.h"

namespace tessary_test::quarro
{
namespace
{
using q::data::Quarro_ProgramData;
using q::fx::data::FXEditor;

class FXEdit : public QuarroFixture
{
protected:
    void SetUp() override
    {
        QuarroFixture::SetUp();
        selectProgram(10);
    }

    Quarro_ProgramData& program() { return host().programs[10]; }
    uint8_t* slot(int s) { return program().slotBytes(s); }
    uint8_t* entry(int s, int n) { return q::parameterEntry(slot(s), n); }
    int value(int s, int n) { return q::get16s(entry(s, n)); }
    uint8_t flags(int s) { return slot(s)[q::slot::flags]; }

    void setRange(int s, int n, int min, int max, int curve, bool polarity)
    {
        q::put16(entry(s, n) + 2, uint16_t(min));
        q::put16(entry(s, n) + 4, uint16_t(max));
        entry(s, n)[6] = uint8_t(curve);
        entry(s, n)[7] = polarity ? 1 : 0;
    }

    int undoSteps()
    {
        int steps = 0;
        while (undo().canUndo() && undo().undo())
            ++steps;
        return steps;
    }
};

struct CurveRow
{
    int curve;
    int polarity;
    int position;
    int upward;   // over 0..1023
    int downward; // over 800..-200
};

// Worked out in single precision, step by step as the device does.
const CurveRow curveRows[] = {
    {0, 0, 0, 0, 800},     {0, 0, 100, 100, 702},   {0, 0, 512, 512, 300},   {0, 0, 513, 513, 299},
    {0, 0, 900, 900, -80}, {0, 0, 1023, 1023, -200}, {0, 1, 100, 102, 700},  {0, 1, 256, 262, 544},
    {0, 1, 511, 512, 300}, {0, 1, 700, 692, 123},   {0, 1, 900, 896, -76},   {0, 1, 1023, 1023, -200},
    {1, 0, 100, 31, 770},  {1, 0, 400, 174, 630},   {1, 0, 512, 256, 550},   {1, 0, 768, 538, 274},
    {1, 0, 900, 756, 61},  {1, 1, 100, 201, 604},   {1, 1, 400, 472, 338},   {1, 1, 512, 512, 300},
    {1, 1, 513, 512, 300}, {1, 1, 700, 591, 222},   {1, 1, 900, 787, 31},    {2, 0, 100, 222, 583},
    {2, 0, 400, 663, 152}, {2, 0, 512, 768, 50},    {2, 0, 900, 984, -162},  {2, 1, 100, 34, 766},
    {2, 1, 400, 292, 514}, {2, 1, 512, 512, 300},   {2, 1, 513, 514, 297},   {2, 1, 700, 830, -12},
    {3, 0, 512, 0, 800},   {3, 0, 513, 1023, -200}, {3, 1, 256, 0, 800},     {3, 1, 257, 512, 300},
    {3, 1, 768, 512, 300}, {3, 1, 769, 1023, -200}, {4, 0, 512, 0, 800},     {4, 0, 513, 2, 798},
    {4, 0, 700, 376, 432}, {4, 0, 1023, 1023, -200}, {4, 1, 100, 200, 605},  {4, 1, 400, 512, 300},
    {4, 1, 900, 776, 41},  {5, 0, 100, 200, 605},   {5, 0, 400, 799, 19},    {5, 0, 511, 1021, -198},
    {5, 0, 512, 1023, -200}, {5, 1, 256, 0, 800},   {5, 1, 400, 288, 519},   {5, 1, 700, 887, -67},
};
} // namespace

TEST_F(FXEdit, ControllerMappingOfEveryCurve)
{
    for (const auto& row : curveRows)
    {
        SCOPED_TRACE(::testing::Message() << row.curve << "/" << row.polarity << " at " << row.position);
        setRange(0, 0, 0, 1023, row.curve, row.polarity != 0);
        EXPECT_EQ(FXEditor::mapControllerToParameter(slot(0), 0, row.position), row.upward);
        setRange(0, 0, 800, -200, row.curve, row.polarity != 0);
        EXPECT_EQ(FXEditor::mapControllerToParameter(slot(0), 0, row.position), row.downward);
    }
    // LINEAR with polarity: the whole middle of the pad is the middle of the range.
    setRange(0, 0, 0, 1024, 0, true);
    for (int v = 500; v <= 523; ++v)
        EXPECT_EQ(FXEditor::mapControllerToParameter(slot(0), 0, v), 512) << v;
}

TEST_F(FXEdit, PadXMovesItsAssignedParameters)
{
    q::put16(slot(2) + q::slot::xAssignMask, 0x0009); // parameters 0 and 3
    setRange(2, 0, 100, 900, 0, false);
    setRange(2, 3, 700, 20, 0, false);
    editor().setPadX(2, 1023, 10, 0);
    EXPECT_EQ(q::get16(slot(2) + q::slot::padX), 1023);
    EXPECT_EQ(value(2, 0), 900);
    EXPECT_EQ(value(2, 3), 20);
    editor().setPadX(2, 0, 10, 0);
    EXPECT_EQ(value(2, 0), 100);
    EXPECT_EQ(value(2, 3), 700);
    EXPECT_EQ(undoSteps(), 2);
    EXPECT_EQ(value(2, 0), q::get16s(q::parameterEntry(q::fxSlot(q::data::getDefaultProgramImage().data(), 2), 0)));
}

TEST_F(FXEdit, UnchangedValuesRecordNothing)
{
    editor().setDepth(1, 1023, 10, 0);         // already 1023
    editor().setParameterAssign(0, 0, 1, 10, 0); // already on pad X
    editor().setFXOnOff(0, true, 10, 0);
    editor().setRouting(0, 10, 0);
    editor().setFXType(0, 0, 10, 0); // LPF is there, but its version differs: the identity changes
    EXPECT_EQ(undoSteps(), 1);
    editor().setFXType(0, 0, 10, 0);
    editor().setFXType(0, 0, 10, 0);
    EXPECT_EQ(undoSteps(), 1);
    editor().setFXType(0, 99, 10, 0); // beyond SILENT
    EXPECT_FALSE(undo().canUndo());
}

TEST_F(FXEdit, FreezesClearTogether)
{
    editor().setXYFreeze(1, true, 10, 0);
    editor().setDepthFreeze(1, true, 10, 0);
    EXPECT_EQ(flags(1) & 6, 6);
    // Letting go of XY FREEZE lets go of both, in one step.
    editor().setXYFreeze(1, false, 10, 0);
    EXPECT_EQ(flags(1) & 6, 0);
    undo().undo();
    EXPECT_EQ(flags(1) & 6, 6);
    undoSteps();
    // DEPTH FREEZE on leaves XY FREEZE as it was.
    editor().setDepthFreeze(1, true, 10, 0);
    EXPECT_EQ(flags(1) & 6, 4);
}

TEST_F(FXEdit, RangeChangeClampsTheValue)
{
    setRange(0, 2, 0, 1023, 0, false);
    q::put16(entry(0, 2), 250);
    editor().setParameterMin(0, 2, 400, 10, 0); // above the value: the value follows, a second step
    EXPECT_EQ(q::get16s(entry(0, 2) + 2), 400);
    EXPECT_EQ(value(0, 2), 400);
    editor().setParameterMax(0, 2, 350, 10, 0); // min above max: 400 still lies between them
    EXPECT_EQ(value(0, 2), 400);
    editor().setParameterMin(0, 2, 300, 10, 0);
    EXPECT_EQ(value(0, 2), 300);
    EXPECT_EQ(undoSteps(), 5);
    EXPECT_EQ(value(0, 2), 250);
}

TEST_F(FXEdit, TypeChoices)
{
    // SILENT is the choice after the loaded units: all parameters and masks 0.
    editor().setFXType(1, 35, 10, 0);
    EXPECT_EQ(q::get32(slot(1) + 4), 240u);
    EXPECT_STREQ(reinterpret_cast<const char*>(slot(1) + 12), "SILENT");
    EXPECT_EQ(q::get32(slot(1) + 8), 0x100u);
    for (int n = 0; n < 8; ++n)
        EXPECT_EQ(value(1, n), 0);
    EXPECT_EQ(q::get16(slot(1) + q::slot::xAssignMask) | q::get16(slot(1) + q::slot::yAssignMask) |
                  q::get16(slot(1) + q::slot::depthAssignMask),
              0);
    // A type for a slot whose FX is off: the type, then FX on, as two steps.
    EXPECT_EQ(flags(1) & 1, 1);
    EXPECT_EQ(undoSteps(), 2);

    // A type of four parameters: its defaults, the rest zero, masks from the defaults.
    editor().setFXType(2, 15, 10, 0); // HALL REVERB
    EXPECT_STREQ(reinterpret_cast<const char*>(slot(2) + 12), "HALL REVERB");
    EXPECT_EQ(value(2, 2), 1023);
    EXPECT_EQ(q::get16s(entry(2, 3) + 4), 512);
    for (int n = 4; n < 8; ++n)
        EXPECT_EQ(std::vector<uint8_t>(entry(2, n), entry(2, n) + 8), std::vector<uint8_t>(8, 0));
    EXPECT_EQ(q::get16(slot(2) + q::slot::xAssignMask), 0x01);
    EXPECT_EQ(q::get16(slot(2) + q::slot::yAssignMask), 0x02);
    EXPECT_EQ(q::get16(slot(2) + q::slot::depthAssignMask), 0x08);
    // PITCH SHIFTER carries its polarity in the options.
    editor().setFXType(3, 23, 10, 0);
    EXPECT_EQ(entry(3, 0)[7] & 1, 1);
    undoSteps();

    // The same type as the device's copy of the program takes the device's parameters.
    auto& stored = container().programs[10];
    setSlotIdentity(stored.slotBytes(3), 0xFFFFFFFF, 7, 0xFFFFFFFF, "FLANGER");
    q::put16(q::parameterEntry(stored.slotBytes(3), 5), 777);
    editor().setFXType(3, 7, 10, 0);
    EXPECT_EQ(value(3, 5), 777);
    EXPECT_EQ(q::get32(slot(3) + 8), 0x100u);
}

TEST_F(FXEdit, UserUnitAsType)
{
    auto& record = container().userRecords[6];
    setHeaderIdentity(record, 0x01020304, 9, 0x010000, "MY UNIT");
    record.syncState = q::data::Quarro_UserGenericFXData::loaded;
    q::put32(record.header.data() + 52, 2);
    const uint8_t defaults[16] = {2, 0x81, 10, 0, 90, 0, 50, 0, 0, 0, 0, 0, 1, 0, 1, 0};
    std::memcpy(record.header.data() + 312, defaults, sizeof(defaults));
    host().rebuildUnitChoiceSlots();
    ASSERT_EQ(host().unitChoiceSlots, std::vector<int>{6});

    editor().setFXType(0, 35, 10, 0);
    EXPECT_EQ(q::get32(slot(0)), 0x01020304u);
    EXPECT_STREQ(reinterpret_cast<const char*>(slot(0) + 12), "MY UNIT");
    EXPECT_EQ(value(0, 0), 50);
    EXPECT_EQ(q::get16s(entry(0, 0) + 2), 10);
    EXPECT_EQ(entry(0, 0)[6], 1);
    EXPECT_EQ(entry(0, 0)[7] & 1, 1);
    EXPECT_EQ(q::get16(slot(0) + q::slot::yAssignMask), 0x01);
    EXPECT_EQ(q::get16(slot(0) + q::slot::xAssignMask), 0x00);
    for (int n = 2; n < 8; ++n)
        EXPECT_EQ(value(0, n), 0);
    EXPECT_EQ(FXEditor::findLoadedUnitPosition(slot(0)), 0);
    // SILENT moved one place on.
    editor().setFXType(0, 36, 10, 0);
    EXPECT_EQ(q::get32(slot(0) + 4), 240u);
}

TEST_F(FXEdit, RenameAndEditsWithoutACurrentProgram)
{
    editor().renameCurrentProgram("TWENTY CHARS LONG!!!", 10);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(program().body.data() + 12), 16), "TWENTY CHARS LON");
    EXPECT_EQ(program().body[28], 0); // the routing behind it is untouched
    editor().renameCurrentProgram("TWENTY CHARS LONG!!!", 10);
    EXPECT_EQ(undoSteps(), 2); // a rename always records
    // Sixteen bytes at most, and never half a character: "é" would end at byte 17.
    editor().renameCurrentProgram("FIFTEEN LETTERS\xc3\xa9", 10);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(program().body.data() + 12), 16),
              std::string("FIFTEEN LETTERS") + '\0');
    editor().renameCurrentProgram("FOURTEEN CHARS\xc3\xa9", 10);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(program().body.data() + 12), 16), "FOURTEEN CHARS\xc3\xa9");

    host().currentProgramIndex = 200;
    editor().setRouting(3, 200, 0);
    EXPECT_EQ(q::get16s(host().programs[0].body.data() + 28), 3);
}
} // namespace tessary_test::quarro
