/*
 * Receives global data. The constructor sizes a private buffer from the document's global image,
 * and execute sends an identity step and a global dump request through runTransfer. On success,
 * the buffer is applied to the document on the message thread. handleReply unpacks a dump of
 * exactly the expected size into the buffer and accepts it.
 */
#include "midi/TessaryReceiveGlobalDataCommand.h"

#include "midi/Data.h"
#include "midi/SevenBitCodec.h"
#include "midi/StandardTessaryMidiCommunicator.h"
#include "midi/TransferDocument.h"

// The first-generation constructor builds its own communicator with member id 0.
TessaryReceiveGlobalDataCommand::TessaryReceiveGlobalDataCommand(CZQBMidi* client, int modelId,
                                                                 TransferDocument* env)
    : TessaryReceiveGlobalDataCommand(
          client, std::make_unique<StandardTessaryMidiCommunicator>(client, modelId, 0), env)
{
}

TessaryReceiveGlobalDataCommand::TessaryReceiveGlobalDataCommand(
    CZQBMidi* client, std::unique_ptr<ControllerMidiCommunicator> comm, TransferDocument* env)
    : ControllerTransferCommand(client, std::move(comm)), document(env)
{
    // An absent document or an empty global image leaves received empty, which makes execute throw
    // Failure before it sends anything.
    if (auto* global = document != nullptr ? document->getGlobalImage() : nullptr;
        global != nullptr && global->getSize() > 0)
        received.resize((size_t) global->getSize());
}

TessaryReceiveGlobalDataCommand::~TessaryReceiveGlobalDataCommand() = default;

ConnectionCommandBase::ConnectionResultCode TessaryReceiveGlobalDataCommand::execute()
{
    return runTransfer(
        "Connection_Processing_ReceiveGlobalData",
        [this]
        {
            if (received.empty())
                throw Failure();
            identityStep();
            parameterlessRequestStep(phaseAcknowledged,
                                     ControllerMidiCommunicator::functionGlobalDumpRequest);
        },
        [this] {
            return applyOnMessageThread([this]
                                        { document->applyReceivedGlobalData(received); });
        },
        "Connection_Success_ReceiveGlobalData");
}

void TessaryReceiveGlobalDataCommand::handleReply(int phase, const ControllerMessageInformation& reply)
{
    // Replies in any other phase, or of any other kind, are ignored here.
    if (phase != phaseAcknowledged || reply.kind != ControllerMessageInformation::globalDataDump)
        return;
    // A reply whose data does not fit received.size() unpacked bytes is rejected as broken before
    // anything is written into received.
    if (!reply.holdsPackedDataOf((int) received.size()))
    {
        rejectReply("Connection_Error_MessageBroken");
        return;
    }
    unpack7BitData(received.data(), reply.data, (int) received.size());
    acceptReply();
}
