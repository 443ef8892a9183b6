/*
 * Runs the shared skeleton of a controller transfer. A step sends a request through the owned
 * communicator, and the MIDI client calls onSysExMessage with each reply. Each reply is
 * classified, then either settled here in the identity phase or passed to the subclass through
 * handleReply. Later requests read the channel learned in the identity step each time they are
 * sent, so the identity step must come first.
 */
#include "midi/ControllerTransferCommand.h"

#include "midi/CZQBMidi.h"

ControllerTransferCommand::ControllerTransferCommand(CZQBMidi* client,
                                                     std::unique_ptr<ControllerMidiCommunicator> communicator,
                                                     int identity)
    : midiClient(client), ownCommunicator(std::move(communicator)), identityPhase(identity)
{
    jassert(ownCommunicator != nullptr);
    // Without a client the command never hears any replies.
    if (midiClient != nullptr)
        midiClient->addListener(this);
}

ControllerTransferCommand::~ControllerTransferCommand()
{
    // Waits for a notification pass in progress, so no reply reaches a
    // command that is being destroyed.
    if (midiClient != nullptr)
        midiClient->removeListener(this);
}

void ControllerTransferCommand::onSysExMessage(CZQBMidi*, CZQBMidiMessage& message)
{
    if (message.data == nullptr || message.length <= 0)
        return;

    // One lock covers the classification, the phase check and the hand-off to handleReply.
    std::scoped_lock guard(getReplyLock());
    // Classifying stores the member id of an identity reply, wanted or not.
    const auto reply = ownCommunicator->classify(message.data, message.length);
    if (reply->kind == ControllerMessageInformation::notForThisModel)
        return;

    const int phase = getPhase();
    if (!isAwaitingReplyIn(phase))
        return;

    // The identity phase is settled here and never reaches handleReply. Any other kind of reply
    // during it is ignored, and the step keeps waiting.
    if (phase == identityPhase)
    {
        if (reply->kind != ControllerMessageInformation::identityReply)
            return;
        if (reply->ownModel == 0)
        {
            rejectReply("Connection_Error_UnsupportedDevice");
            return;
        }
        // The channel is stored before acceptReply, so the next request already uses the device's
        // channel, which is the low nibble of byte 2 of the reply.
        channel.store(reply->value);
        acceptReply();
        return;
    }
    handleReply(phase, *reply);
}

void ControllerTransferCommand::identityStep()
{
    runStep(identityPhase, [this] { return ownCommunicator->sendIdentityRequest(); });
}

void ControllerTransferCommand::sceneChangeStep(int scene)
{
    // The scene is masked to a data byte: scene 130 becomes 2.
    requestStep(phaseAcknowledged, ControllerMidiCommunicator::functionSceneChange, scene & 0x7f);
}

void ControllerTransferCommand::parameterlessRequestStep(int stepPhase, int function)
{
    // The channel is read when the request is sent, not when the step is set up.
    runStep(stepPhase,
            [this, function] { return ownCommunicator->sendParameterlessRequest(function, getChannel()); });
}

void ControllerTransferCommand::requestStep(int stepPhase, int function, int parameter)
{
    runStep(stepPhase, [this, function, parameter]
            { return ownCommunicator->sendRequest(function, parameter, getChannel()); });
}

void ControllerTransferCommand::handleAcknowledge(const ControllerMessageInformation& reply)
{
    if (reply.kind == ControllerMessageInformation::ack)
        acceptReply();
    else if (reply.kind == ControllerMessageInformation::nak)
        rejectReply("Connection_Error_ReceiveNak");
}
