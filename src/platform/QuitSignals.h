#pragma once

#include <functional>

namespace tessary_editor::platform
{
// Turns SIGTERM and SIGINT into a call on the message thread, so that an
// interrupted editor goes through its normal quit path and shuts down cleanly.
class QuitSignals
{
public:
    // Installs the handlers; onSignal runs on the message thread for each signal.
    explicit QuitSignals(std::function<void(int signalNumber)> onSignal);
    // Restores the previous handlers.
    ~QuitSignals();

    bool isInstalled() const { return readFd >= 0; }

private:
    int readFd = -1;
    std::function<void(int)> callback;

    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;
};
} // namespace tessary_editor::platform
