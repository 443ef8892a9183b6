/*
 * Sends the global data image to the device as one dump and waits for the device to acknowledge
 * it. The public constructor converts the concrete communicator to the base type and delegates to
 * the protected constructor, which keeps a pointer to the data it does not own. execute checks the
 * image, runs the identity step, then runs a step that sends the dump. handleReply passes replies
 * from that step to the base class's acknowledgement handling.
 */
#include "midi/TessaryWriteGlobalDataCommand.h"

#include "midi/StandardTessaryMidiCommunicator.h"

#include "midi/Data.h"

TessaryWriteGlobalDataCommand::TessaryWriteGlobalDataCommand(
    CZQBMidi* client, Data* globalData, std::unique_ptr<StandardTessaryMidiCommunicator> comm)
    : TessaryWriteGlobalDataCommand(client, globalData,
                                    std::unique_ptr<ControllerMidiCommunicator>(std::move(comm)))
{
}

TessaryWriteGlobalDataCommand::TessaryWriteGlobalDataCommand(CZQBMidi* client, Data* globalData,
                                                             std::unique_ptr<ControllerMidiCommunicator> comm)
    : ControllerTransferCommand(client, std::move(comm)), target(globalData)
{
}

TessaryWriteGlobalDataCommand::~TessaryWriteGlobalDataCommand() = default;

ConnectionCommandBase::ConnectionResultCode TessaryWriteGlobalDataCommand::execute()
{
    return runTransfer(
        "Connection_Processing_WriteGlobalData",
        [this]
        {
            // A missing image, missing bytes, or a size of zero or less throws Failure before any
            // message is sent.
            if (target == nullptr || target->getData() == nullptr || target->getSize() <= 0)
                throw Failure();
            identityStep();
            runStep(phaseAcknowledged,
                    [this]
                    {
                        auto& communicator = getCommunicator();
                        return communicator.sendMessage(communicator.createGlobalDataDump(
                            target->getData(), target->getSize(), getChannel()));
                    });
        },
        {}, "Connection_Success_WriteGlobalData");
}

void TessaryWriteGlobalDataCommand::handleReply(int phase, const ControllerMessageInformation& reply)
{
    // Replies in any other phase are ignored.
    if (phase == phaseAcknowledged)
        handleAcknowledge(reply);
}
