/*
 * Gives the transfer commands their view of the environment's document. Each read falls back to
 * scene 0 or null when there is no data center, as with a module model. Received scenes go through
 * SetSceneDataAction on the editor's undo manager, so each reception can be undone; received
 * global data is copied straight into the image with no undo step.
 */
#include "framework/DeviceEnvironment.h"

#include "framework/CurrentDeviceEnvironment.h"
#include "framework/DataCenter.h"
#include "framework/GlobalData.h"
#include "framework/SceneData.h"
#include "framework/SceneSet.h"
#include "framework/SetSceneDataAction.h"
#include "midi/ModelTable.h"

#include <cstring>

int DeviceEnvironment::getCurrentSceneIndex() const
{
    return dataCenter != nullptr ? dataCenter->getCurrentScene() : 0;
}

Data* DeviceEnvironment::getCurrentSceneImage() const
{
    return dataCenter != nullptr ? dataCenter->getCurrentSceneData() : nullptr;
}

DataSet* DeviceEnvironment::getSceneSetImage() const
{
    return dataCenter != nullptr ? dataCenter->getSceneSet() : nullptr;
}

Data* DeviceEnvironment::getGlobalImage() const
{
    return dataCenter != nullptr ? dataCenter->getGlobalData() : nullptr;
}

bool DeviceEnvironment::hasSeveralScenes() const
{
    const auto* row = ModelTable::findRow(getModelIndex());
    // A model missing from the table counts as having several scenes; otherwise two or more are
    // needed.
    return row == nullptr || row->sceneCount >= 2;
}

std::unique_ptr<Data> DeviceEnvironment::createSceneImage() const
{
    // The new image belongs to the caller; null without a data center.
    return std::unique_ptr<Data>(dataCenter != nullptr ? dataCenter->createSceneData() : nullptr);
}

std::unique_ptr<DataSet> DeviceEnvironment::createSceneSetImage() const
{
    return std::unique_ptr<DataSet>(dataCenter != nullptr ? dataCenter->createSceneSet() : nullptr);
}

void DeviceEnvironment::applyReceivedScene(int sceneIndex, const Data& scene)
{
    auto* undoManager = getEditorUndoManager();
    if (undoManager == nullptr || dataCenter == nullptr)
        return;
    // A new transaction keeps the received scene one undo step apart from earlier edits.
    undoManager->beginNewTransaction();
    undoManager->perform(new SetSceneDataAction(this, sceneIndex, dynamic_cast<const SceneData*>(&scene)));
    undoManager->setCurrentTransactionName("ReceiveSceneData");
}

void DeviceEnvironment::applyReceivedSceneSet(const DataSet& scenes)
{
    auto* undoManager = getEditorUndoManager();
    if (undoManager == nullptr || dataCenter == nullptr)
        return;
    undoManager->beginNewTransaction();
    // All scenes share the one transaction begun above; its name is set again on each pass, so
    // after three scenes it reads "ReceiveSceneSet 2".
    for (int scene = 0; scene < scenes.getNumItems(); ++scene)
    {
        undoManager->perform(
            new SetSceneDataAction(this, scene, dynamic_cast<const SceneData*>(scenes.getItem(scene))));
        undoManager->setCurrentTransactionName("ReceiveSceneSet " + juce::String(scene));
    }
}

void DeviceEnvironment::applyReceivedGlobalData(const std::vector<std::uint8_t>& bytes)
{
    auto* globalData = dataCenter != nullptr ? dataCenter->getGlobalData() : nullptr;
    // Bytes of any other length are ignored: a 200-byte image refuses a 199-byte message.
    if (globalData == nullptr || globalData->getData() == nullptr || globalData->getSize() != (int) bytes.size())
        return;
    std::memcpy(globalData->getData(), bytes.data(), bytes.size());
    // Raising the generation keeps earlier undo steps from writing into the replaced image; the
    // flag then marks global data as changed.
    globalData->noteImageReplaced();
    dataCenter->setGlobalModified(true);
}
