/*
 * Tests device transfers by running the transfer functions against a simulated device on a virtual
 * MIDI service and comparing its contents with the data container afterwards. The fixture connects
 * the simulated device in SetUp and gives helpers that copy projects into the container and
 * compare them field by field. Each test checks three things: the completion codes in finished,
 * the kinds reported for each step, and the functions the device received. Start a transfer only
 * after its device state, faults or delays are set up, then wait for its completions with
 * waitForTransfers before checking results.
 */
#include "orlisk/OrliskFixture.h"
#include "orlisk/core/Commands.h"
#include "orlisk/core/ControlMappings.h"
#include "orlisk/core/GlobalParameters.h"

#include <cstring>

namespace orlisk_test
{
namespace
{
using tessary_test::SimulatedOrlisk;
using project::ProjectRecord;

class Transfers : public OrliskFixture
{
protected:
    // Factory defaults are loaded before connecting, so every test starts from the same container
    // contents whatever an earlier test left behind.
    void SetUp() override
    {
        OrliskFixture::SetUp();
        data::file::loadFactoryDefaults();
        connect(device);
    }

    // The device holds project 0 with some patterns and project 5 without.
    void prepareDeviceProjects()
    {
        // Melody indexes are flat over three tracks of sixteen patterns, so 17 is track 1 pattern
        // 1 and 47 is track 2 pattern 15; rhythms 3 and 15 are present too.
        device.setProject(0, SimulatedOrlisk::makeProject(1, {0, 17, 47}, {3, 15}));
        device.setProject(5, SimulatedOrlisk::makeProject(2, {}, {}));
    }

    // Compares existence, then the 512-byte block, then each of the 48 melody slots (3104 bytes)
    // and 16 rhythm slots (6176 bytes); pattern bytes are compared only where the pattern is
    // present, because an absent pattern keeps whatever bytes the record held before.
    void expectProjectEquals(const SimulatedOrlisk::Project& p, const ProjectRecord& r)
    {
        EXPECT_EQ(p.exists ? 1 : 0, r.exists());
        if (!p.exists)
            return;
        EXPECT_EQ(0, std::memcmp(p.block.data(), r.block(), 512));
        for (int m = 0; m < 48; ++m)
        {
            // Flat index m maps to track m / 16 and pattern m % 16, for example m = 33 gives track
            // 2, pattern 1.
            EXPECT_EQ(p.melodyPresent[(std::size_t) m] ? 1 : 0, r.melodyPresent(m / 16, m % 16)) << m;
            if (p.melodyPresent[(std::size_t) m])
            {
                EXPECT_EQ(0, std::memcmp(p.melody[(std::size_t) m].data(), r.melody(m / 16, m % 16), 3104)) << m;
            }
        }
        for (int n = 0; n < 16; ++n)
        {
            EXPECT_EQ(p.rhythmPresent[(std::size_t) n] ? 1 : 0, r.rhythmPresent(n)) << n;
            if (p.rhythmPresent[(std::size_t) n])
            {
                EXPECT_EQ(0, std::memcmp(p.rhythm[(std::size_t) n].data(), r.rhythm(n), 6176)) << n;
            }
        }
    }

    static Bytes bytesOf(const void* p, std::size_t n)
    {
        return Bytes(static_cast<const std::uint8_t*>(p), static_cast<const std::uint8_t*>(p) + n);
    }

    // Writes a simulated project into a container slot with the same layout expectProjectEquals
    // checks; an absent pattern only clears its flag and leaves the old bytes in the record.
    void setProjectFrom(int slot, const SimulatedOrlisk::Project& p)
    {
        auto& r = container->projects[(std::size_t) slot];
        r.exists() = p.exists ? 1 : 0;
        std::memcpy(r.block(), p.block.data(), 512);
        for (int m = 0; m < 48; ++m)
        {
            r.melodyPresent(m / 16, m % 16) = p.melodyPresent[(std::size_t) m] ? 1 : 0;
            if (p.melodyPresent[(std::size_t) m])
                std::memcpy(r.melody(m / 16, m % 16), p.melody[(std::size_t) m].data(), 3104);
        }
        for (int n = 0; n < 16; ++n)
        {
            r.rhythmPresent(n) = p.rhythmPresent[(std::size_t) n] ? 1 : 0;
            if (p.rhythmPresent[(std::size_t) n])
                std::memcpy(r.rhythm(n), p.rhythm[(std::size_t) n].data(), 6176);
        }
    }

    // Makes time pass faster: the time-out after about 200 ms.
    void fastWatchdog()
    {
        dc::watchdog::setTick(
            []
            {
                // Each tick sleeps only 1 ms but reports 50, so the watchdog's time-out comes
                // after a few real ticks.
                juce::Thread::sleep(1);
                return 50;
            });
    }

    void receiveAll()
    {
        // The flag is set before the start so that the project receive continues into the later
        // steps of the chain; without it only the project step runs.
        dc::engine().allChain = true;
        dc::receiveAllProjects();
    }

    // Declared in the fixture so SetUp can connect it and every test reads back what it holds or
    // received.
    SimulatedOrlisk device{tessary_test::virtualMidiService()};
};
} // namespace

TEST_F(Transfers, ReceiveAllRunsProjectsScalesControlMappingsAndGlobals)
{
    prepareDeviceProjects();
    // Slot 7 exists only in the container; a full receive must clear it to match the device.
    container->projects[7].exists() = 1; // gone on the device
    receiveAll();
    ASSERT_TRUE(waitForTransfers(4));
    EXPECT_EQ((std::vector<int>{0, 0, 0, 0}), finished);
    // One kind per chain step, in the order the chain runs them.
    EXPECT_EQ((std::vector<int>{1, 5, 3, 7}), kinds);

    expectProjectEquals(device.getProject(0), container->projects[0]);
    expectProjectEquals(device.getProject(5), container->projects[5]);
    EXPECT_EQ(0, container->projects[7].exists());
    // Each of the six user scales must hold the 36 bytes the device sent.
    for (int n = 0; n < 6; ++n)
        EXPECT_EQ(device.getScale(n), bytesOf(container->userScales[(std::size_t) n].bytes.data(), 36)) << n;
    for (int slot = 0; slot < 16; ++slot)
    {
        EXPECT_EQ(device.getControl(slot), bytesOf(container->deviceControlImages[(std::size_t) slot].bytes.data(), 2048));
        // Round trip: converting the decoded mapping record back into a copy of its image must
        // give the received 2048 bytes unchanged.
        data::ControlDeviceImage back = container->deviceControlImages[(std::size_t) slot];
        data::controlRecordToImage(container->controlMappings[(std::size_t) slot], back);
        EXPECT_EQ(container->deviceControlImages[(std::size_t) slot].bytes, back.bytes);
    }
    EXPECT_EQ(device.getGlobal(), bytesOf(container->deviceGlobalImage.data(), 512));
    EXPECT_TRUE(host->deviceDataModified);

    EXPECT_EQ(64, device.countFunction(0x1D));
    // 96 is two existing projects times 48 melody slots; 32 on the next line is two projects times
    // 16 rhythm slots.
    EXPECT_EQ(96, device.countFunction(0x18)) << "every melody pattern of both existing projects";
    EXPECT_EQ(32, device.countFunction(0x19));
    EXPECT_EQ(64, device.countFunction(0x70));
    EXPECT_EQ(6, device.countFunction(0x17));
    EXPECT_EQ(16, device.countFunction(0x15));
    EXPECT_EQ(1, device.countFunction(0x0E));
    // One progress title per chain step, every window closed again, no dialog, and a full receive
    // selects no project.
    EXPECT_EQ(4, services.progressTitles.size());
    EXPECT_EQ(0, services.progressOpen);
    EXPECT_TRUE(dialogs.requests.empty());
    EXPECT_EQ(-1, host->selectedProject.get());
}

TEST_F(Transfers, WriteAllSendsTheWholeDocumentAndAsksOnce)
{
    services.preferences.warningBeforeWriting = true;
    // Container slot 2 is full and slot 3 holds only rhythm 15, while device slot 10 holds a
    // project the container lacks and must be removed by the write.
    const auto full = SimulatedOrlisk::makeProject(4, {1, 30}, {0, 9});
    setProjectFrom(2, full);
    setProjectFrom(3, SimulatedOrlisk::makeProject(5, {}, {15}));
    device.setProject(10, SimulatedOrlisk::makeProject(6, {2}, {}));
    // Only scale 1 gets an enabled degree, so the other five scales are empty and are written as
    // deletes.
    container->userScales[1].enable(11) = 1;
    std::memcpy(container->userScales[1].bytes.data(), "LAST", 4);
    // This pad byte shows up in control image 4 at offset 484 + 23 * 24 + 8 = 1044, checked below.
    container->controlMappings[4].pad(40)[8] = 101;
    container->globalParameters[17].value = 7;

    // Button 0 accepts the write warning; the chain must show it only once for all four steps.
    dialogs.answerButton(0);
    ApplicationCommandTarget target;
    target.invoke(juce::ApplicationCommandTarget::InvocationInfo(command::writeAll), false);
    ASSERT_TRUE(waitForTransfers(4));
    EXPECT_EQ((std::vector<int>{0, 0, 0, 0}), finished);
    EXPECT_EQ((std::vector<int>{2, 6, 4, 8}), kinds);
    EXPECT_EQ(1u, dialogs.requests.size()) << "the warning is asked once for the whole chain";

    expectProjectEquals(device.getProject(2), container->projects[2]);
    EXPECT_FALSE(device.getProject(10).exists);
    EXPECT_TRUE(device.getProject(3).rhythmPresent[15]);
    // Each of the 64 project slots gets either a project write or a delete, the same functions
    // ProjectWritesSendOnlyWhatIsThere expects for existing and empty projects.
    EXPECT_EQ(64, device.countFunction(0x4D) + device.countFunction(0x4E));
    EXPECT_EQ(2, device.countFunction(0x70)) << "a finalize after each existing project only";
    EXPECT_EQ(bytesOf(container->userScales[1].bytes.data(), 36), device.getScale(1));
    EXPECT_EQ(5, device.countFunction(0x4F)) << "empty scales are deleted";
    data::ControlDeviceImage image = container->deviceControlImages[4];
    EXPECT_EQ(101, device.getControl(4)[484 + 23 * 24 + 8]);
    EXPECT_EQ(bytesOf(image.bytes.data(), 2048), device.getControl(4));
    // Global parameter 17 is written to byte 24 of the 512-byte global image.
    EXPECT_EQ(7, device.getGlobal()[24]);
    EXPECT_EQ(bytesOf(container->deviceGlobalImage.data(), 512), device.getGlobal());
}

TEST_F(Transfers, WriteAllDeclinedSendsNothing)
{
    services.preferences.warningBeforeWriting = true;
    // Button 1 declines the warning; the command must then leave both engine flags cleared and
    // send no message.
    dialogs.answerButton(1);
    ApplicationCommandTarget target;
    target.invoke(juce::ApplicationCommandTarget::InvocationInfo(command::writeAll), false);
    // Pumps messages so any start queued on the message thread would have happened before the
    // checks.
    tessary_test::pumpMessages(50);
    EXPECT_FALSE(dc::engine().allChain);
    EXPECT_FALSE(dc::engine().running);
    EXPECT_TRUE(device.getReceived().empty());
}

TEST_F(Transfers, TimeOutEndsTheChainOnceAndTheNextTransferGetsItsFullTime)
{
    fastWatchdog();
    // A silent device never replies, so the first step can only end by the watchdog's time-out,
    // reported with code 4.
    device.silent = true;
    receiveAll();
    ASSERT_TRUE(waitForTransfers(1));
    tessary_test::pumpUntil([&] { return !dialogs.requests.empty(); });
    EXPECT_EQ((std::vector<int>{4}), finished);
    ASSERT_EQ(1u, dialogs.requests.size());
    EXPECT_EQ("midi_timeout", dialogs.requests[0].message);
    EXPECT_EQ(0, services.progressOpen);
    EXPECT_EQ(0, device.countFunction(0x17)) << "no further step of the chain";
    // The time-out also closes the MIDI ports, so the source index reads -1.
    EXPECT_EQ(-1, mc::moduleClient().getSourceIndex()) << "ports closed";

    // An empty tick restores normal timing. The 300 ms reply delay is longer than the fast
    // watchdog's time-out, so this transfer succeeds only if the new transfer starts with its full
    // time.
    dc::watchdog::setTick({});
    device.silent = false;
    device.replyDelayMs = 300;
    EXPECT_EQ(0u, dc::receiveCurrentScale());
    ASSERT_TRUE(waitForTransfers(2));
    EXPECT_EQ(0, finished[1]);
}

TEST_F(Transfers, FailuresEndWithTheirCodeAndOneCompletion)
{
    struct Case
    {
        const char* what;
        std::function<void()> prepare;
        std::function<unsigned int()> start;
        int code;
    };
    // Each case sets one device fault, starts one transfer, and expects its failure code: 2 for a
    // refusal or empty answer, 1 for a malformed or mismatched reply.
    const Case cases[] = {
        {"refused project request", [&] { device.setFault({0x1D, 0, 0x24}); }, [] { return dc::receiveAllProjects(); },
         2},
        {"short reply", [&] { device.malformation = SimulatedOrlisk::Malformation::shortReply; },
         [] { return dc::receiveAllScales(); }, 1},
        {"long reply", [&] { device.malformation = SimulatedOrlisk::Malformation::longReply; },
         [] { return dc::receiveGlobals(); }, 1},
        {"corrupt frame", [&] { device.malformation = SimulatedOrlisk::Malformation::corrupt; },
         [] { return dc::receiveAllControlMappings(); }, 1},
        {"control request answered empty", [&] { device.setFault({0x15, -1, 0x30}); },
         [] { return dc::receiveCurrentControlMapping(); }, 2},
        {"refused scale write", [&] { device.setFault({0x4F, -1, 0x30}); }, [] { return dc::writeAllScales(); }, 2},
        {"refused global write", [&] { device.setFault({0x50, -1, 0x30}); }, [] { return dc::writeGlobals(); }, 2},
        {"refused control write", [&] { device.setFault({0x45, 3, 0x24}); },
         [] { return dc::writeAllControlMappings(); }, 2},
        {"refused project delete", [&] { device.setFault({0x4E, -1, 0x30}); }, [] { return dc::writeAllProjects(); },
         2},
        {"dump of another item", [&] { device.wrongParameter = true; }, [] { return dc::receiveAllScales(); }, 1},
        {"dump one byte short", [&] { device.dumpSizeOffset = -1; }, [] { return dc::receiveGlobals(); }, 1},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Every fault switch and record is reset before each case, so a fault set for one case
        // cannot leak into the next.
        finished.clear();
        results.clear();
        dialogs.requests.clear();
        device.setFault({});
        device.malformation = SimulatedOrlisk::Malformation::none;
        device.wrongParameter = false;
        device.dumpSizeOffset = 0;
        c.prepare();
        ASSERT_EQ(0u, c.start());
        ASSERT_TRUE(waitForTransfers(1));
        tessary_test::pumpUntil([&] { return !dialogs.requests.empty(); });
        // Extra pumping lets a second completion or dialog show up before the checks, which must
        // still find exactly one of each.
        tessary_test::pumpMessages(20);
        EXPECT_EQ((std::vector<int>{c.code}), finished);
        ASSERT_EQ(1u, dialogs.requests.size());
        EXPECT_EQ("midi_unknown_error", dialogs.requests[0].message);
        EXPECT_FALSE(dc::engine().running);
    }
}

TEST_F(Transfers, StrayMessageBeforeAProjectDumpIsNeverASuccessWithNothingStored)
{
    device.setProject(0, SimulatedOrlisk::makeProject(9, {}, {}));
    // The stored bytes are snapshotted so each stray can be shown to leave project 0 untouched.
    const auto before = container->projects[0].bytes;
    for (const auto& stray : {SimulatedOrlisk::makeStatus(0x23), SimulatedOrlisk::makeStatus(0x77),
                              Bytes{0xF0, 0x7E, 0x00, 0x06, 0x02, 0x42, 0x60, 0x01, 0x00, 0x00, 0xF7}})
    {
        finished.clear();
        // Each stray message arrives ahead of the real dump; the receive must end with code 1 and
        // never store anything.
        device.sendStrayBeforeNextReply(stray);
        host->selectedProject.set(0);
        ASSERT_EQ(0u, dc::receiveCurrentProject());
        ASSERT_TRUE(waitForTransfers(1));
        EXPECT_EQ((std::vector<int>{1}), finished);
        EXPECT_EQ(before, container->projects[0].bytes);
    }
}

TEST_F(Transfers, StatusReplyToAPatternRequestIsNotPatternData)
{
    auto project = SimulatedOrlisk::makeProject(3, {0, 1}, {});
    device.setProject(0, project);
    // The request for melody slot 1 gets a status reply instead of data; slot 0 is received
    // normally before it.
    device.setFault({0x18, 0x01, 0x23});
    auto& record = container->projects[0];
    // Filling slot 1 with 0x5A shows that the status reply is not written into it, checked at its
    // first and last byte.
    std::memset(record.melody(0, 1), 0x5A, 3104);
    host->selectedProject.set(0);
    dc::receiveCurrentProject();
    ASSERT_TRUE(waitForTransfers(1));
    EXPECT_EQ((std::vector<int>{1}), finished);
    EXPECT_EQ(0, std::memcmp(project.melody[0].data(), record.melody(0, 0), 3104)) << "the pattern before";
    EXPECT_EQ(0x5A, record.melody(0, 1)[0]);
    EXPECT_EQ(0x5A, record.melody(0, 1)[3103]);
}

TEST_F(Transfers, AbsentPatternsAndEmptyProjectsKeepTheirBytes)
{
    device.setProject(0, SimulatedOrlisk::makeProject(3, {5}, {}));
    auto& zero = container->projects[0];
    // Slot 6 is present in the container but absent on the device: the receive clears its flag but
    // keeps its 0x44 bytes.
    zero.melodyPresent(0, 6) = 1;
    std::memset(zero.melody(0, 6), 0x44, 3104);
    auto& one = container->projects[1];
    one.exists() = 1;
    std::memset(one.block(), 0x33, 512);

    host->selectedProject.set(0);
    dc::receiveCurrentProject();
    ASSERT_TRUE(waitForTransfers(1));
    EXPECT_EQ(0, zero.melodyPresent(0, 6));
    EXPECT_EQ(0x44, zero.melody(0, 6)[100]);
    EXPECT_EQ(1, zero.melodyPresent(0, 5));
    // An existing project asks for all 48 melody slots, whatever is present.
    EXPECT_EQ(48, device.countFunction(0x18));

    host->selectedProject.set(1);
    dc::receiveCurrentProject();
    ASSERT_TRUE(waitForTransfers(2));
    // Project 1 is absent on the device, so its exists flag is cleared while its 0x33 block bytes
    // stay.
    EXPECT_EQ(0, one.exists());
    EXPECT_EQ(0x33, one.block()[0]);
    EXPECT_EQ(48, device.countFunction(0x18)) << "an empty project asks for no pattern";
}

TEST_F(Transfers, ProjectWritesSendOnlyWhatIsThere)
{
    struct Case
    {
        const char* what;
        SimulatedOrlisk::Project project;
        std::vector<int> functions;
    };
    const Case cases[] = {
        {"empty", SimulatedOrlisk::Project(), {0x4E}},
        {"no patterns", SimulatedOrlisk::makeProject(1, {}, {}), {0x4D, 0x70}},
        {"only rhythm 15", SimulatedOrlisk::makeProject(2, {}, {15}), {0x4D, 0x49, 0x70}},
        {"melodies then rhythms", SimulatedOrlisk::makeProject(3, {47, 2}, {4}), {0x4D, 0x48, 0x48, 0x49, 0x70}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        finished.clear();
        device.clearReceived();
        // Slot 12 is overwritten for each case; the clear just above makes the sent list hold only
        // this case's messages.
        setProjectFrom(12, c.project);
        host->selectedProject.set(12);
        ASSERT_EQ(0u, dc::writeCurrentProject());
        ASSERT_TRUE(waitForTransfers(1));
        EXPECT_EQ((std::vector<int>{0}), finished);
        std::vector<int> sent;
        for (const auto& r : device.getReceived())
            sent.push_back(r.bytes[6]);
        EXPECT_EQ(c.functions, sent);
    }
    // Only the last case's messages remain. Melodies {47, 2} are sent in ascending order: 0x02 is
    // track 0 pattern 2, then 0x2F = 47 = track 2 * 16 + pattern 15.
    EXPECT_EQ(0x02, device.getReceived()[1].bytes[7]) << "track 0 first";
    EXPECT_EQ(0x2F, device.getReceived()[2].bytes[7]) << "then track 2, pattern 15";
}

TEST_F(Transfers, ScaleWriteSendsADeleteForAnEmptyScale)
{
    // Scale 0 has an enabled degree and is written; scale 1 is empty and becomes a delete.
    container->userScales[0].enable(11) = 1;
    host->selectedScale.set(0);
    dc::writeCurrentScale();
    ASSERT_TRUE(waitForTransfers(1));
    host->selectedScale.set(1);
    dc::writeCurrentScale();
    ASSERT_TRUE(waitForTransfers(2));
    EXPECT_EQ(1, device.countFunction(0x47));
    EXPECT_EQ(1, device.countFunction(0x4F));
    // The transfer kind stays set after the transfer has finished.
    EXPECT_EQ(dc::writeScalesKind, dc::engine().transferKind.load());
}

TEST_F(Transfers, ProgressMovesBySixteenthsAndTheWindowStaysUntilTheEnd)
{
    std::vector<double> seen;
    std::mutex lock;
    // Records the progress value each time a control write arrives; the mutex guards the list the
    // callback fills.
    device.onMessage = [&](const Bytes& m)
    {
        if (m.size() > 6 && m[6] == 0x45)
        {
            std::lock_guard<std::mutex> guard(lock);
            seen.push_back(services.progress());
        }
    };
    dc::writeAllControlMappings();
    ASSERT_TRUE(waitForTransfers(1));
    device.onMessage = {};
    ASSERT_EQ(16u, seen.size());
    for (int i = 0; i < 16; ++i)
        EXPECT_DOUBLE_EQ(i / 16.0, seen[(std::size_t) i]);

    // A current-item transfer shows a full bar, and its window stays up
    // while it waits, so its item cannot be edited meanwhile.
    device.replyDelayMs = 200;
    dc::receiveCurrentScale();
    // These are read right after the start, while the 200 ms delayed reply is still pending.
    EXPECT_EQ(dc::receiveScalesKind, dc::engine().transferKind.load());
    EXPECT_DOUBLE_EQ(1.0, services.progress());
    EXPECT_EQ(1, services.progressOpen);
    ASSERT_TRUE(waitForTransfers(2));
    EXPECT_EQ(0, services.progressOpen);
}

TEST_F(Transfers, SecondTransferWhileOneWaitsIsRefused)
{
    TemporaryFolder folder;
    const auto document = folder.file("other.orlk");
    // A saved document gives openDocumentFile a real file to refuse.
    ASSERT_EQ(data::file::ok, data::file::writeAllFile(document));
    device.replyDelayMs = 300;
    host->selectedScale.set(2);
    ASSERT_EQ(0u, dc::receiveCurrentScale());
    EXPECT_TRUE(services.busy) << "a quit waits for the transfer";
    host->deviceDataModified = true;
    // While a transfer waits, opening a document is cancelled even with device data marked
    // modified.
    EXPECT_EQ(data::file::cancelled, data::file::openDocumentFile(document))
        << "no document is opened into the data the transfer fills";
    // Other transfers return transferRunning and send nothing; the counts below confirm that no
    // message reached the device.
    EXPECT_EQ(dc::transferRunning, dc::receiveCurrentControlMapping());
    EXPECT_EQ(dc::transferRunning, dc::writeGlobals());
    ASSERT_TRUE(waitForTransfers(1));
    tessary_test::pumpMessages(50);
    EXPECT_FALSE(services.busy);
    EXPECT_EQ((std::vector<int>{0}), finished);
    EXPECT_EQ(device.getScale(2), bytesOf(container->userScales[2].bytes.data(), 36));
    EXPECT_EQ(0, device.countFunction(0x15));
    EXPECT_EQ(0, device.countFunction(0x50));
}

TEST_F(Transfers, DuplicateRepliesAreNeverStoredAsTheNextItem)
{
    // The device answers each request twice. No stored scale may equal any other device scale,
    // which would show a duplicate taken as the next scale's reply.
    device.duplicateReplies = true;
    dc::receiveAllScales();
    ASSERT_TRUE(waitForTransfers(1));
    for (int n = 0; n < 6; ++n)
    {
        const auto stored = bytesOf(container->userScales[(std::size_t) n].bytes.data(), 36);
        for (int other = 0; other < 6; ++other)
        {
            if (other != n)
            {
                EXPECT_NE(device.getScale(other), stored) << n << " holds " << other;
            }
        }
    }
}

TEST_F(Transfers, StepThatCannotOpenThePortsEndsTheChainSoALaterWriteAsks)
{
    // Clearing the ports when the first step finishes makes the next step unable to open them, so
    // the chain stops after one step and sends no scale message.
    beforeFinished = [&](int) { services.devicePorts = {}; };
    services.preferences.warningBeforeWriting = true;
    dialogs.answerButton(0);
    ApplicationCommandTarget target;
    target.invoke(juce::ApplicationCommandTarget::InvocationInfo(command::writeAll), false);
    ASSERT_TRUE(waitForTransfers(1));
    tessary_test::pumpMessages(20);
    EXPECT_EQ(1u, finished.size());
    EXPECT_FALSE(dc::engine().allChain);
    EXPECT_EQ(0, device.countFunction(0x47) + device.countFunction(0x4F));

    beforeFinished = {};
    connect(device);
    // After reconnecting, a single write shows the warning again, and declining it leaves the
    // engine idle, though the call still returns 0.
    dialogs.answerButton(1);
    const auto asked = dialogs.requests.size();
    EXPECT_EQ(0u, dc::writeCurrentScale());
    EXPECT_EQ(asked + 1, dialogs.requests.size()) << "a single write asks again";
    EXPECT_FALSE(dc::engine().running);
}
} // namespace orlisk_test
