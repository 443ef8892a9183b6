/*
 * Drives DeviceScanner end to end against simulated devices on the virtual MIDI service and checks
 * what it leaves in ConnectedDeviceIdList. Each test adds SimulatedDevice objects, whose port
 * specs become virtual sources and destinations. scan() then opens DeviceScanMidiPortManager on
 * them, starts the scanner thread and pumps the message loop until the fixture, listening on
 * MessageEngine, has seen the scanFinished message. found() reads the list, which the tests expect
 * sorted by model and then by input name. The last tests cover isScanWanted and the list on its
 * own.
 */
#include "base/MessageEngine.h"
#include "base/PreferencesData.h"
#include "midi/ConnectedDeviceIdList.h"
#include "midi/DeviceScanMidiPortManager.h"
#include "midi/DeviceScanner.h"
#include "midi/ModelTable.h"
#include "support/MessagePump.h"
#include "support/SimulatedDevice.h"
#include "support/VirtualMidi.h"

#include <gtest/gtest.h>

using tessary_test::SimulatedDevice;
using tessary_test::SimulatedPortSpec;

namespace
{
// Leading bytes of a search request; countReceived with this prefix tells how many times a device
// was asked.
const SimulatedDevice::Bytes searchPrefix = {0xF0, 0x42, 0x50, 0x00};

// Answers every request with a reply that echoes a request number nobody sent.
class WrongEchoDevice : public SimulatedDevice
{
public:
    using SimulatedDevice::SimulatedDevice;

protected:
    void handleMessage(int port, const SimulatedDevice::Bytes& message) override
    {
        // The reply carries the device's own family id, so only the echoed request number makes it
        // wrong; the test expects this device not to be found.
        if (isSearchRequest(message))
            reply(port, makeSearchReply(0x7F, familyId, 0, 0, 1, 0));
    }
};

// Listens on its first port and answers on its second, like a device whose
// MIDI in and out are separate sockets.
class CrossedDevice : public SimulatedDevice
{
public:
    using SimulatedDevice::SimulatedDevice;

protected:
    void handleMessage(int port, const SimulatedDevice::Bytes& message) override
    {
        // Echoes byte 4 of the request, so the reply matches what was asked, but sends it from
        // port 1, whose source is a different input than the destination asked.
        if (port == 0 && isSearchRequest(message))
            reply(1, makeSearchReply(message[4], familyId, memberId, 0, majorVersion, minorVersion));
    }
};

// Also a MessageListener, so the scanner's completion message, posted through MessageEngine,
// reaches handleMessage on the test thread while scan() pumps.
class DeviceScanTest : public testing::Test, public juce::MessageListener
{
protected:
    void SetUp() override
    {
        // The listener is registered before any scan starts, so no scanFinished message can be
        // missed; the list is acquired because the scanner fills it and found() reads it.
        MessageEngine::acquire()->addListener(this);
        ConnectedDeviceIdList::acquire();
    }

    void TearDown() override
    {
        // Stops the scanner thread, waiting up to 10 s, before its ports close and its devices go;
        // the singletons are then released in reverse of SetUp.
        scanner.stopThread(10000);
        portManager.closeAll();
        devices.clear();
        ConnectedDeviceIdList::release();
        MessageEngine::getInstance()->removeListener(this);
        MessageEngine::release();
    }

    void handleMessage(const juce::Message& message) override
    {
        // Counts only scanFinished; scan() expects exactly one per run, so a second completion
        // message fails it.
        if (auto* m = Message4Param::from(message); m != nullptr && m->id == Message4Param::scanFinished)
            ++finished;
    }

    SimulatedDevice& addDevice(unsigned int family, const std::string& name, int ports = 1)
    {
        std::vector<SimulatedPortSpec> specs;
        // Port 0 is named plainly and port i gets the suffix i+1: with two ports the specs are
        // MIDI OUT/MIDI IN and MIDI OUT 2/MIDI IN 2, which the scanner reports as, for example,
        // Ivrane - MIDI OUT 2.
        for (int i = 0; i < ports; ++i)
            specs.push_back({name, i == 0 ? "MIDI OUT" : "MIDI OUT " + std::to_string(i + 1),
                             i == 0 ? "MIDI IN" : "MIDI IN " + std::to_string(i + 1)});
        return add(std::make_unique<SimulatedDevice>(service, family, specs));
    }

    SimulatedDevice& add(std::unique_ptr<SimulatedDevice> device)
    {
        // Devices are held by unique_ptr, so the returned reference stays valid as more are added,
        // until devices is cleared.
        devices.push_back(std::move(device));
        return *devices.back();
    }

    // Runs one scan as the connection manager does and returns its duration in ms.
    int scan(int replyWindowMs = DeviceScanner::defaultReplyWindowMs)
    {
        service.flush();
        portManager.openAll(&scanner);
        // Timing starts after the ports are open, so elapsed covers only the scanner's own run.
        const auto start = juce::Time::getMillisecondCounter();
        scanner.setReplyWindow(replyWindowMs);
        scanner.startThread();
        // Gives up after 20 s, so a hung scanner fails the test instead of blocking it.
        const bool ended = tessary_test::pumpUntil([this] { return finished > 0; }, 20000);
        const int elapsed = (int) (juce::Time::getMillisecondCounter() - start);
        EXPECT_TRUE(ended);
        EXPECT_EQ(finished, 1);
        // Ports are closed after every scan, so a test that scans again reopens them onto its
        // current devices.
        portManager.closeAll();
        return elapsed;
    }

    std::vector<DeviceId> found()
    {
        std::vector<DeviceId> ids;
        auto* list = ConnectedDeviceIdList::getInstance();
        for (int i = 0; i < list->getCount(); ++i)
            ids.push_back(list->getDeviceId(i));
        return ids;
    }

    tessary_editor::platform::VirtualMidiService& service = tessary_test::virtualMidiService();
    std::vector<std::unique_ptr<SimulatedDevice>> devices;
    DeviceScanMidiPortManager portManager;
    // Declared after portManager, so it is built with a pointer to an already built manager and
    // destroyed before it.
    DeviceScanner scanner{&portManager};
    int finished = 0;
};
} // namespace

// Adding rows in reverse means a list in model order can only come from the scanner's sort;
// memberId and minorVersion derived from each row's index tie each id to its row.
TEST_F(DeviceScanTest, FindsEveryFamilyOnEveryPortSortedAndEndsEarly)
{
    // One device per model, in an order unlike the model order; Ivrane on two ports.
    const auto rows = ModelTable::rows();
    for (auto it = rows.rbegin(); it != rows.rend(); ++it)
    {
        auto& device = addDevice(it->familyId, it->name, std::string(it->name) == "Ivrane" ? 2 : 1);
        device.memberId = 0x0123 + it->index;
        device.majorVersion = 2;
        device.minorVersion = it->index;
    }

    const int elapsed = scan();
    // Every destination answered, so the reply window was cut short.
    EXPECT_LT(elapsed, DeviceScanner::settleMs + DeviceScanner::defaultReplyWindowMs);

    const auto ids = found();
    // One id per port: every row once, plus Ivrane's second port.
    ASSERT_EQ(ids.size(), rows.size() + 1);
    std::size_t k = 0;
    for (const auto& row : rows)
    {
        const int ports = std::string(row.name) == "Ivrane" ? 2 : 1;
        // k walks the ids in step with the rows, so a device's ports must sit next to each other,
        // port 0 first.
        for (int p = 0; p < ports; ++p, ++k)
        {
            const auto& id = ids[k];
            const std::string suffix = p == 0 ? "" : " 2";
            EXPECT_EQ(id.modelIndex, row.index) << row.name;
            EXPECT_TRUE(id.online);
            EXPECT_EQ(id.inputName, juce::String(row.name) + " - MIDI OUT" + suffix);
            EXPECT_EQ(id.outputName, juce::String(row.name) + " - MIDI IN" + suffix);
            // A fresh CZQBMidi resolves indices to names, checking that the stored indices point
            // at the ports the names say.
            CZQBMidi probe;
            EXPECT_EQ(probe.getSourceName(id.inputIndex), id.inputName);
            EXPECT_EQ(probe.getDestinationName(id.outputIndex), id.outputName);
            EXPECT_EQ(id.memberId, 0x0123 + row.index);
            EXPECT_EQ(id.majorVersion, 2);
            EXPECT_EQ(id.minorVersion, row.index);
        }
    }
    // The three families that are asked twice answer twice, and are kept once.
    for (auto& d : devices)
    {
        // Each port of families 0x111, 0x112 and 0x113 gets the search twice, others once: a
        // one-port 0x112 device counts 2, and two-port Ivrane also counts 2.
        const bool twice = d->familyId == 0x111 || d->familyId == 0x112 || d->familyId == 0x113;
        EXPECT_EQ(d->countReceived(searchPrefix), d->getNumberOfPorts() * (twice ? 2 : 1))
            << d->getPortSpec(0).deviceName;
    }
}

TEST_F(DeviceScanTest, SilentMalformedVanishedAndLateDevicesAreSkippedWithoutHanging)
{
    // Only Ambrel, answering properly, and Jelbor, late but within the window, should be kept; the
    // rest never reply, reply badly, reply too late or belong to no listed family.
    addDevice(0x102, "Ambrel");
    addDevice(0x103, "Bostin").silent = true;
    addDevice(0x104, "Cadrel").malformation = SimulatedDevice::Malformation::shortReply;
    addDevice(0x10A, "Dovra").malformation = SimulatedDevice::Malformation::longReply;
    addDevice(0x10B, "Hestra").malformation = SimulatedDevice::Malformation::corrupt;
    addDevice(0x112, "Fasko").vanishAfterMessages = 1;
    addDevice(0x11C, "Ivrane").replyDelayMs = 4000; // after the window
    addDevice(0x127, "Jelbor").replyDelayMs = 300;  // late but within it
    add(std::make_unique<WrongEchoDevice>(service, 0x136, std::vector<SimulatedPortSpec>{{"Kavrin"}}));
    addDevice(0x101, "Unknown Gear"); // a family the table does not list

    const int elapsed = scan();
    // The silent devices keep the window open to its full length, but the run must still end
    // within 8 s.
    EXPECT_GE(elapsed, DeviceScanner::defaultReplyWindowMs);
    EXPECT_LT(elapsed, 8000);

    const auto ids = found();
    ASSERT_EQ(ids.size(), 2u);
    // Sorted by model index, not by family id or the order added: Jelbor's model 9 comes before
    // Ambrel's 15.
    EXPECT_EQ(ids[0].modelIndex, 9);  // Jelbor
    EXPECT_EQ(ids[1].modelIndex, 15); // Ambrel
    // Index 5 is Fasko, set to vanish after its first message.
    EXPECT_TRUE(devices[5]->hasVanished());
}

TEST_F(DeviceScanTest, AReplyNamesTheDestinationAskedAndTheSourceItCameIn)
{
    // Destination 0 belongs to gear that never answers.
    addDevice(0x999, "Other Gear").silent = true;
    // Added second, Kavrin owns source and destination 1, which the checks below expect.
    addDevice(0x136, "Kavrin");
    auto& crossed = add(std::make_unique<CrossedDevice>(
        service, 0x137,
        std::vector<SimulatedPortSpec>{{"Lomadi", "A OUT", "A IN"}, {"Lomadi", "B OUT", "B IN"}}));
    crossed.packetSize = 1; // and its replies split at every byte

    scan(600);
    const auto ids = found();
    ASSERT_EQ(ids.size(), 2u);
    EXPECT_EQ(ids[0].modelIndex, 4);
    EXPECT_EQ(ids[0].outputIndex, 1);
    EXPECT_EQ(ids[0].outputName, "Kavrin - MIDI IN");
    EXPECT_EQ(ids[0].inputIndex, 1);
    EXPECT_EQ(ids[0].inputName, "Kavrin - MIDI OUT");
    // Asked on A, answered on B.
    EXPECT_EQ(ids[1].modelIndex, 5);
    EXPECT_EQ(ids[1].outputName, "Lomadi - A IN");
    EXPECT_EQ(ids[1].inputName, "Lomadi - B OUT");
    // Sources are numbered in the order added: Other Gear 0, Kavrin 1, Lomadi A 2, Lomadi B 3, so
    // the answer on B gives index 3.
    EXPECT_EQ(ids[1].inputIndex, 3);
}

TEST_F(DeviceScanTest, TwoDevicesOfOneModelAreOrderedByInputPort)
{
    // Bostin B is added first and gets the lower port indices, yet Bostin A is expected first, so
    // one model's devices are ordered by input name; model 3 puts both ahead of Pelvoy.
    addDevice(0x103, "Bostin B");
    addDevice(0x169, "Pelvoy");
    addDevice(0x103, "Bostin A");
    scan(600);
    const auto ids = found();
    ASSERT_EQ(ids.size(), 3u);
    EXPECT_EQ(ids[0].modelIndex, 3);
    EXPECT_EQ(ids[1].inputName, "Bostin A - MIDI OUT");
    EXPECT_EQ(ids[2].inputName, "Bostin B - MIDI OUT");
}

TEST_F(DeviceScanTest, DestinationsAfterAKeyboardsSecondPortAreNotAsked)
{
    // Pelvoy's destination takes each stopper name in turn; with either name neither it nor the
    // destination after it is asked, so only Ambrel is found.
    for (const char* stopper : {"MIDIOUT2 (Pelvoy)", "DAW IN"})
    {
        // Each pass starts from a zero completion count and fresh devices, since scan() expects
        // exactly one completion.
        finished = 0;
        devices.clear();
        auto& first = addDevice(0x102, "Ambrel");
        auto& pelvoy = add(std::make_unique<SimulatedDevice>(
            service, 0x169, std::vector<SimulatedPortSpec>{{"Pelvoy", "DAW OUT", stopper}}));
        auto& after = addDevice(0x103, "Bostin");
        scan(400);
        EXPECT_EQ(first.countReceived(searchPrefix), 1) << stopper;
        EXPECT_EQ(pelvoy.countReceived(searchPrefix), 0) << stopper;
        EXPECT_EQ(after.countReceived(searchPrefix), 0) << stopper;
        ASSERT_EQ(found().size(), 1u);
    }
}

TEST_F(DeviceScanTest, WithoutEndpointsTheScanEndsAtOnce)
{
    // With no devices there is nothing to ask, so the scan must finish long before any reply
    // window.
    const int elapsed = scan();
    EXPECT_LT(elapsed, 1000);
    EXPECT_TRUE(found().empty());
}

TEST_F(DeviceScanTest, AScanIsNotWantedWhilePortsAreSetByHand)
{
    juce::TemporaryFile home;
    ASSERT_TRUE(home.getFile().createDirectory());
    // Points the XDG config location at an empty temporary folder, so the preferences read and
    // changed here live there.
    setenv("XDG_CONFIG_HOME", home.getFile().getFullPathName().toRawUTF8(), 1);
    EXPECT_TRUE(DeviceScanner::isScanWanted());
    auto* preferences = PreferencesData::acquire();
    preferences->midiPortManualSetting = true;
    EXPECT_FALSE(DeviceScanner::isScanWanted());
    preferences->midiPortManualSetting = false;
    EXPECT_TRUE(DeviceScanner::isScanWanted());
    PreferencesData::release();
    home.getFile().deleteRecursively();
}

TEST(ConnectedDeviceIdList, KeepsOnlyKnownModelsAndComparesByModelAndPortNames)
{
    auto* list = ConnectedDeviceIdList::acquire();
    DeviceId a;
    // Model 16 is known, while the default id (model -1) and model 18 are rejected, leaving one
    // entry.
    a.modelIndex = 16;
    a.inputName = "In B";
    a.outputName = "Out";
    list->add(a);
    DeviceId none;
    list->add(none); // model -1
    DeviceId unknown = a;
    unknown.modelIndex = 18;
    list->add(unknown);
    EXPECT_EQ(list->getCount(), 1);

    // contains matches on model and both port names only: indices, version and online differ here
    // yet it matches, while another output name does not; containsModel looks at the model alone.
    DeviceId sameDevice = a;
    sameDevice.inputIndex = 4;
    sameDevice.outputIndex = 9;
    sameDevice.majorVersion = 7;
    sameDevice.online = true;
    EXPECT_TRUE(list->contains(sameDevice));
    DeviceId otherPort = a;
    otherPort.outputName = "Out 2";
    EXPECT_FALSE(list->contains(otherPort));
    EXPECT_TRUE(list->containsModel(otherPort));

    // Asking one past the end yields a default id instead of failing.
    const auto past = list->getDeviceId(list->getCount());
    EXPECT_EQ(past.modelIndex, -1);
    EXPECT_TRUE(past.inputName.isEmpty() && past.outputName.isEmpty());

    DeviceId b = a;
    b.inputName = "In A";
    DeviceId c = a;
    c.modelIndex = 3;
    c.inputName = "In Z";
    list->add(b);
    list->add(c);
    // sort orders by model index, then by input name: c (model 3) first, then In A before In B.
    list->sort();
    EXPECT_EQ(list->getDeviceId(0).modelIndex, 3);
    EXPECT_EQ(list->getDeviceId(1).inputName, "In A");
    EXPECT_EQ(list->getDeviceId(2).inputName, "In B");
    list->clear();
    EXPECT_EQ(list->getCount(), 0);
    ConnectedDeviceIdList::release();

    // The model table is data of the MIDI layer: a fresh list knows every
    // model of it without any other service.
    list = ConnectedDeviceIdList::acquire();
    list->add(a);
    EXPECT_EQ(list->getCount(), 1);
    ConnectedDeviceIdList::release();
}
