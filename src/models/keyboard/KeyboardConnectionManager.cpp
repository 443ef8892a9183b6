#include "models/keyboard/KeyboardConnectionManager.h"

#include "midi/DataSet.h"
#include "midi/ModelTable.h"
#include "midi/StandardTessaryMidiCommunicator.h"
#include "midi/TessaryReceiveSceneDataCommand.h"
#include "midi/TessaryWriteSceneDataCommand.h"
#include "midi/TransferDocument.h"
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
KeyboardConnectionManager::createReceiveSceneDataCommand(CZQBMidi* client, TransferDocument* document,
                                                         int sceneIndex)
{
    return new TessaryReceiveSceneDataCommand(client, familyId, KeyboardSubId::forCommand(spec), document,
                                              sceneIndex);
}

ConnectionCommandBase*
KeyboardConnectionManager::createWriteSceneDataCommand(CZQBMidi* client, Data* sceneData, int sceneIndex)
{
    auto communicator =
        std::make_unique<StandardTessaryMidiCommunicator>(client, familyId, KeyboardSubId::forCommand(spec));
    return new TessaryWriteSceneDataCommand(client, sceneData, sceneIndex, std::move(communicator));
}

ConnectionCommandBase* KeyboardConnectionManager::createReceiveSceneSetCommand(CZQBMidi* client,
                                                                               TransferDocument* document)
{
    if (document == nullptr || document->getSceneSetImage() == nullptr)
        return nullptr;
    return createReceiveSceneDataCommand(client, document, 0);
}

ConnectionCommandBase* KeyboardConnectionManager::createWriteSceneSetCommand(CZQBMidi* client,
                                                                             DataSet* sceneSet)
{
    auto* scene = sceneSet != nullptr ? sceneSet->getItem(0) : nullptr;
    if (scene == nullptr)
        return nullptr;
    return createWriteSceneDataCommand(client, scene, 0);
}

ConnectionCommandBase* KeyboardConnectionManager::createReceiveGlobalDataCommand(CZQBMidi*,
                                                                                 TransferDocument*)
{
    return nullptr;
}

ConnectionCommandBase* KeyboardConnectionManager::createWriteGlobalDataCommand(CZQBMidi*, Data*)
{
    return nullptr;
}
