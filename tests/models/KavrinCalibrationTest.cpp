// The touch-pad calibration exchange on the editor's transfer client
// against a simulated Kavrin: a whole run from the device's own replies, the
// exchange as a table of (state, incoming message) to (next state, commands
// sent), and the refusals.

#include "support/MessagePump.h"
#include "support/SimulatedKavrin.h"
#include "support/TransferBench.h"
#include "support/VirtualMidi.h"

#include "midi/CZQBMidi.h"
#include "midi/DeviceId.h"
#include "midi/MasterConnectionManager.h"
#include "models/kavrin/KavrinCalibStateController.h"

#include <gtest/gtest.h>

using kavrin::KavrinCalibStateController;
using tessary_test::SimulatedKavrin;
using Bytes = std::vector<std::uint8_t>;
using State = KavrinCalibStateController::State;

namespace kavrin_calibration_test
{
// The channel the simulated device answers on; the table shows that replies on any other channel
// are ignored.
constexpr int deviceChannel = 3;

// Builds a universal identity reply. Its device id, family byte and length are chosen by the
// caller; resize pads with zeros or truncates, and the last byte is forced to F7. With length 14,
// byte 13 becomes F7. With 16, a zero is added and then overwritten, leaving F7 at both byte 14
// and byte 15.
Bytes identityReply(std::uint8_t deviceId = 0x03, std::uint8_t familyLow = 0x36, std::size_t length = 15)
{
    Bytes m{0xF0, 0x7E, deviceId, 0x06, 0x02, 0x42, familyLow, 0x01, 0x00, 0x00, 0x01, 0x00, 0x02, 0x00, 0xF7};
    m.resize(length, 0x00);
    m.back() = 0xF7;
    return m;
}

// A device reply on the given channel, placed in the low bits of 0x40; code 0x23 is the
// acknowledgement and 0x24 is the one the table calls negative.
Bytes reply(int channel, std::uint8_t code = 0x23)
{
    return {0xF0, 0x42, (std::uint8_t)(0x40 | channel), 0x00, 0x01, 0x36, 0x01, 0x00, 0x00, code, 0xF7};
}

// The editor's transfer client and a Kavrin on the service, its replies off
// unless a test lets it answer.
class Calibration : public ::testing::Test
{
protected:
    // The bench provides the Kavrin's transfer client and connection manager; the device sits on
    // the virtual MIDI service as "Kavrin Cal".
    Calibration()
        : bench(tessary_test::controller_models::kavrin),
          device(tessary_test::virtualMidiService(), {{"Kavrin Cal"}})
    {
        device.channel = deviceChannel;
        // Silent, so tests drive each step through deliver; only the whole-run test lets the
        // device answer.
        device.silent = true;
        id.modelIndex = 4;
        // The editor's input is the device's MIDI OUT and its output is the device's MIDI IN.
        id.inputName = "Kavrin Cal - MIDI OUT";
        id.outputName = "Kavrin Cal - MIDI IN";
    }
    // Cancelled in the destructor body, before any member is destroyed, so no run outlives the
    // bench or the device.
    ~Calibration() override { controller.cancel(); }

    MasterConnectionManager& connections() { return bench.connectionManager(); }
    CZQBMidi* client() { return bench.client(); }

    // Calls the controller's handler directly, as if the message came from the bench's client or
    // from the given other client, bypassing the virtual MIDI.
    void deliver(const Bytes& bytes, CZQBMidi* from = nullptr)
    {
        CZQBMidiMessage message(bytes.data(), (int) bytes.size());
        controller.onSysExMessage(from != nullptr ? from : client(), message);
    }

    // The calibration commands the device received, as their codes.
    std::vector<int> codesSent() const
    {
        // Calibration commands are the 13-byte messages with 0x1D at byte 9; byte 11 holds the
        // code, for example 0x01 for start.
        std::vector<int> codes;
        for (const auto& received : device.getReceived())
            if (received.bytes.size() == 13 && received.bytes[9] == 0x1D)
                codes.push_back(received.bytes[11]);
        return codes;
    }
    // A scan held back by a calibration runs when it ends; the next one waits for it.
    KavrinCalibStateController::StartResult start()
    {
        // Waits until no scan is running or pending and no lock is held, so the run below does not
        // start alongside a scan.
        EXPECT_TRUE(tessary_test::pumpUntil(
            [&] { return !connections().isScanRunning() && !connections().isScanPending() &&
                         connections().getLockDepth() == 0; },
            20000));
        // From idle, advance opens the ports and starts a run.
        return controller.advance(&connections(), id);
    }
    int identityRequests() const { return device.countReceived(KavrinCalibStateController::identityRequest); }

    // Waits for the code as the latest command, and returns the codes before it.
    std::vector<int> codesUpTo(int fence)
    {
        // A fence code marks the end of what came before it: 0x10 is sent when an addressed run is
        // cancelled, and 0x01 when a new start is made.
        EXPECT_TRUE(tessary_test::waitUntil([&] { auto c = codesSent(); return !c.empty() && c.back() == fence; }));
        auto codes = codesSent();
        codes.pop_back();
        return codes;
    }

    tessary_test::TransferBench bench;
    SimulatedKavrin device;
    DeviceId id;
    KavrinCalibStateController controller;
};

// Runs the whole exchange twice, showing that a finished run releases everything a second run
// needs.
TEST_F(Calibration, AWholeRunAgainstTheDeviceAndASecondOne)
{
    device.silent = false;
    for (int round = 1; round <= 2; ++round)
    {
        SCOPED_TRACE(round);
        device.clearReceived();
        ASSERT_EQ(start(), KavrinCalibStateController::StartResult::started);
        EXPECT_TRUE(connections().isTransferRunning()) << "no scan or transfer while the ports are held";
        // The identity reply and the start acknowledgement bring the run to the top-left corner
        // without another advance.
        ASSERT_TRUE(tessary_test::waitUntil([&] { return controller.getState() == State::topLeft; }));
        EXPECT_EQ(controller.getChannel(), deviceChannel);
        EXPECT_EQ(controller.advance(&connections(), id), KavrinCalibStateController::StartResult::sent);
        ASSERT_TRUE(tessary_test::waitUntil([&] { return controller.getState() == State::bottomRight; }));
        // The second advance is made at the bottom-right corner.
        controller.advance(&connections(), id);
        // The finish code goes out on the last corner's acknowledgement.
        ASSERT_TRUE(tessary_test::waitUntil([&] { return controller.getState() == State::completed; }));
        // The ports are released on the message thread.
        ASSERT_TRUE(tessary_test::pumpUntil([&] { return !controller.arePortsOpen(); }));
        EXPECT_FALSE(connections().isTransferRunning());
        EXPECT_EQ(connections().getLockDepth(), 0);
        // What the calibration sent, among the scans' requests.
        std::vector<Bytes> exchange;
        for (const auto& received : device.getReceived())
            if (received.bytes == KavrinCalibStateController::identityRequest ||
                (received.bytes.size() == 13 && received.bytes[9] == 0x1D))
                exchange.push_back(received.bytes);
        // One identity request and four commands: start, two corners and finish.
        ASSERT_EQ(exchange.size(), 5u);
        EXPECT_EQ(exchange[0], KavrinCalibStateController::identityRequest);
        // The start command goes to channel 3, encoded as 0x43.
        EXPECT_EQ(exchange[1], (Bytes{0xF0, 0x42, 0x43, 0x00, 0x01, 0x36, 0x03, 0x00, 0x00, 0x1D, 0x01, 0x01, 0xF7}));
        EXPECT_EQ(codesSent(), (std::vector<int>{0x01, 0x02, 0x03, 0x04}));
        // Every byte between the first and the last is below 0x80, as SysEx data bytes must be.
        for (const auto& received : device.getReceived())
            for (std::size_t i = 1; i + 1 < received.bytes.size(); ++i)
                ASSERT_LT(received.bytes[i], 0x80);
    }
}

// Each row starts a new run, drives it to a state with the path messages, delivers one message,
// and checks the next state and the commands sent.
TEST_F(Calibration, ExchangeTable)
{
    // How to reach each state from a new run: the messages to deliver.
    const std::vector<Bytes> path = {identityReply(), reply(deviceChannel), reply(deviceChannel),
                                     reply(deviceChannel), reply(deviceChannel)};
    CZQBMidi foreign;
    struct Row
    {
        const char* name;
        int state;
        Bytes message;
        bool fromForeign;
        int next;
        std::vector<int> sent;
    };
    const std::vector<Row> rows = {
        {"identity reply", 1, identityReply(), false, 2, {0x01}},
        {"identity reply of 14 bytes", 1, identityReply(0x03, 0x36, 14), false, 1, {}},
        {"identity reply of 16 bytes", 1, identityReply(0x03, 0x36, 16), false, 1, {}},
        {"identity reply of another family", 1, identityReply(0x03, 0x37), false, 1, {}},
        {"identity reply from another client", 1, identityReply(), true, 1, {}},
        {"acknowledgement before the identity", 1, reply(deviceChannel), false, 1, {}},
        {"start acknowledged", 2, reply(deviceChannel), false, 3, {}},
        {"acknowledgement on another channel", 2, reply(0x0F), false, 2, {}},
        {"negative acknowledgement", 2, reply(deviceChannel, 0x24), false, 2, {}},
        {"identity reply while not waiting for it", 2, identityReply(0x05), false, 2, {}},
        {"acknowledgement from another client", 2, reply(deviceChannel), true, 2, {}},
        {"top left acknowledged", 3, reply(deviceChannel), false, 4, {}},
        {"identity reply in a corner step", 4, identityReply(), false, 4, {}},
        {"bottom right acknowledged", 4, reply(deviceChannel), false, 5, {0x04}},
        {"finish on another channel", 5, reply(0x02), false, 5, {}},
        {"finish acknowledged", 5, reply(deviceChannel), false, 6, {}},
        {"acknowledgement after completion", 6, reply(deviceChannel), false, 6, {}},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.name);
        device.clearReceived();
        ASSERT_EQ(start(), KavrinCalibStateController::StartResult::started);
        for (int step = 1; step < row.state; ++step)
            deliver(path[(size_t) step - 1]);
        // States are compared as integers, as numbered in the rows.
        ASSERT_EQ(controller.getState(), row.state);
        // What the way to the state sent: start, and finish after the last corner.
        std::vector<int> expected;
        // The path itself sends start once the run is past the identity reply, and finish once it
        // is past the last corner.
        if (row.state >= State::waitingStartAck)
            expected.push_back(0x01);
        if (row.state >= State::waitingFinishAck)
            expected.push_back(0x04);
        for (const int code : row.sent)
            expected.push_back(code);

        deliver(row.message, row.fromForeign ? &foreign : nullptr);
        EXPECT_EQ(controller.getState(), row.next);

        // A command that must come after whatever the message sent shows its end.
        std::vector<int> sent;
        // With a channel known and the run not complete, cancel sends the 0x10 fence; when still
        // waiting for the identity, an identity reply makes the run send 0x01 as the fence; after
        // completion a new run's second identity request marks the end.
        if (controller.getChannel() >= 0 && row.next != State::completed)
        {
            controller.cancel();
            sent = codesUpTo(0x10);
        }
        else if (row.next == State::waitingIdentity)
        {
            deliver(identityReply());
            sent = codesUpTo(0x01);
        }
        else
        {
            ASSERT_TRUE(tessary_test::pumpUntil([&] { return !controller.arePortsOpen(); }));
            // After the run a new one starts with its identity request.
            ASSERT_EQ(start(), KavrinCalibStateController::StartResult::started);
            ASSERT_TRUE(tessary_test::waitUntil([&] { return identityRequests() == 2; }));
            sent = codesSent();
        }
        EXPECT_EQ(sent, expected);
        // The next row starts once this one's last command has arrived.
        const bool addressed = controller.arePortsOpen() && controller.getChannel() >= 0;
        controller.cancel();
        if (addressed)
            codesUpTo(0x10);
        EXPECT_FALSE(controller.arePortsOpen());
        EXPECT_EQ(controller.getState(), State::idle);
    }
}

// Before the identity reply no channel is known, so cancel sends nothing; a later start still
// sends a fresh identity request.
TEST_F(Calibration, CancelBeforeTheIdentityReplySendsNothingItCannotAddress)
{
    ASSERT_EQ(start(), KavrinCalibStateController::StartResult::started);
    controller.cancel();
    EXPECT_EQ(controller.getState(), State::idle);
    EXPECT_FALSE(connections().isTransferRunning());
    ASSERT_EQ(start(), KavrinCalibStateController::StartResult::started);
    // The second identity request shows the new run has started; still no command code was sent.
    ASSERT_TRUE(tessary_test::waitUntil([&] { return identityRequests() == 2; }));
    EXPECT_TRUE(codesSent().empty());
}

// Closing the page at the top-left corner ends the run like cancel, releasing the ports and
// sending 0x10 after the start.
TEST_F(Calibration, ClosingThePageCancelsOnTheDevice)
{
    ASSERT_EQ(start(), KavrinCalibStateController::StartResult::started);
    deliver(identityReply());
    deliver(reply(deviceChannel));
    ASSERT_EQ(controller.getState(), State::topLeft);
    controller.pageClosed();
    EXPECT_EQ(controller.getState(), State::idle);
    EXPECT_FALSE(controller.arePortsOpen());
    EXPECT_FALSE(connections().isTransferRunning());
    EXPECT_TRUE(tessary_test::waitUntil([&] { return codesSent() == std::vector<int>{0x01, 0x10}; }));
}

TEST_F(Calibration, StartIsRefusedWhileThePortsAreHeldOrCannotBeOpened)
{
    // Once a run has come and gone.
    ASSERT_EQ(start(), KavrinCalibStateController::StartResult::started);
    // A run is started and cancelled first, before the ports are held by hand.
    ASSERT_TRUE(tessary_test::waitUntil([&] { return identityRequests() == 1; }));
    controller.cancel();
    device.clearReceived();
    // Holding a transfer run by hand makes the ports busy.
    connections().beginTransferRun();
    EXPECT_EQ(controller.advance(&connections(), id), KavrinCalibStateController::StartResult::portsBusy);
    connections().endTransferRun();
    EXPECT_EQ(controller.getState(), State::idle);

    // An input port name the service does not have cannot be opened, and no lock is left behind.
    DeviceId gone = id;
    gone.inputName = "Nothing - MIDI OUT";
    EXPECT_EQ(controller.advance(&connections(), gone), KavrinCalibStateController::StartResult::portsUnavailable);
    EXPECT_FALSE(connections().isTransferRunning());
    EXPECT_EQ(connections().getLockDepth(), 0);
    // A null manager is also refused as unavailable.
    EXPECT_EQ(controller.advance(nullptr, id), KavrinCalibStateController::StartResult::portsUnavailable);
    EXPECT_EQ(controller.getState(), State::idle);
    // The list was cleared at the start of this part, so zero shows none of the refused starts
    // sent an identity request.
    EXPECT_EQ(identityRequests(), 0);
}
} // namespace kavrin_calibration_test
