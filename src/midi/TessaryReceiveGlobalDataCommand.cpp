#include "midi/TessaryReceiveGlobalDataCommand.h"

#include "framework/ReceivedDataApplier.h"
#include "midi/SevenBitCodec.h"
#include "midi/StandardTessaryMidiCommunicator.h"

#include "framework/DataCenter.h"
#include "framework/GlobalData.h"

TessaryReceiveGlobalDataCommand::TessaryReceiveGlobalDataCommand(CZQBMidi* client, int modelId,
                                                                 DeviceEnvironment* env)
    : TessaryReceiveGlobalDataCommand(
          client, std::make_unique<StandardTessaryMidiCommunicator>(client, modelId, 0), env)
{
}

TessaryReceiveGlobalDataCommand::TessaryReceiveGlobalDataCommand(
    CZQBMidi* client, std::unique_ptr<ControllerMidiCommunicator> comm, DeviceEnvironment* env)
    : ControllerTransferCommand(client, std::move(comm)), environment(env)
{
    if (auto* dataCenter = ReceivedDataApplier::getDataCenter(environment))
        if (auto* global = dataCenter->getGlobalData(); global != nullptr && global->getSize() > 0)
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
                                        { ReceivedDataApplier::applyGlobalData(environment, received); });
        },
        "Connection_Success_ReceiveGlobalData");
}

void TessaryReceiveGlobalDataCommand::handleReply(int phase, const ControllerMessageInformation& reply)
{
    if (phase != phaseAcknowledged || reply.kind != ControllerMessageInformation::globalDataDump)
        return;
    if (!reply.holdsPackedDataOf((int) received.size()))
    {
        rejectReply("Connection_Error_MessageBroken");
        return;
    }
    unpack7BitData(received.data(), reply.data, (int) received.size());
    acceptReply();
}
