/*
 * Applies scenes, scene sets and global data received from a device to the current document. Scene
 * changes go through the host's undo manager as SetSceneDataAction objects, so they can be undone.
 * Global data is copied straight into the data center's image without undo. Each function returns
 * quietly when the host, undo manager, environment or data center it needs is absent.
 */
#include "framework/ReceivedDataApplier.h"

#include "app/Host.h"
#include "framework/DataCenter.h"
#include "framework/DeviceEnvironment.h"
#include "framework/GlobalData.h"
#include "framework/SceneData.h"
#include "framework/SceneSet.h"
#include "framework/SetSceneDataAction.h"
#include "framework/SupportedModels.h"

#include <cstring>

namespace
{
juce::UndoManager* getUndoManagerForDocument()
{
    // The undo manager is handed out only while the host has an environment with a data center, so
    // no action is performed without a document.
    auto* host = Host::getInstance();
    if (host == nullptr || host->getDeviceEnvironment() == nullptr ||
        host->getDeviceEnvironment()->getDataCenter() == nullptr)
        return nullptr;
    return host->getUndoManager();
}
} // namespace

DataCenter* ReceivedDataApplier::getDataCenter(const DeviceEnvironment* environment)
{
    return environment != nullptr ? environment->getDataCenter() : nullptr;
}

bool ReceivedDataApplier::hasSeveralScenes(const DeviceEnvironment* environment)
{
    auto* models = SupportedModels::getInstance();
    if (environment == nullptr || models == nullptr)
        return true;
    const auto* model = models->findModel(environment->getModelIndex());
    // An unknown model counts as having several scenes.
    return model == nullptr || model->getSceneCount() >= 2;
}

void ReceivedDataApplier::applyScene(int sceneIndex, const SceneData& scene)
{
    auto* undoManager = getUndoManagerForDocument();
    if (undoManager == nullptr)
        return;
    undoManager->beginNewTransaction();
    undoManager->perform(new SetSceneDataAction(sceneIndex, &scene));
    undoManager->setCurrentTransactionName("ReceiveSceneData");
}

void ReceivedDataApplier::applySceneSet(const SceneSet& sceneSet)
{
    auto* undoManager = getUndoManagerForDocument();
    if (undoManager == nullptr)
        return;
    undoManager->beginNewTransaction();
    for (int scene = 0; scene < sceneSet.getNumScenes(); ++scene)
    {
        undoManager->perform(new SetSceneDataAction(scene, sceneSet.getScene(scene)));
        // The transaction is renamed after every action, so it ends up named after the last scene;
        // with an empty set it is begun but holds nothing.
        undoManager->setCurrentTransactionName("ReceiveSceneSet " + juce::String(scene));
    }
}

void ReceivedDataApplier::applyGlobalData(DeviceEnvironment* environment,
                                          const std::vector<std::uint8_t>& bytes)
{
    auto* dataCenter = getDataCenter(environment);
    auto* globalData = dataCenter != nullptr ? dataCenter->getGlobalData() : nullptr;
    if (globalData == nullptr || globalData->getData() == nullptr ||
        globalData->getSize() != (int) bytes.size())
        return;
    // The size check above makes this copy exactly fill the image.
    std::memcpy(globalData->getData(), bytes.data(), bytes.size());
    dataCenter->setGlobalModified(true);
}
