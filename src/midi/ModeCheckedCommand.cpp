/*
 * Puts a mode check in front of a transfer. execute asks for the identity and the mode through its
 * own communicator, and handleReply stores the mode value. Only when that value is 0 does it
 * switch to phaseWrapped and run the wrapped command on the same thread. From then on, status and
 * progress are read from the wrapped command.
 */
#include "midi/ModeCheckedCommand.h"

#include "base/CZQBResource.h"

ModeCheckedCommand::ModeCheckedCommand(CZQBMidi* client, ConnectionCommandBase* wrappedCommand,
                                       std::unique_ptr<ControllerMidiCommunicator> comm)
    : ControllerTransferCommand(client, std::move(comm), phaseModeIdentity), wrapped(wrappedCommand)
{
}

ModeCheckedCommand::~ModeCheckedCommand()
{
    // The wrapped command unregisters itself when it is deleted.
    wrapped.reset();
}

ConnectionCommandBase::ConnectionResultCode ModeCheckedCommand::execute()
{
    try
    {
        setProgress(0);
        setStatusText("Connection_Processing_ModeCheck");
        identityStep();
        parameterlessRequestStep(phaseMode, ControllerMidiCommunicator::functionModeRequest);

        // modeValue starts at -1, so if no mode reply was stored the check fails here just as a
        // non-zero mode does.
        if (modeValue.load() != 0)
        {
            setStatusText("Connection_Error_Mode");
            setDetailTextValue(getLocalisedText("Connection_Error_ModeDetail").replace("<BR>", "\n", true));
            return resultFailure;
        }
        if (wrapped == nullptr)
        {
            setStatusText("Common_InternalError");
            return resultFailure;
        }
        setPhase(phaseWrapped);
        wrapped->setThread(getThread());
        // Any result of the wrapped command other than success becomes resultFailure.
        return wrapped->execute() == resultSuccess ? resultSuccess : resultFailure;
    }
    catch (...)
    {
        // An exception from any step also ends as a plain failure.
        return resultFailure;
    }
}

juce::String ModeCheckedCommand::getStatusText() const
{
    if (getPhase() != phaseWrapped)
        return ConnectionCommandBase::getStatusText();
    return wrapped != nullptr ? wrapped->getStatusText() : juce::String();
}

int ModeCheckedCommand::getProgress() const
{
    if (getPhase() == phaseWrapped && wrapped != nullptr)
        return wrapped->getProgress();
    return ConnectionCommandBase::getProgress();
}

void ModeCheckedCommand::handleReply(int phase, const ControllerMessageInformation& reply)
{
    if (phase == phaseMode && reply.kind == ControllerMessageInformation::modeData)
    {
        modeValue.store(reply.value);
        acceptReply();
    }
}
