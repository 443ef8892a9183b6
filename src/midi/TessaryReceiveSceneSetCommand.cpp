/*
 * Receives every scene of a set. The constructor asks the document for a scene-set image, and
 * execute walks its scenes in order, switching the device to each, requesting its dump and
 * advancing progress. It then switches back to scene 0 and applies the set on the message thread.
 * handleReply writes each dump into the item chosen by sceneCounter, which ties each reply to the
 * scene currently requested.
 */
#include "midi/TessaryReceiveSceneSetCommand.h"

#include "midi/DataSet.h"
#include "midi/SevenBitCodec.h"
#include "midi/StandardTessaryMidiCommunicator.h"
#include "midi/TransferDocument.h"

// The first-generation constructor builds its own communicator with member id 0.
TessaryReceiveSceneSetCommand::TessaryReceiveSceneSetCommand(CZQBMidi* client, int modelId,
                                                             TransferDocument* env)
    : TessaryReceiveSceneSetCommand(
          client, std::make_unique<StandardTessaryMidiCommunicator>(client, modelId, 0), env)
{
}

TessaryReceiveSceneSetCommand::TessaryReceiveSceneSetCommand(CZQBMidi* client,
                                                             std::unique_ptr<ControllerMidiCommunicator> comm,
                                                             TransferDocument* env)
    : ControllerTransferCommand(client, std::move(comm)), document(env)
{
    if (document != nullptr)
        target = document->createSceneSetImage();
}

TessaryReceiveSceneSetCommand::~TessaryReceiveSceneSetCommand() = default;

ConnectionCommandBase::ConnectionResultCode TessaryReceiveSceneSetCommand::execute()
{
    return runTransfer(
        "Connection_Processing_ReceiveSceneSet",
        [this]
        {
            // No target or an empty set throws Failure before any message is sent.
            const int count = target != nullptr ? target->getNumItems() : 0;
            if (count == 0)
                throw Failure();
            // Integer division: with 3 scenes the step is 33, so progress ends at 99; with more
            // than 100 scenes the step is 0.
            const int step = 100 / count;
            for (int scene = 0; scene < count; ++scene)
            {
                // Stored before the scene's requests go out, so handleReply, reading it with load,
                // unpacks into this scene.
                sceneCounter.store(scene);
                identityStep();
                sceneChangeStep(scene);
                identityStep();
                parameterlessRequestStep(phaseFinal, ControllerMidiCommunicator::functionSceneDumpRequest);
                setProgress((scene + 1) * step);
            }
            // After the last scene the device is switched back to scene 0.
            sceneChangeStep(0);
        },
        [this] { return applyOnMessageThread([this] { document->applyReceivedSceneSet(*target); }); },
        "Connection_Success_ReceiveSceneSet");
}

void TessaryReceiveSceneSetCommand::handleReply(int phase, const ControllerMessageInformation& reply)
{
    if (phase == phaseAcknowledged)
    {
        handleAcknowledge(reply);
        return;
    }
    if (phase != phaseFinal || reply.kind != ControllerMessageInformation::sceneDataDump)
        return;
    auto* scene = target->getItem(sceneCounter.load());
    // A counter that names no item rejects the reply without a message text.
    if (scene == nullptr)
    {
        rejectReply();
        return;
    }
    // The dump must unpack to exactly this scene's size, or it is rejected as broken and the scene
    // is left untouched.
    if (!reply.holdsPackedDataOf(scene->getSize()))
    {
        rejectReply("Connection_Error_MessageBroken");
        return;
    }
    unpack7BitData(scene->getData(), reply.data, scene->getSize());
    acceptReply();
}
