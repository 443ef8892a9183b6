/*
 * Builds the transfer commands for one controller model. The protocol's generation chooses between
 * first- and second-generation command classes, and wrap optionally places each command inside
 * that generation's mode-check command. The constructor copies the family id, scene count and
 * global-data flag from the model's table row, and these steer every factory method. Each command
 * gets a communicator created just for it and moved in.
 */
#include "framework/ControllerConnectionManager.h"

#include "midi/ConnectionCommandWithModeCheck.h"
#include "midi/ConnectionCommandWithModeCheck2G.h"
#include "midi/DataSet.h"
#include "midi/ModelTable.h"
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
#include "midi/TransferDocument.h"

ControllerConnectionManager::ControllerConnectionManager(int modelIndex, ControllerProtocol modelProtocol,
                                                         std::function<int()> modelSubId)
    : protocol(modelProtocol), subId(std::move(modelSubId))
{
    // A missing row asserts in debug builds. Otherwise the defaults stay: family id 0, one scene
    // and no global data, so set transfers fall back to scene 0 and global transfers return null.
    const auto* row = ModelTable::findRow(modelIndex);
    jassert(row != nullptr);
    if (row != nullptr)
    {
        familyId = (int) row->familyId;
        sceneCount = row->sceneCount;
        hasGlobalData = row->hasGlobalData;
    }
}

// Each second-generation command gets its own communicator, built from familyId, a zero second
// argument and the protocol's memberByte flag.
std::unique_ptr<StandardTessary2GMidiCommunicator>
ControllerConnectionManager::secondGenerationCommunicator(CZQBMidi* client) const
{
    return std::make_unique<StandardTessary2GMidiCommunicator>(client, familyId, 0, protocol.memberByte);
}

// Without a mode check the command is returned unchanged. Otherwise it becomes the inner command
// of a generation-specific wrapper, which also receives either the family id or a fresh
// second-generation communicator.
ConnectionCommandBase* ControllerConnectionManager::wrap(CZQBMidi* client,
                                                         ConnectionCommandBase* command) const
{
    if (!protocol.modeCheck)
        return command;
    if (firstGeneration())
        return new ConnectionCommandWithModeCheck(client, command, familyId);
    return new ConnectionCommandWithModeCheck2G(client, command, secondGenerationCommunicator(client));
}

ConnectionCommandBase* ControllerConnectionManager::createReceiveSceneDataCommand(CZQBMidi* client,
                                                                                  TransferDocument* document,
                                                                                  int sceneIndex)
{
    // The first-generation receive reads the sub id once, through currentSubId, at the moment the
    // command is created and passes it on as a plain int.
    if (firstGeneration())
        return wrap(client, new TessaryReceiveSceneDataCommand(client, familyId, currentSubId(), document,
                                                               sceneIndex));
    return wrap(client, new Tessary2GReceiveSceneDataCommand(client, document, sceneIndex,
                                                             secondGenerationCommunicator(client)));
}

ConnectionCommandBase*
ControllerConnectionManager::createWriteSceneDataCommand(CZQBMidi* client, Data* sceneData, int sceneIndex)
{
    if (!firstGeneration())
        return wrap(client, new Tessary2GWriteSceneDataCommand(client, sceneData, sceneIndex,
                                                               secondGenerationCommunicator(client)));
    // Only the first-generation scene write takes the sub id. writeWithSceneChange selects the
    // variant that also switches the device to the scene, and the same communicator goes to
    // whichever variant is chosen.
    auto communicator = std::make_unique<StandardTessaryMidiCommunicator>(client, familyId, currentSubId());
    if (protocol.writeWithSceneChange)
        return wrap(client, new TessaryWriteSceneDataSceneChangeCommand(client, sceneData, sceneIndex,
                                                                        std::move(communicator)));
    return wrap(client,
                new TessaryWriteSceneDataCommand(client, sceneData, sceneIndex, std::move(communicator)));
}

ConnectionCommandBase* ControllerConnectionManager::createReceiveSceneSetCommand(CZQBMidi* client,
                                                                                 TransferDocument* document)
{
    // This is checked before the one-scene shortcut, so even a one-scene model returns null when
    // there is no scene set image.
    if (document == nullptr || document->getSceneSetImage() == nullptr)
        return nullptr;
    // A one-scene model receives its set as scene 0 through the scene data command, which also
    // applies the sub id and the wrapping.
    if (sceneCount == 1)
        return createReceiveSceneDataCommand(client, document, 0);
    if (firstGeneration())
        return wrap(client, new TessaryReceiveSceneSetCommand(client, familyId, document));
    return wrap(client,
                new Tessary2GReceiveSceneSetCommand(client, document, secondGenerationCommunicator(client)));
}

ConnectionCommandBase* ControllerConnectionManager::createWriteSceneSetCommand(CZQBMidi* client,
                                                                               DataSet* sceneSet)
{
    // A one-scene model writes only item 0 of the set. A null set or a missing item 0 yields null
    // instead of a command.
    if (sceneCount == 1)
    {
        auto* scene = sceneSet != nullptr ? sceneSet->getItem(0) : nullptr;
        return scene != nullptr ? createWriteSceneDataCommand(client, scene, 0) : nullptr;
    }
    // First-generation set and global writes build their communicator with sub id 0, unlike the
    // single-scene write.
    if (firstGeneration())
        return wrap(client, new TessaryWriteSceneSetCommand(
                                client, sceneSet,
                                std::make_unique<StandardTessaryMidiCommunicator>(client, familyId, 0)));
    return wrap(client,
                new Tessary2GWriteSceneSetCommand(client, sceneSet, secondGenerationCommunicator(client)));
}

ConnectionCommandBase* ControllerConnectionManager::createReceiveGlobalDataCommand(CZQBMidi* client,
                                                                                   TransferDocument* document)
{
    // Models whose row has no global data get null here, and in the write counterpart, before any
    // generation check.
    if (!hasGlobalData)
        return nullptr;
    if (firstGeneration())
        return wrap(client, new TessaryReceiveGlobalDataCommand(client, familyId, document));
    return wrap(client, new Tessary2GReceiveGlobalDataCommand(client, document,
                                                              secondGenerationCommunicator(client)));
}

ConnectionCommandBase* ControllerConnectionManager::createWriteGlobalDataCommand(CZQBMidi* client,
                                                                                 Data* globalData)
{
    if (!hasGlobalData)
        return nullptr;
    if (firstGeneration())
        return wrap(client, new TessaryWriteGlobalDataCommand(
                                client, globalData,
                                std::make_unique<StandardTessaryMidiCommunicator>(client, familyId, 0)));
    return wrap(client, new Tessary2GWriteGlobalDataCommand(client, globalData,
                                                            secondGenerationCommunicator(client)));
}
