#include "midi/TessaryReceiveSceneSetCommand.h"

#include "framework/ReceivedDataApplier.h"
#include "midi/SevenBitCodec.h"
#include "midi/StandardTessaryMidiCommunicator.h"

#include "framework/DataCenter.h"
#include "framework/SceneData.h"
#include "framework/SceneSet.h"

TessaryReceiveSceneSetCommand::TessaryReceiveSceneSetCommand(CZQBMidi* client, int modelId,
                                                             DeviceEnvironment* env)
    : TessaryReceiveSceneSetCommand(
          client, std::make_unique<StandardTessaryMidiCommunicator>(client, modelId, 0), env)
{
}

TessaryReceiveSceneSetCommand::TessaryReceiveSceneSetCommand(CZQBMidi* client,
                                                             std::unique_ptr<ControllerMidiCommunicator> comm,
                                                             DeviceEnvironment* env)
    : ControllerTransferCommand(client, std::move(comm)), environment(env)
{
    if (auto* dataCenter = ReceivedDataApplier::getDataCenter(environment))
        target.reset(dataCenter->createSceneSet());
}

TessaryReceiveSceneSetCommand::~TessaryReceiveSceneSetCommand() = default;

ConnectionCommandBase::ConnectionResultCode TessaryReceiveSceneSetCommand::execute()
{
    return runTransfer(
        "Connection_Processing_ReceiveSceneSet",
        [this]
        {
            const int count = target != nullptr ? target->getNumItems() : 0;
            if (count == 0)
                throw Failure();
            const int step = 100 / count;
            for (int scene = 0; scene < count; ++scene)
            {
                sceneCounter.store(scene);
                identityStep();
                sceneChangeStep(scene);
                identityStep();
                parameterlessRequestStep(phaseFinal, ControllerMidiCommunicator::functionSceneDumpRequest);
                setProgress((scene + 1) * step);
            }
            sceneChangeStep(0);
        },
        [this] { return applyOnMessageThread([this] { ReceivedDataApplier::applySceneSet(*target); }); },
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
    auto* scene = target->getScene(sceneCounter.load());
    if (scene == nullptr)
    {
        rejectReply();
        return;
    }
    if (!reply.holdsPackedDataOf(scene->getSize()))
    {
        rejectReply("Connection_Error_MessageBroken");
        return;
    }
    unpack7BitData(scene->getData(), reply.data, scene->getSize());
    acceptReply();
}
