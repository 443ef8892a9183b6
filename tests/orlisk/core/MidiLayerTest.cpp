/*
 * Checks the MIDI layer: request and dump framing, 7-bit packing, exact-length unpacking, port
 * opening, and how replies reach the SysEx handler. Each message starts with six fixed header
 * bytes, then a code byte at index 6 and an optional parameter byte. The reply test uses the
 * simulated device's split packets and a second listener to show that the client reassembles
 * replies, dispatches them on the message thread, and drops replies to earlier requests.
 */
#include "orlisk/OrliskFixture.h"
#include "midi/SevenBitCodec.h"

namespace orlisk_test
{
namespace
{
class MidiLayer : public OrliskFixture
{
};

// Builds a byte list from integer literals, each truncated to one byte.
Bytes hex(std::initializer_list<int> values)
{
    Bytes b;
    for (int v : values)
        b.push_back((std::uint8_t) v);
    return b;
}
} // namespace

TEST_F(MidiLayer, RequestsCarryTheirParameterByte)
{
    // The parameter byte follows the code at index 7, and requests without a parameter end right
    // after the code.
    EXPECT_EQ(hex({0xF0, 0x42, 0x30, 0x00, 0x01, 0x60, 0x1D, 0x05, 0xF7}), mc::makeRequest(mc::code::projectRequest, 5));
    EXPECT_EQ(hex({0xF0, 0x42, 0x30, 0x00, 0x01, 0x60, 0x18, 0x23, 0xF7}), mc::makeRequest(mc::code::melodyRequest, 0x23));
    EXPECT_EQ(hex({0xF0, 0x42, 0x30, 0x00, 0x01, 0x60, 0x70, 0xF7}), mc::makeRequest(mc::code::finalize));
    EXPECT_EQ(hex({0xF0, 0x42, 0x30, 0x00, 0x01, 0x60, 0x0E, 0xF7}), mc::makeRequest(mc::code::globalRequest));
}

TEST_F(MidiLayer, DumpsHaveTheirSpecifiedLengths)
{
    const Bytes data(6176, 0xFF);
    struct Case
    {
        std::uint8_t code;
        int parameter;
        int size;
        std::size_t length;
    };
    // Length is 8 header bytes (code and parameter included) plus packed data plus F7. For 512
    // bytes, 73 groups of 7 pack into 584, and the last byte needs 2 more: 8 + 586 + 1 = 595.
    // Parameter -1 drops the parameter byte, giving 594.
    const Case cases[] = {{0x4D, 1, 512, 595}, {0x48, 0x1F, 3104, 3557}, {0x49, 3, 6176, 7068},
                          {0x45, 2, 2048, 2350}, {0x47, 4, 36, 51},      {0x50, -1, 512, 594}};
    for (const auto& c : cases)
    {
        const auto m = mc::makeDump(c.code, c.parameter, data.data(), c.size);
        EXPECT_EQ(c.length, m.size()) << (int) c.code;
        EXPECT_EQ(0xF7, m.back());
        EXPECT_EQ(c.code, m[6]);
    }
}

TEST_F(MidiLayer, PackingOfAllOnesGivesFullGroupsAndAShortLastGroup)
{
    const Bytes ones(36, 0xFF);
    const auto m = mc::makeDump(0x47, 0, ones.data(), 36);
    // The packed body lies between the parameter byte and F7. 36 ones make five full groups of
    // eight 7F, then the last byte needs a high-bits byte holding only bit 0 and its low seven
    // bits.
    Bytes packed(m.begin() + 8, m.end() - 1);
    Bytes expected;
    for (int g = 0; g < 5; ++g)
        expected.insert(expected.end(), 8, 0x7F);
    expected.push_back(0x01);
    expected.push_back(0x7F);
    EXPECT_EQ(expected, packed);
}

TEST_F(MidiLayer, DumpIsUnpackedOnlyAtItsExactLength)
{
    const auto data = tessary_test::SimulatedOrlisk::makeBytes(512, 3);
    auto m = mc::makeDump(0x50, -1, data.data(), 512);
    Bytes out(512);
    {
        CZQBMidiMessage message(m.data(), (int) m.size());
        // The data starts at offset 7 because this dump has no parameter byte.
        ASSERT_TRUE(mc::unpackDump(message, mc::globalDumpLength, 7, out.data(), 512));
        EXPECT_EQ(data, out);
    }
    for (int delta : {-1, 1})
    {
        auto changed = m;
        // Removing the last data byte or inserting an extra one before F7 changes the length by
        // one, and either must be refused.
        if (delta < 0)
            changed.erase(changed.end() - 2);
        else
            changed.insert(changed.end() - 1, 0x00);
        CZQBMidiMessage message(changed.data(), (int) changed.size());
        EXPECT_FALSE(mc::unpackDump(message, mc::globalDumpLength, 7, out.data(), 512)) << delta;
    }
}

TEST_F(MidiLayer, PortsOpenByNameOrReportWhatIsMissing)
{
    tessary_test::SimulatedOrlisk device(tessary_test::virtualMidiService());
    services.preferences.midiPortManualSetting = true;
    services.preferences.midiInPortName = "";
    services.preferences.midiOutPortName = "";
    // Return values seen here: 1 with no input port named, 2 with the input open but no output
    // named, 3 when the named output does not exist, 0 once both are open.
    EXPECT_EQ(1u, mc::openPorts());
    services.preferences.midiInPortName = device.inputPortName();
    EXPECT_EQ(2u, mc::openPorts());
    services.preferences.midiOutPortName = "Nowhere - MIDI IN";
    EXPECT_EQ(3u, mc::openPorts());
    EXPECT_EQ(-1, mc::moduleClient().getSourceIndex()) << "the input opened first is closed again";
    services.preferences.midiOutPortName = device.outputPortName();
    EXPECT_EQ(0u, mc::openPorts());

    // Without manual ports the chosen device's names count.
    mc::moduleClient().closeInput();
    mc::moduleClient().closeOutput();
    services.preferences.midiPortManualSetting = false;
    EXPECT_EQ(1u, mc::openPorts());
    connect(device);
    EXPECT_EQ(0u, mc::openPorts());
}

TEST_F(MidiLayer, RepliesReachTheHandlerOnTheMessageThreadOnlyWhileARequestWaits)
{
    tessary_test::SimulatedOrlisk device(tessary_test::virtualMidiService());
    connect(device);
    ASSERT_EQ(0u, mc::openPorts());
    std::vector<Bytes> seen;
    bool onMessageThread = true;
    mc::setSysExHandler(
        [&](CZQBMidiMessage& m)
        {
            onMessageThread = onMessageThread && juce::MessageManager::getInstance()->isThisTheMessageThread();
            seen.emplace_back(m.data, m.data + m.length);
        });
    device.packetSize = 1; // split at every byte: the client reassembles
    mc::requestScale(1);
    ASSERT_TRUE(tessary_test::pumpUntil([&] { return !seen.empty(); }));
    EXPECT_TRUE(onMessageThread);
    EXPECT_EQ((std::size_t) mc::scaleDumpLength, seen[0].size());

    // A reply that came in before the next message was sent answers what
    // is no longer asked: it is dropped, even while it waits in the queue.
    struct Counter : public CZQBMidiListener
    {
        void onSysExMessage(CZQBMidi*, CZQBMidiMessage&) override { ++count; }
        std::atomic<int> count{0};
    } counter;
    mc::moduleClient().addListener(&counter);
    mc::requestScale(2);
    // waitUntil does not pump messages, so the reply to scale 2 arrives at the client but cannot
    // reach the handler before scale 3 is requested.
    ASSERT_TRUE(tessary_test::waitUntil([&] { return counter.count == 1; }));
    mc::requestScale(3);
    ASSERT_TRUE(tessary_test::pumpUntil([&] { return seen.size() >= 2; }));
    mc::moduleClient().removeListener(&counter);
    tessary_test::pumpMessages(20);
    ASSERT_EQ(2u, seen.size());
    // Byte 7 is the parameter byte, so the only reply passed on is the one for scale 3.
    EXPECT_EQ(3, seen[1][7]);

    // With the handler removed, replies still arrive but nothing records them.
    mc::clearCallbacks();
    mc::requestScale(4);
    tessary_test::pumpUntil([&] { return seen.size() >= 3; }, 500);
    EXPECT_EQ(2u, seen.size()) << "no handler installed";
}
} // namespace orlisk_test
