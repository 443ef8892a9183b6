/*
 * Receives one scene. The constructor asks the document for an empty scene image and whether it
 * has several scenes. execute sends an identity step, an optional scene change followed by a
 * second identity step, then a scene dump request. On success it applies the image as scene
 * sceneIndex on the message thread. handleReply routes acknowledgements to handleAcknowledge and
 * unpacks a correctly sized dump into the image.
 */
#include "midi/TessaryReceiveSceneDataCommand.h"

#include "midi/Data.h"
#include "midi/SevenBitCodec.h"
#include "midi/StandardTessaryMidiCommunicator.h"
#include "midi/TransferDocument.h"

// The first-generation constructor builds its own communicator from modelId and subId.
TessaryReceiveSceneDataCommand::TessaryReceiveSceneDataCommand(CZQBMidi* client, int modelId, int subId,
                                                               TransferDocument* env, int scene)
    : TessaryReceiveSceneDataCommand(
          client, std::make_unique<StandardTessaryMidiCommunicator>(client, modelId, subId), env, scene)
{
}

TessaryReceiveSceneDataCommand::TessaryReceiveSceneDataCommand(
    CZQBMidi* client, std::unique_ptr<ControllerMidiCommunicator> comm, TransferDocument* env, int scene)
    : ControllerTransferCommand(client, std::move(comm)), document(env), sceneIndex(scene)
{
    // Without a document, target stays null, so execute returns resultFailure at once, and
    // sceneChange keeps its default of true.
    if (document != nullptr)
    {
        target = document->createSceneImage();
        sceneChange = document->hasSeveralScenes();
    }
}

TessaryReceiveSceneDataCommand::~TessaryReceiveSceneDataCommand() = default;

ConnectionCommandBase::ConnectionResultCode TessaryReceiveSceneDataCommand::execute()
{
    if (target == nullptr)
        return resultFailure;

    return runTransfer(
        "Connection_Processing_ReceiveSceneData",
        [this]
        {
            identityStep();
            // After switching scenes, identity is asked again before the dump is requested.
            if (sceneChange)
            {
                sceneChangeStep(sceneIndex);
                identityStep();
            }
            parameterlessRequestStep(phaseFinal, ControllerMidiCommunicator::functionSceneDumpRequest);
        },
        [this]
        { return applyOnMessageThread([this] { document->applyReceivedScene(sceneIndex, *target); }); },
        "Connection_Success_ReceiveSceneData");
}

void TessaryReceiveSceneDataCommand::handleReply(int phase, const ControllerMessageInformation& reply)
{
    // Replies in the acknowledge phase go to the base's handleAcknowledge and nowhere else.
    if (phase == phaseAcknowledged)
    {
        handleAcknowledge(reply);
        return;
    }
    if (phase != phaseFinal || reply.kind != ControllerMessageInformation::sceneDataDump)
        return;
    // The dump must unpack to exactly target->getSize() bytes; otherwise it is rejected as broken
    // and target is left untouched.
    if (!reply.holdsPackedDataOf(target->getSize()))
    {
        rejectReply("Connection_Error_MessageBroken");
        return;
    }
    unpack7BitData(target->getData(), reply.data, target->getSize());
    acceptReply();
}
