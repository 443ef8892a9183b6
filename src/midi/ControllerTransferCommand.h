#pragma once

#include "midi/CZQBMidiListener.h"
#include "midi/ConnectionCommandBase.h"
#include "midi/ControllerMidiCommunicator.h"

#include <memory>

// The part every controller transfer command shares: its communicator, the
// channel taken from the identity reply, the listener that classifies each
// reply and hands it to the step that waits for it, and the common steps.
class ControllerTransferCommand : public ConnectionCommandBase, public CZQBMidiListener
{
public:
    // Phases of the transfer commands.
    static constexpr int phaseIdentity = 1;
    static constexpr int phaseAcknowledged = 2;
    static constexpr int phaseFinal = 3;

    ~ControllerTransferCommand() override;

    void onSysExMessage(CZQBMidi* source, CZQBMidiMessage& message) override;

    ControllerMidiCommunicator& getCommunicator() const { return *ownCommunicator; }
    CZQBMidi* getMidiClient() const { return midiClient; }
    int getChannel() const { return channel.load(); }

protected:
    // Takes the communicator and registers with the client.
    ControllerTransferCommand(CZQBMidi* client, std::unique_ptr<ControllerMidiCommunicator> communicator,
                              int identityPhase = phaseIdentity);

    // A reply that the step waiting in `phase` may want; identity replies of
    // the identity phase never get here. Runs on the MIDI thread under the
    // reply lock; calls acceptReply or rejectReply, or ignores the reply.
    virtual void handleReply(int phase, const ControllerMessageInformation& reply) = 0;

    // Identity request; the reply gives the channel of every later request.
    void identityStep();
    // Scene change to `scene`, acknowledged by ACK.
    void sceneChangeStep(int scene);
    // Request `function` without parameter, answered as `phase` expects.
    void parameterlessRequestStep(int phase, int function);
    // Request `function` with `parameter`.
    void requestStep(int phase, int function, int parameter);

    // ACK accepts, NAK rejects with the NAK text; everything else is ignored.
    void handleAcknowledge(const ControllerMessageInformation& reply);

private:
    CZQBMidi* midiClient;
    std::unique_ptr<ControllerMidiCommunicator> ownCommunicator;
    std::atomic<int> channel{0};
    int identityPhase;
};
