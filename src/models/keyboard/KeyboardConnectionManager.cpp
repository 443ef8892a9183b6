#include "models/keyboard/KeyboardConnectionManager.h"

#include "framework/DeviceEnvironment.h"
#include "framework/SceneSet.h"
#include "midi/ModelTable.h"
#include "midi/StandardTessaryMidiCommunicator.h"
#include "midi/TessaryReceiveSceneDataCommand.h"
#include "midi/TessaryWriteSceneDataCommand.h"
#include "models/keyboard/KeyboardSubId.h"

namespace
{
int familyIdOf(const KeyboardModelSpec& spec)
{
    const auto* row = ModelTable::findRow(spec.modelIndex);
    jassert(row != nullptr);
    return row != nullptr ? (int) row->familyId : 0;
}
} // namespace

KeyboardConnectionManager::KeyboardConnectionManager(const KeyboardModelSpec& modelSpec)
    : spec(modelSpec), familyId(familyIdOf(modelSpec))
{
}

ConnectionCommandBase*
KeyboardConnectionManager::createReceiveSceneDataCommand(CZQBMidi* client, DeviceEnvironment* environment,
                                                         int sceneIndex)
{
    return new TessaryReceiveSceneDataCommand(client, familyId, KeyboardSubId::forCommand(spec), environment,
                                              sceneIndex);
}

ConnectionCommandBase*
KeyboardConnectionManager::createWriteSceneDataCommand(CZQBMidi* client, SceneData* sceneData, int sceneIndex)
{
    auto communicator =
        std::make_unique<StandardTessaryMidiCommunicator>(client, familyId, KeyboardSubId::forCommand(spec));
    return new TessaryWriteSceneDataCommand(client, sceneData, sceneIndex, std::move(communicator));
}

ConnectionCommandBase* KeyboardConnectionManager::createReceiveSceneSetCommand(CZQBMidi* client,
                                                                               DeviceEnvironment* environment)
{
    if (environment == nullptr || environment->getDataCenter() == nullptr)
        return nullptr;
    return createReceiveSceneDataCommand(client, environment, 0);
}

ConnectionCommandBase* KeyboardConnectionManager::createWriteSceneSetCommand(CZQBMidi* client,
                                                                             SceneSet* sceneSet)
{
    auto* scene = sceneSet != nullptr ? sceneSet->getScene(0) : nullptr;
    if (scene == nullptr)
        return nullptr;
    return createWriteSceneDataCommand(client, scene, 0);
}

ConnectionCommandBase* KeyboardConnectionManager::createReceiveGlobalDataCommand(CZQBMidi*,
                                                                                 DeviceEnvironment*)
{
    return nullptr;
}

ConnectionCommandBase* KeyboardConnectionManager::createWriteGlobalDataCommand(CZQBMidi*, GlobalData*)
{
    return nullptr;
}
