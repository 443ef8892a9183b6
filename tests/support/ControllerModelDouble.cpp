#include "support/ControllerModelDouble.h"

#include "framework/DeviceEnvironment.h"

#include "midi/ConnectionCommandWithModeCheck.h"
#include "midi/ConnectionCommandWithModeCheck2G.h"
#include "midi/StandardTessary2GMidiCommunicator.h"
#include "midi/StandardTessaryMidiCommunicator.h"
#include "midi/Tessary2GReceiveGlobalDataCommand.h"
#include "midi/Tessary2GReceiveSceneDataCommand.h"
#include "midi/Tessary2GReceiveSceneSetCommand.h"
#include "midi/Tessary2GWriteGlobalDataCommand.h"
#include "midi/Tessary2GWriteSceneDataCommand.h"
#include "midi/Tessary2GWriteSceneSetCommand.h"
#include "midi/TessaryReceiveGlobalDataCommand.h"
#include "midi/TessaryReceiveSceneDataCommand.h"
#include "midi/TessaryReceiveSceneSetCommand.h"
#include "midi/TessaryWriteGlobalDataCommand.h"
#include "midi/TessaryWriteSceneDataCommand.h"
#include "midi/TessaryWriteSceneDataSceneChangeCommand.h"
#include "midi/TessaryWriteSceneSetCommand.h"
#include <juce_events/juce_events.h>

namespace tessary_test
{
std::atomic<int> DoubleSceneData::copiesOffMessageThread{0};

bool DoubleSceneData::copyFrom(const SceneData& other)
{
    if (!juce::MessageManager::existsAndIsCurrentThread())
        ++copiesOffMessageThread;
    return DefaultImageSceneData::copyFrom(other);
}

DoubleDataCenter::DoubleDataCenter(const ControllerModelSpec& modelSpec) : spec(modelSpec)
{
    setSceneSet(createSceneSet());
    if (spec.globalSize > 0)
        setGlobalData(new DoubleGlobalData(spec.globalSize));
}

SceneData* DoubleDataCenter::createSceneData() const
{
    return new DoubleSceneData(spec.sceneSize);
}

SceneSet* DoubleDataCenter::createSceneSet() const
{
    return new DoubleSceneSet(spec.sceneCount, spec.sceneSize);
}

namespace
{
bool firstGeneration(const ControllerModelSpec& spec)
{
    return spec.generation == SimulatedController::Generation::first;
}
} // namespace

ConnectionCommandBase* DoubleConnectionManager::wrap(CZQBMidi* client, ConnectionCommandBase* command) const
{
    if (!spec.modeCheck)
        return command;
    if (firstGeneration(spec))
        return new ConnectionCommandWithModeCheck(client, command, (int) spec.modelId);
    return new ConnectionCommandWithModeCheck2G(client, command, (int) spec.modelId);
}

ConnectionCommandBase* DoubleConnectionManager::createReceiveSceneDataCommand(CZQBMidi* client,
                                                                              TransferDocument* document,
                                                                              int sceneIndex)
{
    const int id = (int) spec.modelId;
    if (firstGeneration(spec))
        return wrap(client, new TessaryReceiveSceneDataCommand(client, id, 0, document, sceneIndex));
    return wrap(client, new Tessary2GReceiveSceneDataCommand(client, id, document, sceneIndex));
}

ConnectionCommandBase*
DoubleConnectionManager::createWriteSceneDataCommand(CZQBMidi* client, Data* sceneData, int sceneIndex)
{
    const int id = (int) spec.modelId;
    if (!firstGeneration(spec))
        return wrap(client, new Tessary2GWriteSceneDataCommand(
                                client, sceneData, sceneIndex,
                                std::make_unique<StandardTessary2GMidiCommunicator>(client, id)));
    auto communicator = std::make_unique<StandardTessaryMidiCommunicator>(client, id, 0);
    if (spec.writeWithSceneChange)
        return wrap(client, new TessaryWriteSceneDataSceneChangeCommand(client, sceneData, sceneIndex,
                                                                        std::move(communicator)));
    return wrap(client,
                new TessaryWriteSceneDataCommand(client, sceneData, sceneIndex, std::move(communicator)));
}

ConnectionCommandBase* DoubleConnectionManager::createReceiveSceneSetCommand(CZQBMidi* client,
                                                                             TransferDocument* document)
{
    if (spec.sceneCount == 1)
        return createReceiveSceneDataCommand(client, document, 0);
    const int id = (int) spec.modelId;
    if (firstGeneration(spec))
        return wrap(client, new TessaryReceiveSceneSetCommand(client, id, document));
    return wrap(client, new Tessary2GReceiveSceneSetCommand(client, id, document));
}

ConnectionCommandBase* DoubleConnectionManager::createWriteSceneSetCommand(CZQBMidi* client,
                                                                           DataSet* sceneSet)
{
    if (spec.sceneCount == 1)
        return sceneSet != nullptr && sceneSet->getItem(0) != nullptr
                   ? createWriteSceneDataCommand(client, sceneSet->getItem(0), 0)
                   : nullptr;
    const int id = (int) spec.modelId;
    if (firstGeneration(spec))
        return wrap(client,
                    new TessaryWriteSceneSetCommand(
                        client, sceneSet, std::make_unique<StandardTessaryMidiCommunicator>(client, id, 0)));
    return wrap(client,
                new Tessary2GWriteSceneSetCommand(
                    client, sceneSet, std::make_unique<StandardTessary2GMidiCommunicator>(client, id)));
}

ConnectionCommandBase* DoubleConnectionManager::createReceiveGlobalDataCommand(CZQBMidi* client,
                                                                               TransferDocument* document)
{
    if (spec.globalSize == 0)
        return nullptr;
    const int id = (int) spec.modelId;
    if (firstGeneration(spec))
        return wrap(client, new TessaryReceiveGlobalDataCommand(client, id, document));
    return wrap(client, new Tessary2GReceiveGlobalDataCommand(client, id, document));
}

ConnectionCommandBase* DoubleConnectionManager::createWriteGlobalDataCommand(CZQBMidi* client,
                                                                             Data* globalData)
{
    if (spec.globalSize == 0)
        return nullptr;
    const int id = (int) spec.modelId;
    if (firstGeneration(spec))
        return wrap(client, new TessaryWriteGlobalDataCommand(
                                client, globalData,
                                std::make_unique<StandardTessaryMidiCommunicator>(client, id, 0)));
    return wrap(client,
                new Tessary2GWriteGlobalDataCommand(
                    client, globalData, std::make_unique<StandardTessary2GMidiCommunicator>(client, id)));
}

std::unique_ptr<DeviceEnvironment> makeDoubleEnvironment(const ControllerModelSpec& spec,
                                                         const DeviceId& device)
{
    return std::make_unique<DeviceEnvironment>(device, new DoubleDataCenter(spec), nullptr, nullptr, nullptr,
                                               nullptr, new DoubleConnectionManager(spec), nullptr, nullptr);
}
} // namespace tessary_test
