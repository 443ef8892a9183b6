/*
 * Drives a CZQBMidi client through the virtual MIDI service and records every listener callback as
 * one tagged text line. The fixture opens the client's input on a virtual source. deliver sends
 * packets from that source, flushes the service and takes the log, so each check compares exactly
 * the lines its packets caused. The tests cover how packet bytes become short messages and SysEx
 * with progress reports, the ceiling on one SysEx, port opening and its error texts, sending, and
 * setup-change notifications to listeners.
 */
#include "midi/CZQBMidi.h"
#include "support/VirtualMidi.h"

#include <gtest/gtest.h>

#include <mutex>

using Bytes = std::vector<std::uint8_t>;

namespace
{
// Formats bytes as upper-case hex pairs separated by single spaces, so {0xF0, 0x01} becomes "F0
// 01". The four-char buffer holds a space, two digits and the terminator.
std::string hex(const std::uint8_t* bytes, int count)
{
    std::string s;
    char b[4];
    for (int i = 0; i < count; ++i)
    {
        std::snprintf(b, sizeof(b), i == 0 ? "%02X" : " %02X", bytes[i]);
        s += b;
    }
    return s;
}

// Writes every notification down as one line, in the order they came.
struct Recorder : CZQBMidiListener
{
    // Guards the log, because callbacks arrive on the service's thread while the test reads on its
    // own.
    std::mutex mutex;
    std::vector<std::string> events;

    void add(std::string e)
    {
        std::lock_guard<std::mutex> lock(mutex);
        events.push_back(std::move(e));
    }
    std::vector<std::string> take()
    {
        std::lock_guard<std::mutex> lock(mutex);
        // Returns the lines so far and leaves the log empty.
        return std::exchange(events, {});
    }

    // The first letter tags the callback: S short message, X whole SysEx, R progress (with the
    // byte count before the colon), T sent length, C setup change.
    void onShortMessage(CZQBMidi*, CZQBMidiMessage& m) override { add("S " + hex(m.data, m.length)); }
    void onSysExMessage(CZQBMidi*, CZQBMidiMessage& m) override { add("X " + hex(m.data, m.length)); }
    void onSysExReceiving(CZQBMidi*, int n, const std::uint8_t* p) override
    {
        add("R " + std::to_string(n) + ": " + hex(p, n));
    }
    void onSysExSent(CZQBMidi*, int length) override { add("T " + std::to_string(length)); }
    void onSetupChanged(CZQBMidi*) override { add("C"); }
};

// A MIDI client whose input is connected to a source on the virtual service,
// so that every packet goes through the service's thread and the client's
// real read callback.
class MidiClientTest : public testing::Test
{
protected:
    void SetUp() override
    {
        source = service.addSource("Edge Test", "OUT");
        ASSERT_TRUE(midi.createClient("VexloTessaryEditor"));
        ASSERT_TRUE(midi.openInputByName("Edge Test - OUT"));
        midi.addListener(&recorder);
        // Discards whatever opening produced, so every test starts from an empty log.
        service.flush();
        recorder.take();
    }

    std::vector<std::string> deliver(const std::vector<Bytes>& packets)
    {
        for (auto& p : packets)
            source->send(p);
        // Flushing before taking lets the events from these packets reach the log first.
        service.flush();
        return recorder.take();
    }

    // A shared service; the source added in SetUp is released with the fixture.
    tessary_editor::platform::VirtualMidiService& service = tessary_test::virtualMidiService();
    std::unique_ptr<tessary_editor::platform::VirtualMidiService::Endpoint> source;
    CZQBMidi midi;
    Recorder recorder;
};

struct EdgeCase
{
    const char* name;
    std::vector<Bytes> packets;
    std::vector<std::string> expected;
};
} // namespace

TEST_F(MidiClientTest, PacketsBecomeMessagesAsTheClientSpecifies)
{
    // A short message needs its full length and its own status byte, so lone data bytes, a note
    // cut short and the repeated note without a status all vanish. Inside SysEx, a clock byte is
    // passed on at once, left out of the X line, but still counted in the progress. Active sensing
    // or a note instead ends the SysEx with no X and no progress.
    const std::vector<EdgeCase> cases = {
        {"two notes in one packet", {{0x90, 0x3C, 0x7F, 0x80, 0x3C, 0x00}}, {"S 90 3C 7F", "S 80 3C 00"}},
        {"data bytes alone", {{0x3C, 0x7F}}, {}},
        {"note cut short", {{0x90, 0x3C}}, {}},
        {"no running status", {{0x90, 0x3C, 0x7F, 0x3D, 0x7F}}, {"S 90 3C 7F"}},
        {"program change and song select", {{0xC0, 0x05, 0xF3, 0x01}}, {"S C0 05", "S F3 01"}},
        {"lone clock", {{0xF8}}, {"S F8"}},
        {"clock inside SysEx",
         {{0xF0, 0x01, 0xF8, 0x02, 0xF7}},
         {"S F8", "R 5: F0 01 F8 02 F7", "X F0 01 02 F7"}},
        {"SysEx over three packets",
         {{0xF0, 0x01, 0x02}, {0x03, 0x04}, {0x05, 0xF7}},
         {"R 3: F0 01 02", "R 2: 03 04", "R 2: 05 F7", "X F0 01 02 03 04 05 F7"}},
        {"SysEx broken by a note", {{0xF0, 0x01, 0x02, 0x90, 0x3C, 0x7F}}, {"S 90 3C 7F"}},
        {"active sensing breaks SysEx", {{0xF0, 0x01, 0xFE, 0x02, 0xF7}}, {"S FE"}},
        {"SysEx then note",
         {{0xF0, 0x01, 0x02, 0xF7, 0x90, 0x3C, 0x7F}},
         {"R 4: F0 01 02 F7", "X F0 01 02 F7", "S 90 3C 7F"}},
        {"data before F0 dropped", {{0x3C, 0xF0, 0x01, 0xF7}}, {"R 3: F0 01 F7", "X F0 01 F7"}},
        {"note cut short after SysEx", {{0xF0, 0x01, 0xF7, 0x90, 0x3C}}, {"R 3: F0 01 F7", "X F0 01 F7"}},
        {"F0 opening a packet continues the message",
         {{0xF0, 0x01}, {0xF0, 0x02, 0xF7}},
         {"R 2: F0 01", "R 3: F0 02 F7", "X F0 01 F0 02 F7"}},
        {"a new message in the rest after F7 is reported by both walks",
         {{0xF0, 0x01, 0xF7, 0xF0, 0x02}, {0x03, 0xF7}},
         {"R 3: F0 01 F7", "X F0 01 F7", "R 2: F0 02", "R 5: F0 01 F7 F0 02", "R 2: 03 F7", "X F0 02 03 F7"}},
    };
    // An F0 opening a packet while a SysEx is open is appended, not a restart. After an F7, the
    // rest of that packet gets two progress lines: one for the rest alone and one for the whole
    // packet.
    for (const auto& c : cases)
        EXPECT_EQ(deliver(c.packets), c.expected) << c.name;
}

// However the stream is cut into packets, the same messages come out and
// the progress of one message adds up to its bytes on the wire.
TEST_F(MidiClientTest, SysExSurvivesEverySplit)
{
    // i * 7 % 128 keeps every inner byte below 0x80, so none reads as a status byte.
    Bytes longMessage(3000);
    longMessage.front() = 0xF0;
    for (std::size_t i = 1; i + 1 < longMessage.size(); ++i)
        longMessage[i] = (std::uint8_t)(i * 7 % 128);
    longMessage.back() = 0xF7;

    struct Stream
    {
        Bytes bytes;
        std::vector<std::string> messages;
        // True for a stream of one SysEx. Only then must the progress add up to the stream length,
        // since a second message in one packet is counted twice.
        bool single;
    };
    const std::vector<Stream> streams = {
        {{0xF0, 0x42, 0x50, 0x01, 0x00, 0x01, 0x69, 0x01, 0x00, 0x00, 0x01, 0x00, 0x02, 0x00, 0xF7},
         {"X F0 42 50 01 00 01 69 01 00 00 01 00 02 00 F7"},
         true},
        {{0xF0, 0x01, 0xF8, 0x02, 0xF7}, {"S F8", "X F0 01 02 F7"}, true},
        {{0xF0, 0x01, 0xF7, 0xF0, 0x02, 0x03, 0xF7}, {"X F0 01 F7", "X F0 02 03 F7"}, false},
        {longMessage, {"X " + hex(longMessage.data(), (int) longMessage.size())}, true},
    };

    auto check = [&](const Stream& s, const std::vector<Bytes>& packets, const std::string& how)
    {
        int progress = 0;
        std::vector<std::string> messages;
        for (auto& e : deliver(packets))
        {
            // A progress line reads like "R 5: ..."; stoi takes the count and stops at the colon.
            if (e[0] == 'R')
                progress += std::stoi(e.substr(2));
            else
                messages.push_back(e);
        }
        EXPECT_EQ(messages, s.messages) << how;
        if (s.single)
        {
            // For the clock stream this total is 5: the F8 counts toward progress though the X
            // line omits it.
            EXPECT_EQ(progress, (int) s.bytes.size()) << how;
        }
    };

    for (const auto& s : streams)
    {
        std::vector<Bytes> everyByte;
        for (auto b : s.bytes)
            everyByte.push_back({b});
        check(s, everyByte, "one byte per packet");
        // Every cut into two packets; the long message only at a sample of cuts.
        const std::size_t step = s.bytes.size() > 100 ? 97 : 1;
        for (std::size_t cut = 1; cut < s.bytes.size(); cut += step)
            check(s,
                  {Bytes(s.bytes.begin(), s.bytes.begin() + (long) cut),
                   Bytes(s.bytes.begin() + (long) cut, s.bytes.end())},
                  "cut at " + std::to_string(cut));
    }
}

TEST_F(MidiClientTest, AStreamPastTheCeilingIsDroppedAndTheClientGoesOn)
{
    Bytes packet(4096, 0x11);
    source->send(Bytes{0xF0});
    // maxLength / 4096 + 2 full packets after the F0 carry more than maxLength + 4096 bytes, so
    // the open SysEx passes the ceiling whatever the remainder.
    const int packets = CSysExBuffer::maxLength / (int) packet.size() + 2;
    for (int i = 0; i < packets; ++i)
        source->send(packet);
    // After the dropped stream, 0x22 and 0x33 are stray data bytes and the F7 yields no X. The
    // clock, the next SysEx and the note still come through.
    source->send(Bytes{0x22, 0xF8, 0x33, 0xF7, 0xF0, 0x01, 0xF7, 0x90, 0x3C, 0x7F});
    service.flush();
    std::vector<std::string> messages;
    for (auto& e : recorder.take())
        if (e[0] != 'R')
            messages.push_back(e);
    EXPECT_EQ(messages, (std::vector<std::string>{"S F8", "X F0 01 F7", "S 90 3C 7F"}));

    // A message just below the ceiling still arrives whole.
    Bytes big((std::size_t) CSysExBuffer::maxLength, 0x05);
    big.front() = 0xF0;
    big.back() = 0xF7;
    source->send(big, 4096);
    service.flush();
    int whole = 0;
    for (auto& e : recorder.take())
        whole += e[0] == 'X' && e.size() == 2 + 3 * big.size() - 1;
    EXPECT_EQ(whole, 1);
}

TEST_F(MidiClientTest, PortsOpenOnceByIndexOrNameAndFailWithTheirTexts)
{
    CZQBMidi other;
    EXPECT_FALSE(midi.createClient("again"));
    EXPECT_EQ(midi.getLastError(), "Client is already created.");

    // A second input on the same client is refused, with its own error text.
    EXPECT_FALSE(midi.openInput(0));
    EXPECT_EQ(midi.getLastError(), "MIDI IN already opened.");
    // The open input is untouched.
    EXPECT_EQ(deliver({{0xF8}}), (std::vector<std::string>{"S F8"}));

    ASSERT_TRUE(other.createClient("other"));
    // An index below zero or equal to the count is rejected; the output side has its own text.
    EXPECT_FALSE(other.openInput(-1));
    EXPECT_EQ(other.getLastError(), "Not found MIDI IN device.");
    EXPECT_FALSE(other.openInput(other.getNumberOfSources()));
    EXPECT_FALSE(other.openOutput(other.getNumberOfDestinations()));
    EXPECT_EQ(other.getLastError(), "Not found MIDI Out device.");
    EXPECT_FALSE(other.openInputByName("Edge Test - NOPE"));
    EXPECT_EQ(other.getSourceIndex(), -1);
    // Sending fails while no output is open.
    EXPECT_FALSE(other.send(Bytes{0x90, 0x3C, 0x7F}.data(), 3));

    midi.closeInput();
    EXPECT_EQ(midi.getSourceIndex(), -1);
    // With the input closed, a clock from the source reaches no listener.
    EXPECT_TRUE(deliver({{0xF8}}).empty());
    ASSERT_TRUE(midi.openInputByName("Edge Test - OUT"));
    EXPECT_EQ(midi.getSourceName(midi.getSourceIndex()), "Edge Test - OUT");
    EXPECT_EQ(deliver({{0xF8}}), (std::vector<std::string>{"S F8"}));

    // A client that was never created cannot open a port.
    CZQBMidi noClient;
    EXPECT_FALSE(noClient.openInput(0));
}

TEST_F(MidiClientTest, SendsShortMessagesByTheirStatusAndReportsSysExWhenSent)
{
    std::mutex mutex;
    std::vector<Bytes> got;
    // The callback runs on the service's thread, hence the lock around got.
    auto destination = service.addDestination("Edge Test", "IN",
                                              [&](const std::uint8_t* b, int n)
                                              {
                                                  std::lock_guard<std::mutex> lock(mutex);
                                                  got.emplace_back(b, b + n);
                                              });
    ASSERT_TRUE(midi.openOutputByName("Edge Test - IN"));
    EXPECT_FALSE(midi.openOutput(0));
    EXPECT_EQ(midi.getLastError(), "MIDI OUT already opened.");

    const Bytes identity = {0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xF7};
    EXPECT_TRUE(midi.send(identity.data(), 6));
    EXPECT_TRUE(midi.send(Bytes{0x90, 0x3C}.data(), 2));       // padded to its status length
    EXPECT_TRUE(midi.send(Bytes{0xC0, 0x05, 0x66}.data(), 3)); // cut to its status length
    EXPECT_TRUE(midi.send(Bytes{0xF8}.data(), 1));
    // Data bytes without a status are refused and never reach the destination.
    EXPECT_FALSE(midi.send(Bytes{0x3C, 0x7F}.data(), 2));
    service.flush();
    {
        std::lock_guard<std::mutex> lock(mutex);
        EXPECT_EQ(got, (std::vector<Bytes>{identity, {0x90, 0x3C, 0x00}, {0xC0, 0x05}, {0xF8}}));
    }
    const auto events = recorder.take();
    // Only the SysEx raises a sent notification, carrying its 6 bytes; the short messages raise
    // none.
    EXPECT_EQ(std::count(events.begin(), events.end(), "T 6"), 1) << testing::PrintToString(events);

    // A destination gone before the send: nothing pretends to have been sent.
    destination.reset();
    service.flush();
    recorder.take();
    // With the destination gone, the send returns false and, as checked below, yields no T line.
    EXPECT_FALSE(midi.send(identity.data(), 6));
    service.flush();
    for (auto& e : recorder.take())
        EXPECT_NE(e[0], 'T');
}

TEST_F(MidiClientTest, ListenersHearSetupChangesOnceEachAndCanBeRemoved)
{
    Recorder second;
    midi.addListener(&second);
    // The repeat registration still brings one C per change, as the checks show.
    midi.addListener(&second);
    // A new source changes the setup, so each listener gets one C.
    auto extra = service.addSource("Edge Test", "OUT 2");
    service.flush();
    EXPECT_EQ(recorder.take(), (std::vector<std::string>{"C"}));
    EXPECT_EQ(second.take(), (std::vector<std::string>{"C"}));
    midi.removeListener(&second);
    // Removing that source is a second change, heard only by the listener still registered.
    extra.reset();
    service.flush();
    EXPECT_EQ(recorder.take(), (std::vector<std::string>{"C"}));
    EXPECT_TRUE(second.take().empty());
    midi.removeAllListeners();
    // With no listeners left, a delivered clock leaves the log empty.
    EXPECT_TRUE(deliver({{0xF8}}).empty());
}
