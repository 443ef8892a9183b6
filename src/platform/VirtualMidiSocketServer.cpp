/*
 * Accepts connections from processes of the same user on a Unix-domain socket and relays their
 * newline-terminated JSON lines to a VirtualMidiFrameHandler per connection. One background
 * thread, started by listen, polls a wake pipe, the listening socket and every connection; it
 * reads bytes, splits them into lines, and writes any refusal back. Replies from the poll thread
 * and from the service thread's destination callbacks both go through the connection's shared
 * LineWriter. The destructor writes to the wake pipe and joins the thread, which closes every
 * connection before the socket file is removed.
 */
#include "platform/VirtualMidiSocketServer.h"

#include "platform/VirtualMidiFrameHandler.h"
#include "platform/VirtualMidiService.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <mutex>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace tessary_editor::platform
{
namespace
{
// Writes whole lines to a joined program. Shared with the destinations'
// callbacks, which run on the service thread.
struct LineWriter
{
    // Serialises writes and close across the poll thread and the service thread, so a line is
    // never interleaved with another or sent to a closed descriptor.
    std::mutex mutex;
    int fd = -1;

    void write(const std::string& line)
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (fd < 0)
            return;
        std::size_t done = 0;
        while (done < line.size())
        {
            // MSG_NOSIGNAL makes a vanished peer give an error rather than raising SIGPIPE, which
            // would end the process.
            const auto n = ::send(fd, line.data() + done, line.size() - done, MSG_NOSIGNAL);
            if (n < 0 && errno == EINTR)
                continue;
            // Any non-EINTR error, including EAGAIN once the 2 s send timeout set on accept runs
            // out, drops the rest of this line.
            if (n <= 0)
                return; // a program that stops reading loses its data, not the service thread
            done += (std::size_t) n;
        }
    }

    void close()
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (fd >= 0)
            ::close(fd);
        // Resetting to -1 turns every later write from a callback that still holds this writer
        // into a no-op.
        fd = -1;
    }
};
} // namespace

struct VirtualMidiSocketServer::Connection
{
    // Shared because the frame handler's callback keeps its own copy, so writes after the
    // Connection is gone still find a valid (closed) writer.
    std::shared_ptr<LineWriter> writer = std::make_shared<LineWriter>();
    int fd = -1;
    // Bytes received after the last newline wait here until the rest of their line arrives.
    std::string inbox;
    std::unique_ptr<VirtualMidiFrameHandler> frames;

    Connection(VirtualMidiService& midi, int socket) : fd(socket)
    {
        writer->fd = socket;
        frames = std::make_unique<VirtualMidiFrameHandler>(midi, [to = writer](const std::string& frame)
                                                           { to->write(frame); });
    }

    void reply(const std::string& frame) { writer->write(frame); }
};

VirtualMidiSocketServer::VirtualMidiSocketServer(VirtualMidiService& s) : service(s) {}

VirtualMidiSocketServer::~VirtualMidiSocketServer()
{
    if (thread.joinable())
    {
        // Any byte makes poll report the pipe's read end, and the loop in run stops on that.
        const char stop = 1;
        [[maybe_unused]] auto n = ::write(wakeFds[1], &stop, 1);
        thread.join();
    }
    for (int fd : wakeFds)
        if (fd >= 0)
            ::close(fd);
    if (listenFd >= 0)
    {
        ::close(listenFd);
        // Remove the socket only while it is still the one we made.
        struct stat st
        {
        };
        // Comparing the inode leaves alone a socket another process put at the same path since
        // bind.
        if (::lstat(socketPath.c_str(), &st) == 0 && S_ISSOCK(st.st_mode) && st.st_ino == socketInode)
            ::unlink(socketPath.c_str());
    }
}

bool VirtualMidiSocketServer::listen(const std::string& path, std::string& error)
{
    sockaddr_un address{};
    // The copy below includes the terminator, so the path must be shorter than sun_path.
    if (path.empty() || path.size() >= sizeof(address.sun_path))
    {
        error = "MIDI socket path is empty or too long: " + path;
        return false;
    }
    struct stat st
    {
    };
    // lstat does not follow links, so a symbolic link at the path counts as not a socket and is
    // refused.
    if (::lstat(path.c_str(), &st) == 0)
    {
        // A stale socket of an earlier run may go; anything else stays untouched.
        if (!S_ISSOCK(st.st_mode))
        {
            error = "MIDI socket path exists and is not a socket: " + path;
            return false;
        }
        ::unlink(path.c_str());
    }

    listenFd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listenFd < 0)
    {
        error = std::string("Cannot create the MIDI socket: ") + std::strerror(errno);
        return false;
    }
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);

    // The socket is created with mode 0600 right away, never wider.
    const auto oldMask = ::umask(0177);
    // umask is process-wide, so it is restored right after bind.
    const int bound = ::bind(listenFd, (const sockaddr*) &address, sizeof(address));
    ::umask(oldMask);
    // The final lstat refreshes st so the inode recorded below is that of the socket just bound.
    if (bound != 0 || ::chmod(path.c_str(), 0600) != 0 || ::listen(listenFd, 8) != 0 ||
        ::lstat(path.c_str(), &st) != 0)
    {
        error = "Cannot listen on the MIDI socket " + path + ": " + std::strerror(errno);
        ::close(listenFd);
        listenFd = -1;
        return false;
    }
    socketPath = path;
    socketInode = (unsigned long) st.st_ino;

    if (::pipe2(wakeFds, O_CLOEXEC) != 0)
    {
        error = std::string("Cannot create a pipe: ") + std::strerror(errno);
        return false;
    }
    // Started last: the destructor signals and joins only a joinable thread.
    thread = std::thread([this] { run(); });
    return true;
}

void VirtualMidiSocketServer::run()
{
    std::vector<std::unique_ptr<Connection>> connections;

    // Erasing shifts later entries down by one, which the backward walk below relies on.
    auto closeConnection = [&](std::size_t index)
    {
        auto& c = connections[index];
        c->frames.reset(); // removes its endpoints, announcing the change
        c->writer->close();
        connections.erase(connections.begin() + (std::ptrdiff_t) index);
    };

    for (;;)
    {
        // Rebuilt each round because connections are added and removed between polls.
        std::vector<pollfd> fds;
        fds.push_back({wakeFds[0], POLLIN, 0});
        fds.push_back({listenFd, POLLIN, 0});
        for (auto& c : connections)
            fds.push_back({c->fd, POLLIN, 0});
        // With timeout -1 poll blocks until an event; any error but EINTR ends the thread, which
        // then closes all connections.
        if (::poll(fds.data(), fds.size(), -1) < 0)
        {
            if (errno == EINTR)
                continue;
            break;
        }
        // Any event on the pipe, including a hang-up, stops the loop.
        if (fds[0].revents != 0)
            break;
        // Only the connections polled above have an entry in fds; one accepted
        // below waits for the next round.
        const std::size_t polled = fds.size() - 2;

        if ((fds[1].revents & POLLIN) != 0)
        {
            const int fd = ::accept4(listenFd, nullptr, nullptr, SOCK_CLOEXEC);
            if (fd >= 0)
            {
                ucred peer{};
                socklen_t size = sizeof(peer);
                const bool sameUser =
                    ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == ::geteuid();
                // A peer of another user, or a seventeenth connection, is closed at once.
                if (!sameUser || (int) connections.size() >= maxConnections)
                {
                    ::close(fd);
                }
                else
                {
                    // Bounds how long one send to a peer that stops reading can hold the writer's
                    // mutex.
                    timeval timeout{2, 0};
                    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof(timeout));
                    connections.push_back(std::make_unique<Connection>(service, fd));
                }
            }
        }

        // Walk backwards so closing a connection does not disturb the indexes still to visit.
        for (std::size_t i = polled; i-- > 0;)
        {
            const auto revents = fds[i + 2].revents;
            if (revents == 0)
                continue;
            auto& c = *connections[i];
            char buffer[65536];
            // A hang-up or error also lands here: recv then returns 0 or fails, and the connection
            // is closed.
            const auto n = ::recv(c.fd, buffer, sizeof(buffer), MSG_DONTWAIT);
            if (n < 0 && (errno == EAGAIN || errno == EINTR))
                continue;
            if (n <= 0)
            {
                closeConnection(i);
                continue;
            }
            c.inbox.append(buffer, (std::size_t) n);
            std::size_t start = 0;
            // With inbox "a\nb\nc", lines "a" and "b" are handled, start ends at 4, and "c"
            // remains.
            for (std::size_t end; (end = c.inbox.find('\n', start)) != std::string::npos; start = end + 1)
                if (const auto refusal =
                        c.frames->handleLine(std::string_view(c.inbox).substr(start, end - start));
                    !refusal.empty())
                    c.reply(refusal);
            c.inbox.erase(0, start);
            // Checked after complete lines are removed, so only an unterminated tail above 4 MiB
            // closes the connection.
            if (c.inbox.size() > maxLineLength)
            {
                c.reply("{\"op\":\"error\",\"text\":\"line too long\"}\n");
                closeConnection(i);
            }
        }
    }

    while (!connections.empty())
        closeConnection(connections.size() - 1);
}
} // namespace tessary_editor::platform
