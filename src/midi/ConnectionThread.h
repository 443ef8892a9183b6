#pragma once

#include <juce_core/juce_core.h>

#include <atomic>

class ConnectionCommandBase;
class DeviceId;

// Runs one transfer command and then broadcasts message 6 (connection
// thread finished). None of the pointers is owned.
class ConnectionThread : public juce::Thread
{
public:
    ConnectionThread(const DeviceId* device, ConnectionCommandBase* command);
    ~ConnectionThread() override;

    void run() override;

    int getResultCode() const { return resultCode.load(); }
    ConnectionCommandBase* getCommand() const { return command; }

private:
    std::atomic<int> resultCode{0};
    const DeviceId* device;
    ConnectionCommandBase* command;

    JUCE_DECLARE_NON_COPYABLE(ConnectionThread)
};
