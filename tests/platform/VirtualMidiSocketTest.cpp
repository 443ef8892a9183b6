/*
 * Tests the virtual MIDI service's Unix socket listener, through which another program registers
 * endpoints and exchanges MIDI bytes as newline-delimited JSON frames. The first test starts a
 * Python peer that declares a source and a destination, then sends bytes both ways while the
 * editor's client counts endpoint changes. The peer blocks on each expected reply in turn, so it
 * exits with status 0 only after seeing them all. RawPeer is a small C++ client that sends a
 * deeply nested line directly and reads back the editor's reply frame. Another test checks that
 * listening on a path that holds an ordinary file fails and leaves the file as it was.
 */
#include "platform/VirtualMidiService.h"

#include <juce_core/juce_core.h>

#include "support/MessagePump.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <mutex>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using tessary_editor::platform::VirtualMidiService;
using Bytes = std::vector<std::uint8_t>;

namespace
{
// A device that runs as its own program: it joins, declares one port pair,
// answers an identity request split at every byte, checks that a bad frame
// gets an error back, then leaves.
constexpr const char* peerScript = R"PY(
import json, socket, sys
s = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
s.connect(sys.argv[1])
# One file to read and one to write: a text file that does both drops what it
# has read ahead whenever it writes.
r = s.makefile("r", newline="\n")
w = s.makefile("w", newline="\n")
def put(frame):
    w.write(json.dumps(frame) + "\n"); w.flush()
put({"op": "source", "port": "out", "device": "Peer Synth", "name": "OUT"})
put({"op": "destination", "port": "in", "device": "Peer Synth", "name": "IN"})
seen = []
def next_frame():
    frame = json.loads(r.readline())
    seen.append(frame)
    return frame
def wait_for(test):
    for frame in seen:
        if test(frame):
            seen.remove(frame)
            return
    while not test(next_frame()):
        pass
    seen.pop()
put({"op": "hello"})
wait_for(lambda fr: fr["op"] == "error")
put({"op": "send", "port": "out", "bytes": "F0zz"})
wait_for(lambda fr: fr["op"] == "error")
wait_for(lambda fr: fr["op"] == "receive" and fr["bytes"] == "F07E7F0601F7")
put({"op": "send", "port": "out", "packet": 1,
     "bytes": "F07E0006024269010000010002" + "00F7"})
wait_for(lambda fr: fr["op"] == "receive" and fr["bytes"] == "903C7F")
put({"op": "remove", "port": "out"})
s.close()
)PY";

// The peer is a Python program: a busy machine may take many seconds over each of its steps.
constexpr int peerTimeoutMs = 60000;

// What the peer printed, after stopping it: reading a peer that still waits
// for the editor would block for ever.
juce::String stopAndRead(juce::ChildProcess& peer)
{
    peer.kill();
    return peer.readAllProcessOutput();
}

} // namespace

TEST(VirtualMidiSocket, AnotherProgramJoinsExchangesBytesAndLeaves)
{
    // The temporary file's name is reused as a directory, so the socket and the script sit in a
    // fresh folder.
    juce::TemporaryFile folderFile;
    const auto folder = folderFile.getFile();
    ASSERT_TRUE(folder.createDirectory());
    const auto socketPath = folder.getChildFile("midi.sock").getFullPathName().toStdString();
    const auto scriptFile = folder.getChildFile("peer.py");
    ASSERT_TRUE(scriptFile.replaceWithText(peerScript));

    VirtualMidiService service;
    std::atomic<int> changes{0};
    auto client = service.createClient("editor", [&] { ++changes; });
    std::string error;
    // listenOnSocket reports failure through the out string, which is printed if the assertion
    // fails.
    ASSERT_TRUE(service.listenOnSocket(socketPath, error)) << error;
    struct stat st
    {
    };
    ASSERT_EQ(stat(socketPath.c_str(), &st), 0);
    EXPECT_TRUE(S_ISSOCK(st.st_mode));
    // The socket is created readable and writable by its owner only, with permission bits 0600.
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    juce::ChildProcess peer;
    // Only stderr is captured, so a Python traceback is what stopAndRead returns.
    ASSERT_TRUE(
        peer.start(juce::StringArray{"python3", scriptFile.getFullPathName(), juce::String(socketPath)},
                   juce::ChildProcess::wantStdErr));
    // The peer's source and destination frames each show up as an endpoint of the service.
    ASSERT_TRUE(tessary_test::waitUntil(
        [&] { return service.getNumberOfSources() == 1 && service.getNumberOfDestinations() == 1; },
        peerTimeoutMs));
    EXPECT_EQ(service.getEndpointNames(service.getSource(0)).deviceName, "Peer Synth");
    EXPECT_EQ(service.getEndpointNames(service.getDestination(0)).endpointName, "IN");

    std::mutex mutex;
    std::vector<Bytes> packets;
    auto input = client->createInputPort("in",
                                         [&](auto* bytes, int n)
                                         {
                                             std::lock_guard<std::mutex> lock(mutex);
                                             packets.emplace_back(bytes, bytes + n);
                                         });
    ASSERT_TRUE(input->connectSource(service.getSource(0)));
    auto output = client->createOutputPort("out");
    std::atomic<bool> sent{false};
    // The identity request goes to the peer's destination, and the peer waits for exactly these
    // bytes before it sends its reply.
    ASSERT_TRUE(output->sendSysEx(service.getDestination(0), Bytes{0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xF7},
                                  [&](bool ok) { sent = ok; }));

    // The peer's reply asks for packets of one byte, so its 15 bytes arrive as 15 packets.
    ASSERT_TRUE(tessary_test::waitUntil(
        [&]
        {
            std::lock_guard<std::mutex> lock(mutex);
            return packets.size() == 15;
        },
        peerTimeoutMs))
        << stopAndRead(peer);
    EXPECT_TRUE(sent);
    {
        std::lock_guard<std::mutex> lock(mutex);
        Bytes joined;
        for (auto& p : packets)
        {
            EXPECT_EQ(p.size(), 1u);
            joined.insert(joined.end(), p.begin(), p.end());
        }
        EXPECT_EQ(joined, (Bytes{0xF0, 0x7E, 0x00, 0x06, 0x02, 0x42, 0x69, 0x01, 0x00, 0x00, 0x01, 0x00, 0x02,
                                 0x00, 0xF7}));
    }

    // The peer's last wait is for this note; once it sees it, the peer removes its source and
    // closes the socket.
    ASSERT_TRUE(output->send(service.getDestination(0), Bytes{0x90, 0x3C, 0x7F}.data(), 3));
    ASSERT_TRUE(peer.waitForProcessToFinish(peerTimeoutMs));
    const auto peerErrors = peer.readAllProcessOutput();
    // Exit code 0 means every wait in the script was met; otherwise the peer's stderr is shown.
    EXPECT_EQ(peer.getExitCode(), 0u) << peerErrors;
    // Its endpoints go with it, each announced.
    EXPECT_TRUE(tessary_test::waitUntil(
        [&] { return service.getNumberOfSources() == 0 && service.getNumberOfDestinations() == 0; },
        peerTimeoutMs));
    service.flush();
    // At least two additions and two removals must have been announced.
    EXPECT_GE(changes.load(), 4);
}

TEST(VirtualMidiSocket, LeavesAPathThatIsNoSocketAlone)
{
    juce::TemporaryFile file;
    ASSERT_TRUE(file.getFile().replaceWithText("keep me"));
    VirtualMidiService service;
    std::string error;
    // The path exists and is no socket, so listening must fail with a message instead of replacing
    // the file.
    EXPECT_FALSE(service.listenOnSocket(file.getFile().getFullPathName().toStdString(), error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(file.getFile().loadFileAsString(), "keep me");
}

namespace
{
// A program joined through the socket, written here rather than in Python:
// it sends raw lines and reads the editor's frames.
class RawPeer
{
public:
    // Connects during construction; a failure is recorded in connected rather than thrown.
    explicit RawPeer(const std::string& path)
    {
        fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
        connected = fd >= 0 && ::connect(fd, (const sockaddr*) &address, sizeof(address)) == 0;
    }
    ~RawPeer()
    {
        if (fd >= 0)
            ::close(fd);
    }

    bool isConnected() const { return connected; }

    bool sendAll(const std::string& bytes)
    {
        for (std::size_t done = 0; done < bytes.size();)
        {
            // MSG_NOSIGNAL makes a closed connection return an error instead of raising SIGPIPE,
            // and partial sends loop until every byte is out.
            const auto n = ::send(fd, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
            if (n <= 0)
                return false;
            done += (std::size_t) n;
        }
        return true;
    }

    // The next line the editor sends, without its line feed; empty after the timeout.
    std::string readLine(int timeoutMs)
    {
        const auto deadline = juce::Time::getMillisecondCounter() + (juce::uint32) timeoutMs;
        for (;;)
        {
            // A line already buffered by an earlier recv is returned before anything more is read.
            if (const auto end = pending.find('\n'); end != std::string::npos)
            {
                auto line = pending.substr(0, end);
                pending.erase(0, end + 1);
                return line;
            }
            const auto now = juce::Time::getMillisecondCounter();
            if (now >= deadline)
                return {};
            pollfd p{fd, POLLIN, 0};
            // A poll timeout or interruption loops back to the deadline check.
            if (::poll(&p, 1, (int) (deadline - now)) <= 0)
                continue;
            char buffer[4096];
            const auto n = ::recv(fd, buffer, sizeof(buffer), 0);
            // End of stream or a read error also gives an empty line, just as a timeout does.
            if (n <= 0)
                return {};
            pending.append(buffer, (std::size_t) n);
        }
    }

private:
    int fd = -1;
    bool connected = false;
    // Bytes received after the last line feed that was returned.
    std::string pending;
};
} // namespace

// One line of 100,000 '[' took the editor down from the socket server's
// thread; now the program gets its error frame and may go on.
TEST(VirtualMidiSocket, ADeeplyNestedFrameIsRefusedAndTheConnectionStays)
{
    juce::TemporaryFile folderFile;
    const auto folder = folderFile.getFile();
    ASSERT_TRUE(folder.createDirectory());
    const auto socketPath = folder.getChildFile("midi.sock").getFullPathName().toStdString();

    VirtualMidiService service;
    std::string error;
    ASSERT_TRUE(service.listenOnSocket(socketPath, error)) << error;
    RawPeer peer(socketPath);
    ASSERT_TRUE(peer.isConnected());

    // The whole line is 100,000 opening brackets; the reply read next must be an error frame with
    // a text.
    ASSERT_TRUE(peer.sendAll(std::string(100000, '[') + "\n"));
    const auto refusal = juce::JSON::parse(juce::String(peer.readLine(peerTimeoutMs)));
    EXPECT_EQ(refusal["op"], juce::var("error"));
    EXPECT_TRUE(refusal["text"].toString().isNotEmpty());

    // The same connection then registers a source, which shows the server kept it open after the
    // refusal.
    ASSERT_TRUE(peer.sendAll("{\"op\":\"source\",\"port\":\"p\",\"device\":\"After\",\"name\":\"OUT\"}\n"));
    ASSERT_TRUE(tessary_test::waitUntil([&] { return service.getNumberOfSources() == 1; }, peerTimeoutMs));
    EXPECT_EQ(service.getEndpointNames(service.getSource(0)).deviceName, "After");
}
