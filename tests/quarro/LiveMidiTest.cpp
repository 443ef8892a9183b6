#include "quarro/QuarroFixture.h"

namespace tessary_test::quarro
{
namespace
{
using q::data::Quarro_ProgramData;

class LiveMidi : public QuarroFixture
{
protected:
    void SetUp() override
    {
        QuarroFixture::SetUp();
        selectProgram(0);
        host().programs[0].state = Quarro_ProgramData::inStep;
        setNrpnSwitch(true);
        // The device's running state is the module's own: start it from nothing selected.
        receive({0xB0, 32, 0});
        receive({0xB0, 99, 127});
        receive({0xB0, 98, 127});
        device->clearReceived();
    }

    void setNrpnSwitch(bool on) { container().globalValues[3 * 7 + 2] = on ? 1 : 0; }

    // Hands a message to the short-message handler as the MIDI layer does.
    void receive(const Bytes& bytes)
    {
        CZQBMidiMessage message(bytes.data(), int(bytes.size()));
        dc::onShortMessage(message);
    }

    const uint8_t* slot(int s) { return host().programs[0].slotBytes(s); }
    int value(int s, int n) { return q::get16s(q::parameterEntry(slot(s), n)); }


    bool waitForShort(size_t count)
    {
        return waitFor([&] { return shortMessagesSent().size() >= count; });
    }
};
} // namespace

TEST_F(LiveMidi, ProgramChangeRows)
{
    struct Row
    {
        int bank;
        Bytes message;
        int selected; // -1: dropped
    };
    const std::vector<Row> rows = {
        {0, {0xC0, 5}, 5},    {1, {0xC0, 5}, 105},   {1, {0xC0, 99}, 199}, {1, {0xC0, 100}, -1},
        {0, {0xC0, 100}, 100}, {0, {0xC0, 101}, -1}, {0, {0xC3, 7}, -1},   {0, {0xC0}, -1},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(hexOf(row.message.data(), row.message.size()));
        receive({0xB0, 32, uint8_t(row.bank)});
        host().currentProgramIndex = 0;
        receive(row.message);
        EXPECT_EQ(host().currentProgramIndex, row.selected < 0 ? 0 : row.selected);
    }
    // Bank values beyond 1 leave the bank as it was.
    receive({0xB0, 32, 1});
    receive({0xB0, 32, 2});
    receive({0xC0, 5});
    EXPECT_EQ(host().currentProgramIndex, 105);
    EXPECT_EQ(dc::getLastSentControlValues()[18], 0xFF); // a chosen program resends everything
}

TEST_F(LiveMidi, ControlChangeRows)
{
    // FX on of slot 1 (controller 106): 0 switches it off.
    receive({0xB0, 106, 0});
    EXPECT_EQ(slot(0)[q::slot::flags] & 1, 0);
    // FX type of slot 2 (controller 81): a stepped choice of the 36 SLOT FX items.
    receive({0xB0, 81, 6});
    EXPECT_EQ(q::get32(slot(1) + 4), 2u); // 6 / (128 / 36) = 2: HPF
    EXPECT_EQ(slot(1)[q::slot::flags] & 1, 1); // choosing a type switches it on
    // Out gain is NRPN only; controller 0 and unmapped controllers do nothing.
    const auto before = host().programs[0].body;
    receive({0xB0, 0, 64});
    receive({0xB0, 19, 64});
    receive({0xB0, 47, 64});
    receive({0xB1, 106, 127}); // another channel
    EXPECT_EQ(host().programs[0].body, before);

    // Pad X of slot 1 (controller 16) only fills the cache while XY FREEZE is off ...
    receive({0xB0, 16, 64});
    EXPECT_EQ(q::get16(slot(0) + q::slot::padX), 0);
    EXPECT_EQ(editor().cache.padX[0], 512);
    // ... and moves the pad and its assigned parameter when it is on.
    editor().setXYFreeze(0, true, 0, 0);
    receive({0xB0, 16, 127}); // the coarse half
    EXPECT_EQ(q::get16(slot(0) + q::slot::padX), 1016);
    receive({0xB0, 48, 127}); // the fine half
    EXPECT_EQ(q::get16(slot(0) + q::slot::padX), 1023);
    EXPECT_EQ(value(0, 0), 1023); // CUTOFF follows pad X
    // The depth of all slots (controller 14) moves each slot without DEPTH FREEZE.
    editor().setDepthFreeze(2, true, 0, 0);
    receive({0xB0, 14, 0});
    EXPECT_EQ(q::get16(slot(0) + q::slot::depth), 0);
    EXPECT_EQ(q::get16(slot(2) + q::slot::depth), 1023);

    // Nothing is taken while no program is being edited or the program is not on the device.
    host().currentProgramIndex = 200;
    const auto program0 = host().programs[0].body;
    receive({0xB0, 106, 127});
    EXPECT_EQ(host().programs[0].body, program0);
    host().currentProgramIndex = 0;
    host().programs[0].state = Quarro_ProgramData::notOnDevice;
    receive({0xB0, 106, 127});
    EXPECT_EQ(host().programs[0].body, program0);
}

TEST_F(LiveMidi, NrpnRows)
{
    struct Row
    {
        const char* name;
        int high, low, msb, lsb;
        std::function<int()> read;
        int expected;
    };
    const std::vector<Row> rows = {
        {"routing 100", 0, 0, 100, -1, [&] { return q::get16s(host().programs[0].body.data() + 28); }, 4},
        {"routing 126", 0, 0, 126, -1, [&] { return q::get16s(host().programs[0].body.data() + 28); }, 5},
        {"routing 127", 0, 0, 127, -1, [&] { return q::get16s(host().programs[0].body.data() + 28); }, 5},
        {"release mode", 1, 122, 70, -1, [&] { return (slot(0)[q::slot::flags] >> 3) & 1; }, 1},
        {"in select", 2, 120, 90, -1, [&] { return int(slot(1)[q::slot::inSelect]); }, 2},
        {"out gain", 1, 123, 32, 0, [&] { return q::get16s(slot(0) + q::slot::outGain); }, 256},
        {"curve", 3, 4 + 8, 100, -1, [&] { return int(q::parameterEntry(slot(2), 1)[6]); }, 4},
        {"value", 1, 1, 64, -1, [&] { return value(0, 0); }, 512},
        {"assign", 4, 0 + 8 * 2, 40, -1,
         [&] { return q::fx::data::FXEditor::getSlotField(host().programs[0], 2, 15 + 54); }, 1},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.name);
        receive({0xB0, 99, uint8_t(row.high)});
        receive({0xB0, 98, uint8_t(row.low)});
        receive({0xB0, 6, uint8_t(row.msb)});
        if (row.lsb >= 0)
            receive({0xB0, 38, uint8_t(row.lsb)});
        EXPECT_EQ(row.read(), row.expected);
    }
}

TEST_F(LiveMidi, NrpnOutsideTheSendersRangeIsIgnored)
{
    const auto before = host().programs[0].body;
    // Data entry with nothing selected.
    receive({0xB0, 6, 100});
    // Slot numbers beyond the four slots, low parts beyond the tables.
    for (const Bytes& select : {Bytes{5, 1}, Bytes{9, 122}, Bytes{126, 0}, Bytes{1, 72}, Bytes{1, 6}, Bytes{1, 124}})
    {
        receive({0xB0, 99, select[0]});
        receive({0xB0, 98, select[1]});
        receive({0xB0, 6, 100});
        receive({0xB0, 38, 100});
    }
    EXPECT_EQ(host().programs[0].body, before);

    // With NRPN MESSAGES off the selection is not taken either.
    setNrpnSwitch(false);
    receive({0xB0, 99, 0});
    receive({0xB0, 98, 0});
    setNrpnSwitch(true);
    receive({0xB0, 6, 100});
    EXPECT_EQ(host().programs[0].body, before);
}

TEST_F(LiveMidi, NrpnOfAParameterWithoutRangeDividesByNothing)
{
    // A user unit whose parameter has min = max.
    setHeaderIdentity(container().userRecords[0], 0x4444, 1, 0x010000, "FLAT");
    auto& h = container().userRecords[0].header;
    q::put32(h.data() + 52, 1);
    q::put16(h.data() + 56, 5);
    q::put16(h.data() + 58, 5);
    container().userRecords[0].syncState = q::data::Quarro_UserGenericFXData::loaded;
    host().rebuildUnitChoiceSlots();
    setSlotIdentity(host().programs[0].slotBytes(0), 0x4444, 1, 0x010000, "FLAT");
    receive({0xB0, 99, 1});
    receive({0xB0, 98, 1});
    receive({0xB0, 38, 40});
    receive({0xB0, 6, 40});
    EXPECT_EQ(value(0, 0), 5);
    dc::sendProgramParameterCC(0x1900, 5);
}

TEST_F(LiveMidi, SendingKeepsTheControllerCache)
{
    dc::resetControlChangeCache();
    // A 14-bit pair: depth of slot 1 (controllers 18 and 50).
    dc::sendProgramParameterCC(0x1200, 1023);
    dc::sendProgramParameterCC(0x1200, 1023); // equal to the cached pair: nothing
    dc::sendProgramParameterCC(0x1200, 512);  // only the coarse half changes
    // A single controller: FX on of slot 1 (106), sent once for the same value ...
    dc::sendProgramParameterCC(0x0900, 1);
    dc::sendProgramParameterCC(0x0900, 1);
    // ... but the freeze (105) every time.
    dc::sendProgramParameterCC(0x0A00, 1);
    dc::sendProgramParameterCC(0x0A00, 1);
    // NRPN: routing 4, and a parameter value with its fine half.
    dc::sendProgramParameterCC(0x0700, 4);
    dc::sendProgramParameterCC(0x1900, 512);
    // Nothing for ids beyond the table or without a controller.
    dc::sendProgramParameterCC(0x6200, 1);
    dc::sendProgramParameterCC(0x0600, 1);
    ASSERT_TRUE(waitForShort(14));
    const std::vector<Bytes> expected = {
        {0xB0, 18, 127}, {0xB0, 50, 127}, {0xB0, 18, 64}, {0xB0, 50, 0}, {0xB0, 106, 127}, {0xB0, 105, 127},
        {0xB0, 105, 127}, {0xB0, 99, 0}, {0xB0, 98, 0}, {0xB0, 6, 84}, {0xB0, 99, 1},
        {0xB0, 98, 1}, {0xB0, 6, 64}, {0xB0, 38, 0},
    };
    auto sent = shortMessagesSent();
    sent.resize(std::min(sent.size(), expected.size()));
    EXPECT_EQ(sent, expected);
    EXPECT_EQ(dc::getLastSentControlValues()[18], 64);
    EXPECT_EQ(dc::getLastSentControlValues()[50], 0);

    // After a reset both halves go out again.
    device->clearReceived();
    dc::resetControlChangeCache();
    dc::sendProgramParameterCC(0x1200, 512);
    ASSERT_TRUE(waitForShort(2));
    EXPECT_EQ(shortMessagesSent(), (std::vector<Bytes>{{0xB0, 18, 64}, {0xB0, 50, 0}}));
}

TEST_F(LiveMidi, ClosedOutputCachesNothing)
{
    dc::resetControlChangeCache();
    mc::getClient().closeOutput();
    dc::sendProgramParameterCC(0x0900, 1);
    dc::sendProgramParameterCC(0x1200, 100);
    EXPECT_EQ(dc::getLastSentControlValues()[106], 0xFF);
    EXPECT_EQ(dc::getLastSentControlValues()[18], 0xFF);
}
} // namespace tessary_test::quarro
