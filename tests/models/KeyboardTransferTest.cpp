// Each keyboard controller end to end against a simulated device of its
// family on the virtual MIDI service: receive through the real transfer
// commands, edit, write back, save and load the settings file.

#include "support/KeyboardModels.h"

#include "support/MessagePump.h"
#include "support/TransferBench.h"
#include "support/VirtualMidi.h"

#include "framework/DeviceEnvironment.h"
#include "framework/DeviceEnvironmentFactory.h"
#include "framework/FileAccessor.h"
#include "framework/SceneSet.h"
#include "framework/SetParameterAction.h"
#include "framework/SettingsFile.h"
#include "midi/ConnectionCommandBase.h"
#include "midi/ConnectionManager.h"

#include <gtest/gtest.h>

#include <map>

using namespace keyboard_test;
using tessary_test::SimulatedController;
using tessary_test::TransferBench;

namespace
{
using Bytes = SimulatedController::Bytes;

TransferBench::Run runCommand(TransferBench& bench, ConnectionCommandBase* command)
{
    std::unique_ptr<ConnectionCommandBase> owned(command);
    if (command == nullptr)
        return {};
    return bench.run(command);
}

// The transfer bench with the model's real environment in place of its double.
class KeyboardBench
{
public:
    // With externalDeviceName, the device is another program's (joined through the service's socket).
    explicit KeyboardBench(const KeyboardModel& tested, const std::string& externalDeviceName = {})
        : model(tested), spec{tested.name.c_str(),
                              tested.modelIndex,
                              familyOf(tested),
                              SimulatedController::Generation::first,
                              1,
                              tested.spec->sceneSize,
                              0,
                              false,
                              false},
          bench(spec, externalDeviceName)
    {
        auto id = bench.deviceId();
        id.memberId = 9; // stale until the device's identity reply says 3
        bench.replaceEnvironment(
            std::unique_ptr<DeviceEnvironment>(DeviceEnvironmentFactory::assemble(*model.module, id)));
    }

    // map::at throws for a name outside the six, so an unregistered model fails here.
    static unsigned int familyOf(const KeyboardModel& model)
    {
        const std::map<std::string, unsigned int> families = {{"Ambrel", 0x102}, {"Dovra", 0x10A},
                                                              {"Elvint", 0x111}, {"Hestra", 0x10B},
                                                              {"Mivoss", 0x138}, {"Nembra", 0x139}};
        return families.at(model.name);
    }

    DeviceEnvironment& environment() { return *bench.environment(); }
    ConnectionManager& connections() { return *environment().getConnectionManager(); }
    SceneData& scene() { return *environment().getDataCenter()->getCurrentSceneData(); }
    // Returns a copy, so later comparisons are made against a snapshot and not against the live
    // buffer.
    Bytes sceneBytes() { return Bytes(scene().getData(), scene().getData() + scene().getSize()); }

    // Held by reference: the entry must outlive the bench, which holds for registry entries and
    // for GetParam().
    const KeyboardModel& model;
    // Declared before bench, and members are initialised in declaration order, so spec is complete
    // when bench is constructed from it.
    tessary_test::ControllerModelSpec spec;
    TransferBench bench;
};

// Messages the device received whose bytes start with prefix.
int received(KeyboardBench& kb, const Bytes& prefix)
{
    return kb.bench.device().countReceived(prefix);
}

// head is taken by value so it can be appended to and returned without touching the caller's copy.
Bytes concat(Bytes head, const Bytes& tail)
{
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

// Builds the start of a System Exclusive message: the channel is OR'd into 0x40 (channel 2 gives
// 0x42) and the family is split into two 7-bit bytes, high first (0x10B gives 0x01, 0x0B).
Bytes vendorPrefix(unsigned int family, int channel, int sub)
{
    return {0xF0,
            0x42,
            (std::uint8_t)(0x40 | channel),
            0x00,
            (std::uint8_t)((family >> 8) & 0x7F),
            (std::uint8_t)(family & 0x7F),
            (std::uint8_t) sub};
}

class KeyboardTransfer : public ::testing::TestWithParam<KeyboardModel>
{
};
} // namespace

TEST_P(KeyboardTransfer, ReceiveEditWriteSaveLoad)
{
    const auto& model = GetParam();
    KeyboardBench kb(model);
    auto& device = kb.bench.device();
    const auto family = KeyboardBench::familyOf(model);
    const Bytes defaults = kb.sceneBytes();
    const Bytes deviceScene = device.getScene(0);
    // Guards the test: if the device image equalled the defaults, the receive check below could
    // pass without any transfer.
    ASSERT_NE(deviceScene, defaults);

    // Receive: identity, then the dump request; no scene change on a one-scene model.
    auto receive = runCommand(
        kb.bench, kb.connections().createReceiveSceneSetCommand(kb.bench.client(), &kb.environment()));
    ASSERT_EQ(receive.result, 0) << receive.status;
    EXPECT_EQ(kb.sceneBytes(), deviceScene);
    // The receive registers as a ReceiveSceneData undo step, which the first two undo() calls at
    // the end walk back through.
    EXPECT_TRUE(kb.environment().getDataCenter()->isSceneModified());
    EXPECT_EQ(kb.bench.undoManager().getUndoDescription(), "ReceiveSceneData");
    // This prefix is reused below to count the write traffic.
    auto request = vendorPrefix(family, 2, 3);
    request.push_back(0x1F);
    EXPECT_EQ(received(kb, concat(request, {0x10})), 1);
    EXPECT_EQ(received(kb, concat(request, {0x14})), 0);

    // Edit the first parameter of the first control as an edit page does.
    auto& undo = kb.bench.undoManager();
    auto* accessor = kb.environment().getSceneDataAccessor();
    const int oldValue = accessor->getValue(&kb.scene(), 0, 0, 0);
    // Chooses 5 unless the value is already 5, then 6, so the value always changes while staying
    // within the 0 to 15 range of every model's first row.
    const int newValue = oldValue == 5 ? 6 : 5;
    // A separate transaction keeps the edit apart from the receive as its own undo step.
    undo.beginNewTransaction("SetParameterByEditPage");
    ASSERT_TRUE(undo.perform(new SetParameterAction(&kb.environment(), 0, 0, 0, 0, newValue)));
    EXPECT_EQ(accessor->getValue(&kb.scene(), 0, 0, 0), newValue);
    const Bytes edited = kb.sceneBytes();
    Bytes expected = deviceScene;
    expected[0] = (std::uint8_t) newValue; // every model keeps its first parameter in byte 0
    EXPECT_EQ(edited, expected);

    // Write the set back: the dump carries the member id of the identity reply.
    device.clearReceived();
    auto write =
        runCommand(kb.bench, kb.connections().createWriteSceneSetCommand(
                                 kb.bench.client(), kb.environment().getDataCenter()->getSceneSet()));
    ASSERT_EQ(write.result, 0) << write.status;
    EXPECT_EQ(device.getScene(0), edited);
    EXPECT_EQ(received(kb, concat(vendorPrefix(family, 2, 3), {0x7F})), 1);
    EXPECT_EQ(received(kb, concat(request, {0x11, 0x00})), 1);

    // Save, then load into a fresh environment of the model.
    const auto file = juce::File::createTempFile(juce::String(model.name) + "_data");
    auto* files = kb.environment().getFileAccessor();
    ASSERT_TRUE(SettingsFile::write(
        file, [&](juce::OutputStream& out)
        { files->writeSceneSet(*kb.environment().getDataCenter()->getSceneSet(), out); }));
    // The file must hold exactly the scene image plus 64 bytes.
    EXPECT_EQ(file.getSize(), model.spec->sceneSize + 64);
    // A fresh environment, so the bytes compared below can only have come from the file.
    std::unique_ptr<DeviceEnvironment> loaded(DeviceEnvironmentFactory::assemble(*model.module, kb.bench.deviceId()));
    ASSERT_TRUE(SettingsFile::read(
        file, [&](juce::InputStream& in)
        { loaded->getFileAccessor()->readSceneSet(*loaded->getDataCenter()->getSceneSet(), in); }));
    file.deleteFile();
    const auto* loadedScene = loaded->getDataCenter()->getCurrentSceneData();
    EXPECT_EQ(Bytes(loadedScene->getData(), loadedScene->getData() + loadedScene->getSize()), edited);

    // Undo walks back through the edit and the receive.
    ASSERT_TRUE(undo.undo());
    EXPECT_EQ(kb.sceneBytes(), deviceScene);
    ASSERT_TRUE(undo.undo());
    EXPECT_EQ(kb.sceneBytes(), defaults);
}

// Writes and reads one scene at index 0 instead of the whole set.
TEST_P(KeyboardTransfer, SceneDataCommandsWriteTheCurrentScene)
{
    const auto& model = GetParam();
    KeyboardBench kb(model);
    // A descending pattern unlike the device image; the cast wraps past 255, so byte 256 gets 255
    // again.
    for (int i = 0; i < kb.scene().getSize(); ++i)
        kb.scene().getData()[i] = (std::uint8_t)(255 - i);
    const Bytes image = kb.sceneBytes();

    auto write =
        runCommand(kb.bench, kb.connections().createWriteSceneDataCommand(kb.bench.client(), &kb.scene(), 0));
    ASSERT_EQ(write.result, 0) << write.status;
    EXPECT_EQ(kb.bench.device().getScene(0), image);

    // The same call is repeated for the comparison, so this relies on makeImage giving the same
    // bytes for the same size and argument.
    kb.bench.device().setScene(0, SimulatedController::makeImage(model.spec->sceneSize, 42));
    auto receive = runCommand(
        kb.bench, kb.connections().createReceiveSceneDataCommand(kb.bench.client(), &kb.environment(), 0));
    ASSERT_EQ(receive.result, 0) << receive.status;
    EXPECT_EQ(kb.sceneBytes(), SimulatedController::makeImage(model.spec->sceneSize, 42));
}

INSTANTIATE_TEST_SUITE_P(Models, KeyboardTransfer, ::testing::ValuesIn(allKeyboardModels()), ModelName());

// hardware, the device keeping what was written.
TEST(SimulatedDevicesProgram, AKeyboardReceivesEditsAndWritesBack)
{
    // Runs the Hestra against a separate simulated-devices program that joins the virtual MIDI
    // service through a socket in a temporary folder.
    const auto& model = keyboardModel("Hestra");
    // createTempFile only picks an unused name; the next line makes it a directory.
    const auto folder = juce::File::createTempFile("simulated-devices");
    ASSERT_TRUE(folder.createDirectory());
    const auto socket = folder.getChildFile("midi.sock").getFullPathName().toStdString();
    std::string error;
    // The service listens before the child starts, so the child has a socket to connect to.
    ASSERT_TRUE(tessary_test::virtualMidiService().listenOnSocket(socket, error)) << error;

    struct Program : juce::ChildProcess
    {
        // Kills the child on every exit from the test, including an early return from a failed
        // ASSERT.
        ~Program() { kill(); }
    } program;
    ASSERT_TRUE(program.start(juce::StringArray{TESSARY_SIMULATED_DEVICES, "--socket", socket, "Hestra"}, 0));
    auto& service = tessary_test::virtualMidiService();
    // Polls until the service lists a source whose device name is Hestra, with 30000 as the limit,
    // so no transfer starts before the external device is present.
    ASSERT_TRUE(tessary_test::pumpUntil(
        [&]
        {
            for (int i = 0; i < service.getNumberOfSources(); ++i)
                if (service.getEndpointNames(service.getSource(i)).deviceName == "Hestra")
                    return true;
            return false;
        },
        30000));

    KeyboardBench kb(model, "Hestra");
    // Overwrites the local scene with 0, 1, 2 and so on (the cast wraps past 255), so a match with
    // the defaults below can only come from the receive.
    for (int i = 0; i < kb.scene().getSize(); ++i)
        kb.scene().getData()[i] = (std::uint8_t) i;
    const Bytes defaults(model.spec->defaultImage, model.spec->defaultImage + model.spec->sceneSize);

    auto receive = runCommand(
        kb.bench, kb.connections().createReceiveSceneSetCommand(kb.bench.client(), &kb.environment()));
    ASSERT_EQ(receive.result, 0) << receive.status;
    EXPECT_EQ(kb.sceneBytes(), defaults);

    auto* accessor = kb.environment().getSceneDataAccessor();
    // Writes through the accessor directly, with no undo transaction.
    accessor->setValue(&kb.scene(), 0, 0, 0, accessor->getValue(&kb.scene(), 0, 0, 0) == 5 ? 6 : 5);
    const Bytes edited = kb.sceneBytes();
    auto write =
        runCommand(kb.bench, kb.connections().createWriteSceneSetCommand(
                                 kb.bench.client(), kb.environment().getDataCenter()->getSceneSet()));
    ASSERT_EQ(write.result, 0) << write.status;

    // Re-initialises the local scene before the second receive, so the final comparison reads back
    // what the device kept from the write.
    kb.scene().initialise();
    receive = runCommand(kb.bench,
                         kb.connections().createReceiveSceneSetCommand(kb.bench.client(), &kb.environment()));
    ASSERT_EQ(receive.result, 0) << receive.status;
    EXPECT_EQ(kb.sceneBytes(), edited);
    // Reached only when every ASSERT above has passed.
    folder.deleteRecursively();
}
