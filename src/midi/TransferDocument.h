#pragma once

#include "midi/DeviceId.h"

#include <cstdint>
#include <memory>
#include <vector>

class ConnectionManager;
class Data;
class DataSet;

// What the transfers need of the open document: the device it was made for,
// its model's transfer commands, its byte images and the way received data
// enters it. The framework's device environment implements it.
class TransferDocument
{
public:
    virtual ~TransferDocument() = default;

    virtual DeviceId getDeviceId() const = 0;
    virtual ConnectionManager* getConnectionManager() const = 0;

    // The images a write sends; null when the document has none.
    virtual int getCurrentSceneIndex() const = 0;
    virtual Data* getCurrentSceneImage() const = 0;
    virtual DataSet* getSceneSetImage() const = 0;
    virtual Data* getGlobalImage() const = 0;
    // False when the model keeps fewer than two scenes: its device needs no
    // scene change.
    virtual bool hasSeveralScenes() const = 0;

    // Fresh images of the document's sizes to receive into; null when it has
    // no such data.
    virtual std::unique_ptr<Data> createSceneImage() const = 0;
    virtual std::unique_ptr<DataSet> createSceneSetImage() const = 0;

    // Message thread only. A received scene replaces scene sceneIndex in one
    // undo transaction "ReceiveSceneData"; a received set replaces every scene
    // in one transaction renamed after each scene to "ReceiveSceneSet " and
    // its number; received global data (of the document's size) is copied in
    // and marks the global data modified, without undo.
    virtual void applyReceivedScene(int sceneIndex, const Data& scene) = 0;
    virtual void applyReceivedSceneSet(const DataSet& scenes) = 0;
    virtual void applyReceivedGlobalData(const std::vector<std::uint8_t>& bytes) = 0;
};
