// Simulated devices for the real editor: the same devices the tests drive,
// joined to a running editor's virtual MIDI service through its socket
// (TESSARY_MIDI_SOCKET). The keyboard controllers, the Bostin, the Cadrel, the
// Fasko, the Galden, the Ivrane, the Jelbor, the Kavrin, the Lomadi and the Pelvoy answer
// identity, device search, dump and write requests from images that start as
// the model's defaults (the Kavrin also the touch-pad calibration); the Rusvel,
// the Quarro and the Orlisk answer their own transfers as the tests' devices
// do; the other models answer identity and device search.
//
// usage: tessary_simulated_devices [--socket PATH] MODEL...

#include "support/KeyboardModels.h"
#include "support/SimulatedBostin.h"
#include "support/SimulatedCadrel.h"
#include "support/SimulatedController.h"
#include "support/SimulatedFasko.h"
#include "support/SimulatedGalden.h"
#include "support/SimulatedIvrane.h"
#include "support/SimulatedJelbor.h"
#include "support/SimulatedKavrin.h"
#include "support/SimulatedLomadi.h"
#include "support/SimulatedOrlisk.h"
#include "support/SimulatedQuarro.h"
#include "support/SimulatedRusvel.h"

#include "midi/ModelTable.h"
#include "models/jelbor/JelborModelSpec.h"
#include "models/kavrin/KavrinModelSpec.h"
#include "models/lomadi/LomadiModelSpec.h"
#include "models/padkeyboard/IvraneModelSpec.h"
#include "models/pelvoy/PelvoyImages.h"
#include "platform/VirtualMidiService.h"

#include <juce_core/juce_core.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include <vector>

using tessary_editor::platform::MidiEndpointId;
using tessary_editor::platform::MidiInputPort;
using tessary_editor::platform::MidiOutputPort;
using tessary_editor::platform::VirtualMidiService;
using tessary_test::SimulatedController;
using tessary_test::SimulatedDevice;
using tessary_test::SimulatedPortSpec;

namespace
{
constexpr const char* usage =
    "usage: tessary_simulated_devices [--socket PATH] MODEL...\n"
    "Joins the editor's virtual MIDI service at PATH (default: $TESSARY_MIDI_SOCKET) with one simulated\n"
    "device per MODEL, a model name such as Hestra or Nembra. The keyboard controllers (Ambrel, Dovra,\n"
    "Elvint, Hestra, Mivoss, Nembra), the Bostin, the Cadrel, the Fasko, the Galden, the Ivrane, the Jelbor,\n"
    "the Kavrin, the Lomadi and the Pelvoy answer dumps and writes, the Rusvel, the Quarro and the Orlisk their own\n"
    "transfers; the other models only identify themselves.\n"
    "Runs until the editor closes the connection or the program is stopped.\n";

// Whole lines to the editor, from the main thread and the service thread.
class LineWriter
{
public:
    explicit LineWriter(int socketFd) : fd(socketFd) {}

    bool write(const std::string& line)
    {
        std::lock_guard<std::mutex> lock(mutex);
        for (std::size_t done = 0; done < line.size();)
        {
            const auto n = ::send(fd, line.data() + done, line.size() - done, MSG_NOSIGNAL);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return false;
            done += (std::size_t) n;
        }
        return true;
    }

private:
    std::mutex mutex;
    int fd;
};

std::string hexOf(const std::uint8_t* bytes, int count)
{
    return juce::String::toHexString(bytes, count, 0).toStdString();
}

std::string jsonText(const std::string& text)
{
    return juce::JSON::toString(juce::var(juce::String::fromUTF8(text.c_str())), true).toStdString();
}

int connectTo(const std::string& path)
{
    sockaddr_un address{};
    if (path.size() >= sizeof(address.sun_path))
        return -1;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    // The editor may still be starting: try for a while.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    for (;;)
    {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0)
            return -1;
        if (::connect(fd, (const sockaddr*) &address, sizeof(address)) == 0)
            return fd;
        ::close(fd);
        if (std::chrono::steady_clock::now() > end)
            return -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

// One simulated device on the local service, bridged to the editor: what it
// sends goes out as "send" frames of its socket source, what the editor sends
// to its socket destination is handed to it.
struct BridgedDevice
{
    std::string deviceName;
    std::string sourcePort;
    std::string destinationPort;
    std::unique_ptr<SimulatedDevice> device;
    std::unique_ptr<MidiInputPort> fromDevice;
    MidiEndpointId deviceDestination = 0;
};

MidiEndpointId findEndpoint(VirtualMidiService& service, bool source, const std::string& deviceName)
{
    const int count = source ? service.getNumberOfSources() : service.getNumberOfDestinations();
    for (int i = 0; i < count; ++i)
    {
        const auto id = source ? service.getSource(i) : service.getDestination(i);
        if (service.getEndpointNames(id).deviceName == deviceName)
            return id;
    }
    return 0;
}

std::unique_ptr<SimulatedDevice> makeDevice(VirtualMidiService& service, const ModelTableRow& row,
                                            const std::string& deviceName)
{
    std::vector<SimulatedPortSpec> ports{{deviceName}};
    for (const auto& model : keyboard_test::allKeyboardModels())
    {
        if (model.modelIndex != row.index)
            continue;
        const SimulatedController::Model protocol{
            row.familyId, SimulatedController::Generation::first, 1, model.spec->sceneSize, 0, false};
        auto controller = std::make_unique<SimulatedController>(service, protocol, ports);
        controller->setScene(0, SimulatedController::Bytes(model.spec->defaultImage,
                                                           model.spec->defaultImage + model.spec->sceneSize));
        return controller;
    }
    if (row.index == tessary_test::SimulatedBostin::spec().modelIndex)
        return tessary_test::SimulatedBostin::make(service, ports);
    if (row.index == tessary_test::SimulatedFasko::spec().modelIndex)
        return tessary_test::SimulatedFasko::make(service, ports);
    if (row.index == ivrane::modelIndex)
    {
        // The Ivrane, from its default images, with the mode check.
        return std::make_unique<tessary_test::SimulatedIvrane>(service, ports);
    }
    if (row.index == jelbor::modelIndex)
    {
        // The Jelbor, from its own default images, with the mode check.
        return std::make_unique<tessary_test::SimulatedJelbor>(service, ports);
    }
    if (row.index == kavrin::modelIndex)
    {
        // The Kavrin, from its default images, with the touch-pad calibration.
        return std::make_unique<tessary_test::SimulatedKavrin>(service, ports);
    }
    if (row.index == lomadi::modelIndex)
    {
        // The Lomadi, from its default images.
        return std::make_unique<tessary_test::SimulatedLomadi>(service, ports);
    }
    if (row.index == pelvoy::modelIndex)
    {
        // The Pelvoy at its default images, each scene named after its number.
        const SimulatedController::Model protocol{row.familyId, SimulatedController::Generation::secondWithMemberByte,
                                                  row.sceneCount, row.sceneSize, row.globalSize, true};
        auto controller = std::make_unique<SimulatedController>(service, protocol, ports);
        controller->memberId = 1;
        const auto& scene = pelvoy::defaultScene();
        for (int index = 0; index < row.sceneCount; ++index)
        {
            SimulatedController::Bytes bytes(scene.begin(), scene.end());
            const auto name = juce::String("Scene ") + juce::String(index + 1);
            for (int i = 0; i < name.length(); ++i)
                bytes[(size_t) i] = (std::uint8_t) name[i];
            controller->setScene(index, bytes);
        }
        const auto& global = pelvoy::defaultGlobal();
        controller->setGlobal(SimulatedController::Bytes(global.begin(), global.end()));
        return controller;
    }
    if (row.index == tessary_test::SimulatedGalden::spec().modelIndex)
        return tessary_test::SimulatedGalden::make(service, ports);
    if (row.index == tessary_test::SimulatedCadrel::spec().modelIndex)
        return tessary_test::SimulatedCadrel::make(service, ports);
    if (row.index == 0)
    {
        // The Rusvel, with its current program and globals and empty unit slots.
        return std::make_unique<tessary_test::SimulatedRusvel>(service, deviceName);
    }
    if (row.index == 1)
    {
        // The Quarro, with its 200 programs, its globals and empty unit slots.
        return std::make_unique<tessary_test::SimulatedQuarro>(service, ports);
    }
    if (row.index == 2)
    {
        // The Orlisk, with a few projects to receive.
        auto orlisk = std::make_unique<tessary_test::SimulatedOrlisk>(service, ports);
        orlisk->setProject(0, tessary_test::SimulatedOrlisk::makeProject(1, {0, 1, 16}, {0, 5}));
        orlisk->setProject(9, tessary_test::SimulatedOrlisk::makeProject(2, {}, {15}));
        return orlisk;
    }
    return std::make_unique<SimulatedDevice>(service, row.familyId, ports);
}

const ModelTableRow* findModel(const juce::String& name)
{
    for (const auto& row : ModelTable::rows())
        if (name.equalsIgnoreCase(row.name))
            return &row;
    return nullptr;
}
} // namespace

int main(int argc, char** argv)
{
    std::string socketPath;
    if (const char* fromEnvironment = std::getenv("TESSARY_MIDI_SOCKET"))
        socketPath = fromEnvironment;
    std::vector<const ModelTableRow*> models;
    for (int i = 1; i < argc; ++i)
    {
        const juce::String argument(argv[i]);
        if (argument == "--socket" && i + 1 < argc)
            socketPath = argv[++i];
        else if (const auto* row = findModel(argument))
            models.push_back(row);
        else
        {
            std::cerr << "unknown model: " << argv[i] << "\n" << usage;
            return 2;
        }
    }
    if (models.empty() || socketPath.empty())
    {
        std::cerr << usage;
        return 2;
    }

    const int fd = connectTo(socketPath);
    if (fd < 0)
    {
        std::cerr << "cannot join the editor at " << socketPath << ": " << std::strerror(errno)
                  << " (start the editor with TESSARY_MIDI=virtual and TESSARY_MIDI_SOCKET=" << socketPath
                  << ")\n";
        return 1;
    }
    LineWriter writer(fd);

    VirtualMidiService local;
    auto bridge = local.createClient("bridge", {});
    auto toDevices = bridge->createOutputPort("to devices");
    std::vector<std::unique_ptr<BridgedDevice>> devices;
    std::map<std::string, int> namesUsed;
    for (const auto* row : models)
    {
        auto bridged = std::make_unique<BridgedDevice>();
        const int n = ++namesUsed[row->name];
        bridged->deviceName = std::string(row->name) + (n > 1 ? " " + std::to_string(n) : std::string());
        bridged->sourcePort = "out" + std::to_string(devices.size());
        bridged->destinationPort = "in" + std::to_string(devices.size());
        bridged->device = makeDevice(local, *row, bridged->deviceName);
        bridged->deviceDestination = findEndpoint(local, false, bridged->deviceName);

        const auto prefix = "{\"op\":\"send\",\"port\":" + jsonText(bridged->sourcePort) + ",\"bytes\":\"";
        bridged->fromDevice = bridge->createInputPort(
            "from " + bridged->deviceName, [&writer, prefix](const std::uint8_t* bytes, int count)
            { writer.write(prefix + hexOf(bytes, count) + "\"}\n"); });
        bridged->fromDevice->connectSource(findEndpoint(local, true, bridged->deviceName));

        writer.write("{\"op\":\"source\",\"port\":" + jsonText(bridged->sourcePort) +
                     ",\"device\":" + jsonText(bridged->deviceName) + ",\"name\":\"MIDI OUT\"}\n");
        writer.write("{\"op\":\"destination\",\"port\":" + jsonText(bridged->destinationPort) +
                     ",\"device\":" + jsonText(bridged->deviceName) + ",\"name\":\"MIDI IN\"}\n");
        std::cerr << "simulated device joined: " << bridged->deviceName << std::endl;
        devices.push_back(std::move(bridged));
    }

    std::string inbox;
    char buffer[65536];
    for (;;)
    {
        const auto n = ::recv(fd, buffer, sizeof(buffer), 0);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        inbox.append(buffer, (std::size_t) n);
        for (auto newline = inbox.find('\n'); newline != std::string::npos; newline = inbox.find('\n'))
        {
            const auto frame = juce::JSON::parse(juce::String::fromUTF8(inbox.data(), (int) newline));
            inbox.erase(0, newline + 1);
            if (frame["op"].toString() == "error")
            {
                std::cerr << "editor: " << frame["text"].toString() << std::endl;
                continue;
            }
            if (frame["op"].toString() != "receive")
                continue;
            juce::MemoryBlock bytes;
            bytes.loadFromHexString(frame["bytes"].toString());
            const auto port = frame["port"].toString().toStdString();
            for (auto& bridged : devices)
                if (bridged->destinationPort == port && bytes.getSize() > 0)
                    toDevices->send(bridged->deviceDestination,
                                    static_cast<const std::uint8_t*>(bytes.getData()), (int) bytes.getSize());
        }
    }
    // The devices and the bridge go first: their callbacks write to the socket.
    devices.clear();
    toDevices.reset();
    bridge.reset();
    ::close(fd);
    return 0;
}
