/*
 * Tests the connection manager that a TransferBench owns: it checks the client, scanner and port
 * manager it holds, that a MIDI setup change is reported, and how a scan request is deferred while
 * a transfer or another scan holds the lock. MessageCounter registers on the shared MessageEngine
 * and counts Message4Param messages of one id. Each test pumps the message loop with pumpUntil,
 * bounded by a timeout, until such a count rises or the manager's scan flags clear. The last test
 * times a scan against the received request to check that every settling wait runs in full.
 */
#include "support/MessagePump.h"
#include "support/TransferBench.h"
#include "support/VirtualMidi.h"

#include "base/Message4Param.h"
#include "base/MessageEngine.h"
#include "midi/CZQBMidi.h"
#include "midi/ConnectedDeviceIdList.h"
#include "midi/DeviceScanner.h"
#include "midi/MasterConnectionManager.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace tessary_test;
namespace models = tessary_test::controller_models;

namespace
{
// Counts messages of one id for as long as it lives. It registers in its constructor and
// unregisters in its destructor, so it must outlive the pumping it observes.
class MessageCounter : public juce::MessageListener
{
public:
    explicit MessageCounter(int watchedId) : id(watchedId)
    {
        MessageEngine::getInstance()->addListener(this);
    }
    ~MessageCounter() override { MessageEngine::getInstance()->removeListener(this); }
    void handleMessage(const juce::Message& message) override
    {
        // A message that is not a Message4Param (from gives null) or carries another id is
        // ignored.
        if (const auto* p = Message4Param::from(message); p != nullptr && p->id == id)
            ++count;
    }
    int id;
    int count = 0;
};
} // namespace

TEST(MasterConnectionManager, OwnsTheTransferClientAndReportsSetupChanges)
{
    TransferBench bench(models::bostin);
    auto& manager = bench.connectionManager();
    EXPECT_TRUE(manager.isClientReady());
    ASSERT_NE(manager.getClient(), nullptr);
    EXPECT_NE(manager.getScanner(), nullptr);
    EXPECT_NE(manager.getPortManager(), nullptr);
    // The client starts with no source, which it reports as -1.
    EXPECT_EQ(manager.getClient()->getSourceIndex(), -1);

    MessageCounter setupChanged(Message4Param::midiSetupChanged);
    {
        // The extra source exists only inside this block: it is added here and removed at the
        // closing brace. pumpUntil waits up to 3000 ms for the first setupChanged message.
        auto extra = virtualMidiService().addSource("Another", "port");
        pumpUntil([&] { return setupChanged.count > 0; }, 3000);
    }
    EXPECT_GT(setupChanged.count, 0);
    // Drains any scan the setup change started, so the bench is not destroyed with a scan still
    // running or pending.
    pumpUntil([&] { return !manager.isScanRunning() && !manager.isScanPending(); }, 10000);
}

TEST(MasterConnectionManager, AScanAskedForDuringATransferWaitsForItsEnd)
{
    TransferBench bench(models::bostin);
    auto& manager = bench.connectionManager();
    MessageCounter scanFinished(Message4Param::scanFinished);

    // The transfer takes the lock, so the depth becomes 1, and the scan requested next is only
    // marked pending.
    manager.beginTransferRun();
    EXPECT_EQ(manager.getLockDepth(), 1);
    manager.startDeviceScan();
    EXPECT_TRUE(manager.isScanPending());
    EXPECT_FALSE(manager.isScanRunning());
    pumpMessages(300);
    EXPECT_EQ(scanFinished.count, 0);
    // An empty received list shows that no search reached the simulated device while the transfer
    // held the lock.
    EXPECT_TRUE(bench.device().getReceived().empty()) << "the device was searched for mid-transfer";

    // Releasing the transfer's lock starts the pending scan at once: pending turns into running
    // before any message is pumped.
    manager.endTransferRun();
    EXPECT_FALSE(manager.isScanPending());
    EXPECT_TRUE(manager.isScanRunning());
    ASSERT_TRUE(pumpUntil([&] { return scanFinished.count > 0 && !manager.isScanRunning(); }, 10000));
    // Back at 0 once the scan is done, so the scan released the lock it took.
    EXPECT_EQ(manager.getLockDepth(), 0);

    // The scan found the simulated controller.
    auto* devices = ConnectedDeviceIdList::getInstance();
    ASSERT_NE(devices, nullptr);
    EXPECT_TRUE(devices->contains(bench.deviceId()));
}

TEST(MasterConnectionManager, AScanAskedForDuringAScanRunsOnceMoreAfterIt)
{
    TransferBench bench(models::ambrel);
    auto& manager = bench.connectionManager();
    MessageCounter scanFinished(Message4Param::scanFinished);

    // The first request marks the scan running at once, but it has not yet taken the lock (depth
    // still 0).
    manager.startDeviceScan();
    EXPECT_TRUE(manager.isScanRunning());
    // Asked for again before the scan has listed the ports: that scan takes the change.
    manager.startDeviceScan();
    EXPECT_FALSE(manager.isScanPending());
    EXPECT_EQ(manager.getLockDepth(), 0);

    // Once the scan runs, a request queues one more.
    ASSERT_TRUE(pumpUntil([&] { return manager.getLockDepth() == 1; }, 10000));
    manager.startDeviceScan();
    // Two requests still leave one pending flag, so at least two scanFinished messages are
    // expected: the running scan and one rerun.
    manager.startDeviceScan();
    EXPECT_TRUE(manager.isScanPending());

    ASSERT_TRUE(pumpUntil([&] { return scanFinished.count >= 2 && !manager.isScanRunning(); }, 15000));
    EXPECT_FALSE(manager.isScanPending());
    EXPECT_EQ(manager.getLockDepth(), 0);

    // Releases without a matching take change nothing.
    manager.releaseLock();
    EXPECT_EQ(manager.getLockDepth(), 0);
}

// Each settling wait lasts its whole time, whenever the scan starts: the
// ports open 150 ms after the request, the search goes out 200 ms after
// that, and the ports close 150 ms after the answer, so even a device that
// answers at once gives a scan of at least 500 ms.
TEST(MasterConnectionManager, AScanWaitsItsWholeSettlingTimes)
{
    TransferBench bench(models::ambrel);
    auto& manager = bench.connectionManager();
    // The leading bytes of the search request, used only to pick that request out of everything
    // the device received.
    const SimulatedController::Bytes search = {0xF0, 0x42, 0x50, 0x00};
    // Different idle times before each request vary when the scan starts, which the waits must not
    // depend on.
    for (const int idleBeforeMs : {20, 55, 90})
    {
        pumpMessages(idleBeforeMs);
        bench.device().clearReceived();
        const double startedAt = juce::Time::getMillisecondCounterHiRes();
        manager.startDeviceScan();
        ASSERT_TRUE(pumpUntil([&] { return !manager.isScanRunning() && !manager.isScanPending(); }, 20000));
        const double endedBy = juce::Time::getMillisecondCounterHiRes();

        const auto received = bench.device().getReceived();
        const auto request =
            std::find_if(received.begin(), received.end(),
                         [&](const auto& r) {
                             return r.bytes.size() >= search.size() &&
                                    std::equal(search.begin(), search.end(), r.bytes.begin());
                         });
        ASSERT_NE(request, received.end()) << "the device was not asked";
        // 350 ms is the 150 ms port-opening wait plus the 200 ms wait before the search goes out.
        EXPECT_GE(request->receivedAtMs - startedAt, 350.0);
        // 500 ms is those 350 ms plus the 150 ms wait after the answer before the ports close.
        EXPECT_GE(endedBy - startedAt, 500.0);
    }
}
