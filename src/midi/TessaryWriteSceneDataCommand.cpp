/*
 * Writes one scene to the device in two exchanges. First it sends the scene dump and waits for an
 * acknowledgement. Then it sends a write request naming the target scene, which the device answers
 * with write-completed or write-error. writeSteps holds both exchanges so that a subclass can run
 * them inside its own transfer. The public constructor passes true for writeErrorDetail, so write
 * errors from this class carry the detail text.
 */
#include "midi/TessaryWriteSceneDataCommand.h"

#include "midi/StandardTessaryMidiCommunicator.h"

#include "midi/Data.h"

TessaryWriteSceneDataCommand::TessaryWriteSceneDataCommand(
    CZQBMidi* client, Data* sceneData, int scene, std::unique_ptr<StandardTessaryMidiCommunicator> comm)
    : TessaryWriteSceneDataCommand(client, sceneData, scene,
                                   std::unique_ptr<ControllerMidiCommunicator>(std::move(comm)), true)
{
}

TessaryWriteSceneDataCommand::TessaryWriteSceneDataCommand(CZQBMidi* client, Data* sceneData, int scene,
                                                           std::unique_ptr<ControllerMidiCommunicator> comm,
                                                           bool detail)
    : ControllerTransferCommand(client, std::move(comm)), target(sceneData), sceneIndex(scene),
      writeErrorDetail(detail)
{
}

TessaryWriteSceneDataCommand::~TessaryWriteSceneDataCommand() = default;

ConnectionCommandBase::ConnectionResultCode TessaryWriteSceneDataCommand::execute()
{
    return runTransfer(
        "Connection_Processing_WriteSceneData", [this] { writeSteps(); }, {},
        "Connection_Success_WriteSceneData");
}

void TessaryWriteSceneDataCommand::writeSteps()
{
    // A null scene throws Failure before any message is sent.
    if (target == nullptr)
        throw Failure();
    identityStep();
    runStep(phaseAcknowledged, [this] { return getCommunicator().sendSceneDataDump(*target, getChannel()); });
    // The identity step runs again before the write request, just as it did before the dump.
    identityStep();
    // The mask keeps the scene number within 7 bits, so scene 130 is sent as 2.
    requestStep(phaseFinal, ControllerMidiCommunicator::functionWriteRequest, sceneIndex & 0x7f);
}

void TessaryWriteSceneDataCommand::handleReply(int phase, const ControllerMessageInformation& reply)
{
    if (phase == phaseAcknowledged)
    {
        handleAcknowledge(reply);
        return;
    }
    // Only the final phase decides the outcome. Any other reply kind in that phase is neither
    // accepted nor rejected.
    if (phase != phaseFinal)
        return;
    if (reply.kind == ControllerMessageInformation::writeCompleted)
        acceptReply();
    else if (reply.kind == ControllerMessageInformation::writeError)
        rejectReply("Connection_Error_ReceiveWriteError",
                    writeErrorDetail ? "Connection_Error_ReceiveWriteError2Detail" : "");
}
