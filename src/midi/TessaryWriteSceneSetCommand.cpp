/*
 * Writes every scene of a set to the device. For each index it runs the identity step, sends that
 * scene's dump and waits for the acknowledgement, then requests a write to the same index and
 * waits for the result. Progress advances after each scene, and at the end the device is switched
 * back to scene 0. handleReply treats acknowledgements and write results as the single-scene write
 * does, except that a write error carries no detail text.
 */
#include "midi/TessaryWriteSceneSetCommand.h"

#include "midi/StandardTessaryMidiCommunicator.h"

#include "midi/Data.h"
#include "midi/DataSet.h"

TessaryWriteSceneSetCommand::TessaryWriteSceneSetCommand(
    CZQBMidi* client, DataSet* sceneSet, std::unique_ptr<StandardTessaryMidiCommunicator> comm)
    : TessaryWriteSceneSetCommand(client, sceneSet,
                                  std::unique_ptr<ControllerMidiCommunicator>(std::move(comm)))
{
}

TessaryWriteSceneSetCommand::TessaryWriteSceneSetCommand(CZQBMidi* client, DataSet* sceneSet,
                                                         std::unique_ptr<ControllerMidiCommunicator> comm)
    : ControllerTransferCommand(client, std::move(comm)), target(sceneSet)
{
}

TessaryWriteSceneSetCommand::~TessaryWriteSceneSetCommand() = default;

ConnectionCommandBase::ConnectionResultCode TessaryWriteSceneSetCommand::execute()
{
    return runTransfer(
        "Connection_Processing_WriteSceneSet",
        [this]
        {
            const int count = target != nullptr ? target->getNumItems() : 0;
            // A null set or an empty set throws Failure.
            if (count == 0)
                throw Failure();
            // This is integer division: with 3 scenes the step is 33, so progress ends at 99; with
            // more than 100 scenes the step is 0.
            const int step = 100 / count;
            for (int scene = 0; scene < count; ++scene)
            {
                identityStep();
                // A null item skips its dump and write but still advances progress; the identity
                // step for that scene has already run.
                if (auto* sceneData = target->getItem(scene))
                {
                    runStep(phaseAcknowledged, [this, sceneData]
                            { return getCommunicator().sendSceneDataDump(*sceneData, getChannel()); });
                    identityStep();
                    // The index is masked to 7 bits, so scene 128 would be written as scene 0.
                    requestStep(phaseFinal, ControllerMidiCommunicator::functionWriteRequest, scene & 0x7f);
                }
                setProgress((scene + 1) * step);
            }
            sceneChangeStep(0);
        },
        {}, "Connection_Success_WriteSceneSet");
}

void TessaryWriteSceneSetCommand::handleReply(int phase, const ControllerMessageInformation& reply)
{
    if (phase == phaseAcknowledged)
    {
        handleAcknowledge(reply);
        return;
    }
    if (phase != phaseFinal)
        return;
    if (reply.kind == ControllerMessageInformation::writeCompleted)
        acceptReply();
    else if (reply.kind == ControllerMessageInformation::writeError)
        rejectReply("Connection_Error_ReceiveWriteError");
}
