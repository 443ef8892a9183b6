/*
 * Routes SIGTERM and SIGINT to a stored callback on the JUCE message thread through a non-blocking
 * pipe. The handler only writes the signal number as one byte into the pipe. A callback registered
 * on the Linux event loop reads those bytes and calls the function once per byte. The write end
 * lives in a file-wide atomic, so only one instance installs at a time. The destructor restores
 * the saved handlers and then closes the pipe.
 */
#include "platform/QuitSignals.h"

#include <juce_events/juce_events.h>

#include <atomic>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace tessary_editor::platform
{
namespace
{
// The handler may only do async-signal-safe work: it writes the signal number
// into a pipe that the message loop watches.
std::atomic<int> writeFd{-1};
struct sigaction previousTerm;
struct sigaction previousInt;

extern "C" void onQuitSignal(int signalNumber)
{
    const int fd = writeFd.load();
    if (fd >= 0)
    {
        const auto byte = (unsigned char) signalNumber;
        [[maybe_unused]] auto written = ::write(fd, &byte, 1);
    }
}
} // namespace

QuitSignals::QuitSignals(std::function<void(int)> onSignal) : callback(std::move(onSignal))
{
    int fds[2];
    // When an instance is already installed or the pipe fails, readFd stays -1, so isInstalled
    // reports false and the destructor does nothing.
    if (writeFd.load() >= 0 || ::pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0)
        return;

    readFd = fds[0];
    writeFd = fds[1];

    juce::LinuxEventLoop::registerFdCallback(readFd,
                                             [this](int fd)
                                             {
                                                 unsigned char byte = 0;
                                                 // The read end is non-blocking, so the loop ends
                                                 // once the pipe is empty and several queued signals
                                                 // are all delivered in one wakeup.
                                                 while (::read(fd, &byte, 1) == 1)
                                                     if (callback)
                                                         callback((int) byte);
                                             });

    struct sigaction action
    {
    };
    // Handlers are installed only after the pipe and its callback are ready, so a signal that
    // arrives earlier still goes to the previous handler.
    action.sa_handler = onQuitSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, &previousTerm);
    ::sigaction(SIGINT, &action, &previousInt);
}

QuitSignals::~QuitSignals()
{
    if (readFd < 0)
        return;
    ::sigaction(SIGTERM, &previousTerm, nullptr);
    ::sigaction(SIGINT, &previousInt, nullptr);
    juce::LinuxEventLoop::unregisterFdCallback(readFd);
    const int fd = writeFd.exchange(-1);
    ::close(fd);
    ::close(readFd);
}
} // namespace tessary_editor::platform
