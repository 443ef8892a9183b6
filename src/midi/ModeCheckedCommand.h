#pragma once

#include "midi/ControllerTransferCommand.h"

#include <memory>

// Runs a transfer command only when the device is not in its native mode:
// asks for the identity and the mode with a communicator of its own and hands
// over to the wrapped command when the mode is 0. Shared by both protocol
// generations, which differ only in their communicator.
class ModeCheckedCommand : public ControllerTransferCommand
{
public:
    static constexpr int phaseModeIdentity = 0;
    static constexpr int phaseMode = 1;
    static constexpr int phaseWrapped = 2;

    ~ModeCheckedCommand() override;

    ConnectionResultCode execute() override;
    // The wrapper's own texts while it checks the mode, then the wrapped
    // command's status and progress, so the bar follows the real transfer.
    juce::String getStatusText() const override;
    int getProgress() const override;

    ConnectionCommandBase* getWrappedCommand() const { return wrapped.get(); }

protected:
    // Takes ownership of the wrapped command (which may be null).
    ModeCheckedCommand(CZQBMidi* client, ConnectionCommandBase* wrappedCommand,
                       std::unique_ptr<ControllerMidiCommunicator> communicator);

    void handleReply(int phase, const ControllerMessageInformation& reply) override;

private:
    std::unique_ptr<ConnectionCommandBase> wrapped;
    std::atomic<int> modeValue{-1};
};
