/*
 * Keeps one editor per user by taking a non-blocking exclusive flock on a lock file; the result of
 * that lock sets the role. The primary binds a Unix stream socket, and its Listener accepts
 * connections on the message thread. A secondary connects, writes a 4-byte little-endian length
 * and the UTF-8 line, then waits for a one-byte receipt. Each side checks through SO_PEERCRED that
 * the other process has the same user id. One millisecond deadline bounds every transfer of an
 * exchange.
 */
#include "platform/SingleInstance.h"

#include "base/UserFolders.h"

#include <juce_events/juce_events.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <iostream>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace tessary_editor::platform
{
namespace
{
// The folder for the lock and socket. $XDG_RUNTIME_DIR is private to the user
// already; in the shared temp folder a private subfolder is made and checked,
// so another user cannot plant a socket or lock there.
juce::File defaultFolder()
{
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    // A relative or empty value is ignored, so the socket path never depends on the current
    // folder.
    if (runtime != nullptr && juce::File::isAbsolutePath(runtime))
        return juce::File(runtime);
    // Example: for user id 1000 the fallback folder is named vexlo-tessary-editor-1000 inside the
    // temp folder.
    return juce::File::getSpecialLocation(juce::File::tempDirectory)
        .getChildFile(juce::String(SingleInstance::baseName) + "-" + juce::String((int) ::getuid()));
}

bool isPrivateFolder(const juce::File& folder)
{
    const auto path = folder.getFullPathName();
    // EEXIST is accepted because an existing folder is then vetted by lstat, which does not follow
    // a symlink, so a link put in place of the folder fails the S_ISDIR test.
    if (::mkdir(path.toRawUTF8(), 0700) != 0 && errno != EEXIST)
        return false;
    struct stat info;
    if (::lstat(path.toRawUTF8(), &info) != 0)
        return false;
    // The 0077 bits are group and other access; if any of them is set, the folder is refused.
    return S_ISDIR(info.st_mode) && info.st_uid == ::getuid() && (info.st_mode & 0077) == 0;
}

bool fillAddress(const juce::File& socketFile, sockaddr_un& address)
{
    std::memset(&address, 0, sizeof(address));
    address.sun_family = AF_UNIX;
    const auto path = socketFile.getFullPathName();
    // sun_path must hold the path plus the terminating zero left by memset, so a path of exactly
    // sizeof(sun_path) bytes is refused.
    if ((size_t) path.getNumBytesAsUTF8() >= sizeof(address.sun_path))
        return false;
    std::memcpy(address.sun_path, path.toRawUTF8(), (size_t) path.getNumBytesAsUTF8());
    return true;
}

// Reads or writes exactly size bytes before the deadline (milliseconds counter).
bool transferAll(int fd, void* buffer, size_t size, juce::uint32 deadline, bool reading)
{
    auto* bytes = static_cast<char*>(buffer);
    while (size > 0)
    {
        const auto now = juce::Time::getMillisecondCounter();
        if (now >= deadline)
            return false;
        pollfd p{fd, (short) (reading ? POLLIN : POLLOUT), 0};
        // poll waits only for the time left, so several partial transfers together cannot run past
        // the one deadline.
        const int ready = ::poll(&p, 1, (int) (deadline - now));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            return false;
        // MSG_NOSIGNAL keeps a peer that closed early from raising SIGPIPE; a recv of zero bytes
        // means the peer closed, which counts as failure.
        const auto done = reading ? ::recv(fd, bytes, size, 0) : ::send(fd, bytes, size, MSG_NOSIGNAL);
        if (done < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        if (done <= 0)
            return false;
        bytes += done;
        size -= (size_t) done;
    }
    return true;
}

constexpr char receiptByte = '1';
constexpr int serverReadBudgetMs = 1000;
} // namespace

struct SingleInstance::Listener
{
    int socketFd = -1;
    juce::File socketFile;
    std::function<void(const juce::String&)> handler;

    ~Listener()
    {
        if (socketFd >= 0)
        {
            juce::LinuxEventLoop::unregisterFdCallback(socketFd);
            ::close(socketFd);
            ::unlink(socketFile.getFullPathName().toRawUTF8());
        }
    }

    // On the message thread, when a connection waits.
    void acceptOne()
    {
        // The listening socket is non-blocking, so a connection that vanished between the wakeup
        // and accept4 just returns.
        const int client = ::accept4(socketFd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (client < 0)
            return;

        juce::String commandLine;
        bool received = false;

        ucred peer{};
        socklen_t peerSize = sizeof(peer);
        // A peer of another user is closed without anything being read, and the handler is not
        // called.
        if (::getsockopt(client, SOL_SOCKET, SO_PEERCRED, &peer, &peerSize) == 0 && peer.uid == ::getuid())
        {
            const auto deadline = juce::Time::getMillisecondCounter() + (juce::uint32) serverReadBudgetMs;
            juce::uint32 length = 0;
            unsigned char header[4];
            if (transferAll(client, header, sizeof(header), deadline, true))
            {
                // Little-endian: header bytes 16, 0, 0, 0 give a length of 16.
                length = (juce::uint32) header[0] | ((juce::uint32) header[1] << 8) |
                         ((juce::uint32) header[2] << 16) | ((juce::uint32) header[3] << 24);
                if (length <= maxCommandLineBytes)
                {
                    // One extra zeroed byte; a length of 0 gives an empty command line, which
                    // still counts as received.
                    juce::HeapBlock<char> text((size_t) length + 1, true);
                    if (transferAll(client, text.get(), length, deadline, true))
                    {
                        commandLine = juce::String::fromUTF8(text.get(), (int) length);
                        received = true;
                        // The receipt goes out only after the whole line has arrived; if it fails
                        // to send, the line is still kept.
                        char receipt = receiptByte;
                        transferAll(client, &receipt, 1, deadline, false);
                    }
                }
            }
        }
        ::close(client);

        // The handler runs after the client is closed, so a slow handler does not hold the
        // connection open.
        if (received && handler)
            handler(commandLine);
    }
};

SingleInstance::SingleInstance(const juce::File& lockFolder)
    : folder(lockFolder == juce::File() ? defaultFolder() : lockFolder)
{
}

SingleInstance::~SingleInstance()
{
    stopListening();
    if (lockFd >= 0)
        ::close(lockFd); // releases the lock
}

juce::File SingleInstance::getSocketFile() const
{
    return folder.getChildFile(juce::String(baseName) + ".socket");
}

juce::File SingleInstance::getLockFile() const
{
    return folder.getChildFile(juce::String(baseName) + ".lock");
}

SingleInstance::Role SingleInstance::claim()
{
    // Starts as unavailable so every early return reports it; a flock error other than EWOULDBLOCK
    // also leaves it, with lockFd still open.
    role = Role::unavailable;
    if (!isPrivateFolder(folder))
    {
        std::cerr << "Single instance: " << folder.getFullPathName() << " is not a private folder"
                  << std::endl;
        return role;
    }

    // O_NOFOLLOW refuses a symlink placed where the lock file should be.
    lockFd =
        ::open(getLockFile().getFullPathName().toRawUTF8(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (lockFd < 0)
        return role;

    if (::flock(lockFd, LOCK_EX | LOCK_NB) == 0)
        role = Role::primary;
    else if (errno == EWOULDBLOCK)
        role = Role::secondary;
    return role;
}

bool SingleInstance::startListening(std::function<void(const juce::String&)> handler)
{
    // Refused for a secondary, for an unavailable instance, and for a second call while already
    // listening.
    if (role != Role::primary || listener != nullptr)
        return false;

    sockaddr_un address;
    const auto socketFile = getSocketFile();
    if (!fillAddress(socketFile, address))
        return false;

    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return false;

    // A socket left by an instance that died: we hold the lock, so it is stale.
    ::unlink(socketFile.getFullPathName().toRawUTF8());
    // chmod limits the socket file that bind created to its owner; listen allows a backlog of 8
    // pending connections.
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
        ::chmod(socketFile.getFullPathName().toRawUTF8(), 0600) != 0 || ::listen(fd, 8) != 0)
    {
        ::close(fd);
        return false;
    }

    listener = std::make_unique<Listener>();
    listener->socketFd = fd;
    listener->socketFile = socketFile;
    listener->handler = std::move(handler);
    // The callback keeps a raw Listener pointer; the Listener destructor unregisters the callback
    // before closing the fd, so stopListening ends callbacks first.
    auto* owner = listener.get();
    juce::LinuxEventLoop::registerFdCallback(fd, [owner](int) { owner->acceptOne(); });
    return true;
}

void SingleInstance::stopListening()
{
    listener.reset();
}

bool SingleInstance::sendToPrimary(const juce::String& commandLine, int timeoutMs)
{
    sockaddr_un address;
    if (role != Role::secondary || !fillAddress(getSocketFile(), address))
        return false;

    const auto utf8Length = (size_t) commandLine.getNumBytesAsUTF8();
    if (utf8Length > maxCommandLineBytes)
        return false;

    const auto deadline = juce::Time::getMillisecondCounter() + (juce::uint32) timeoutMs;
    // Connects are retried every 50 ms until the deadline, to cover a primary that holds the lock
    // but has not bound its socket yet. After one connect succeeds, the result is final and there
    // is no retry.
    while (juce::Time::getMillisecondCounter() < deadline)
    {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0)
            return false;

        if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0)
        {
            // The first start may not be listening yet.
            ::close(fd);
            juce::Thread::sleep(50);
            continue;
        }

        // Only hand the command line to a listener of our own user.
        ucred peer{};
        socklen_t peerSize = sizeof(peer);
        if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &peerSize) != 0 || peer.uid != ::getuid())
        {
            ::close(fd);
            return false;
        }

        // Example: a 300-byte line gives header bytes 0x2C, 0x01, 0, 0.
        unsigned char header[4] = {
            (unsigned char) (utf8Length & 0xff), (unsigned char) ((utf8Length >> 8) & 0xff),
            (unsigned char) ((utf8Length >> 16) & 0xff), (unsigned char) ((utf8Length >> 24) & 0xff)};
        char receipt = 0;
        const bool sent =
            transferAll(fd, header, sizeof(header), deadline, false) &&
            transferAll(fd, const_cast<char*>(commandLine.toRawUTF8()), utf8Length, deadline, false) &&
            transferAll(fd, &receipt, 1, deadline, true) && receipt == receiptByte;
        ::close(fd);
        return sent;
    }
    return false;
}

juce::String SingleInstance::joinCommandLine(int argc, const char* const* argv)
{
    juce::StringArray arguments;
    for (int i = 1; i < argc; ++i)
    {
        auto argument = juce::String::fromUTF8(argv[i]);
        // Example: the arguments a.txt and my file.txt join to a.txt "my file.txt"; argv[0], the
        // program itself, is skipped.
        arguments.add(argument.containsChar(' ') ? argument.quoted() : argument);
    }
    return arguments.joinIntoString(" ");
}
} // namespace tessary_editor::platform
