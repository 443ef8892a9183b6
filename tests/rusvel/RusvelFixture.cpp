/*
 * Provides shared test support for the Rusvel module. It loads compiled unit fixtures from
 * TESSARY_RUSVEL_UNIT_DIR and finds a unit header's file offset by running the real ELF loader. It
 * also wires a simulated device, a MIDI client and a communicator together over the virtual MIDI
 * service. RusvelTest::SetUp clears the shared document, file proxy, edit status and selections,
 * so no test sees another's state.
 */
#include "rusvel/RusvelFixture.h"

#include "rusvel/core/DeviceCommunicator.h"
#include "support/ScopedEnvironment.h"
#include "support/SimulatedRusvel.h"
#include "support/VirtualMidi.h"
#include "units/UnitElfLoader.h"

namespace tessary_test::rusvel
{
Bytes unitFixture(const std::string& name)
{
    juce::MemoryBlock block;
    const auto file = juce::File(TESSARY_RUSVEL_UNIT_DIR).getChildFile(name + ".so");
    // A missing file records a non-fatal failure and the function still returns, with an empty
    // image, so the test goes on.
    if (!file.loadFileAsData(block))
        ADD_FAILURE() << "missing unit fixture " << file.getFullPathName();
    const auto* p = static_cast<const std::uint8_t*>(block.getData());
    return Bytes(p, p + block.getSize());
}

juce::MemoryBlock unitBlock(const std::string& name)
{
    const auto bytes = unitFixture(name);
    return juce::MemoryBlock(bytes.data(), bytes.size());
}

size_t headerOffsetOf(const Bytes& image)
{
    std::unique_ptr<tessary_editor::UnitLoadContext> context;
    int lazy = 0;
    // The loader gets empty symbol tables, each holding only a null terminator entry; only the
    // context it creates is used.
    const tessary_editor::FirmwareSymbol none[] = {{nullptr, 0}};
    tessary_editor::loadUnitElfImage(image.data(), image.size(), none, none, &context, lazy);
    // Gives 0 when the loader produced no context, for example when the image did not load.
    return context != nullptr ? size_t(context->unitHeaderFileOffset) : 0;
}

ConnectedRusvel::ConnectedRusvel(TestHost& host, const std::string& deviceName)
{
    // The client takes the process's MIDI service when it is made: the virtual one.
    virtualMidiService();
    midi = std::make_unique<CZQBMidi>();
    EXPECT_TRUE(midi->createClient(""));
    // The communicator is built on the client before being registered, so module code that reaches
    // it through ApplicationHost finds a working client.
    communicator = std::make_unique<rv::device_communicator::DeviceCommunicator>(*midi);
    rv::ApplicationHost::getInstance()->setCommunicator(communicator.get());
    replaceDevice(host, deviceName);
}

ConnectedRusvel::~ConnectedRusvel()
{
    // The communicator is destroyed before the client it was built on, and the device last.
    communicator.reset();
    midi.reset();
    device.reset();
}

void ConnectedRusvel::replaceDevice(TestHost& host, const std::string& deviceName)
{
    // Assigning the pointer destroys the previous SimulatedRusvel before this one is used.
    device = std::make_unique<SimulatedRusvel>(virtualMidiService(), deviceName);
    // Port names cross over: the host's input is the device's MIDI OUT, and its output is the
    // device's MIDI IN.
    host.inPort = juce::String(deviceName) + " - MIDI OUT";
    host.outPort = juce::String(deviceName) + " - MIDI IN";
    // The communicator has to reopen its ports to pick up the new names; the index checks below
    // fail if a port was not found.
    communicator->reopenMidiPorts();
    EXPECT_GE(midi->getSourceIndex(), 0);
    EXPECT_GE(midi->getDestinationIndex(), 0);
}

void RusvelTest::SetUp()
{
    tessary_editor::setUnitLoaderConsoleOutput(false);
    folder = tessary_test::makeOwnTemporaryFolder("rusvel_test");
    tessary_editor::platform::Dialogs::setInstance(&dialogs);
    auto& h = moduleHost();
    h.setServices(&host);
    h.setMainComponent(&host);
    // Both flags are reset because moduleHost() is a process-wide singleton that outlives each
    // test.
    h.globalsReceived = false;
    h.globalsSynced = false;
    rv::data::Container::getInstance()->document = rv::data::Document();
    auto* proxy = rv::data::file::FileProxy::getInstance();
    proxy->path = {};
    proxy->fileName = {};
    rv::application::Rusvel_DataEditStatus::getInstance()->setModified(false);
    rv::ui::Rusvel_SelectedProgramStatus::getInstance()->setSelection({});
    // Covers modules 1 to 4, the module numbers the transfer tests use.
    for (int module = 1; module <= 4; ++module)
        host.unitSelections[module] = {};
}

void RusvelTest::TearDown()
{
    // Pending messages are pumped first, so queued callbacks still find the host and the dialogs
    // installed.
    pumpMessages(10);
    auto& h = moduleHost();
    h.closeProgressWindow();
    h.setServices(nullptr);
    h.setMainComponent(nullptr);
    tessary_editor::platform::Dialogs::setInstance(nullptr);
    folder.deleteRecursively();
}

std::vector<juce::String> RusvelTest::messageBoxes() const
{
    std::vector<juce::String> texts;
    // Only message boxes are kept here; dialogTexts lists every kind of request.
    for (const auto& r : dialogs.requests)
        if (r.kind == tessary_editor::platform::ScriptedDialogs::Kind::messageBox)
            texts.push_back(r.message);
    return texts;
}

std::vector<juce::String> RusvelTest::dialogTexts() const
{
    std::vector<juce::String> texts;
    for (const auto& request : dialogs.requests)
        texts.push_back(request.title + "|" + request.message);
    return texts;
}
} // namespace tessary_test::rusvel
