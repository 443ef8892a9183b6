#pragma once

#include <string>
#include <thread>

namespace tessary_editor::platform
{
class VirtualMidiService;

// Lets another process of the same user join a virtual MIDI service over a
// Unix-domain socket: it declares endpoints by name and exchanges raw MIDI
// bytes with the editor. One JSON object per line; see README.md.
class VirtualMidiSocketServer
{
public:
    explicit VirtualMidiSocketServer(VirtualMidiService& service);
    ~VirtualMidiSocketServer();

    bool listen(const std::string& path, std::string& error);

    static constexpr std::size_t maxLineLength = 4 * 1024 * 1024;
    static constexpr int maxConnections = 16;
    static constexpr int maxPortsPerConnection = 64;

private:
    struct Connection;
    void run();

    VirtualMidiService& service;
    std::string socketPath;
    unsigned long socketInode = 0;
    int listenFd = -1;
    int wakeFds[2] = {-1, -1};
    std::thread thread;
};
} // namespace tessary_editor::platform
