#pragma once

#include "midi/DeviceId.h"
#include "midi/TransferDocument.h"

#include <juce_events/juce_events.h>

#include <memory>

class ConnectionManager;
class DataCenter;
class FileAccessor;
class GlobalDataAccessor;
class GlobalParameterDataAccessor;
class GuiController;
class SceneDataAccessor;
class StringTable;
class SysExGenerator;

// Everything that belongs to the model being edited: its document, the
// objects that read and write it, its files, GUI factory, transfer commands,
// texts and dump builder, the device it was made for, and two pieces of
// editor state. The host keeps one at a time. It is the document the
// transfer commands read and fill (DeviceEnvironmentTransfers.cpp).
class DeviceEnvironment : public juce::MessageListener, public TransferDocument
{
public:
    // Takes ownership of every pointer (any may be null) and registers with
    // the message bus when it exists.
    DeviceEnvironment(const DeviceId& deviceId, DataCenter* dataCenter, SceneDataAccessor* sceneAccessor,
                      GlobalParameterDataAccessor* globalAccessor, FileAccessor* fileAccessor,
                      GuiController* guiController, ConnectionManager* connectionManager,
                      StringTable* strings, SysExGenerator* sysExGenerator);
    ~DeviceEnvironment() override;

    // Follows rescans of the MIDI ports (message 9); other messages are ignored.
    void handleMessage(const juce::Message& message) override;

    // Brings the device id up to date with the connected-device list.
    void onMidiDeviceChanged();

    DeviceId getDeviceId() const override { return deviceId; }
    int getModelIndex() const { return deviceId.modelIndex; }

    DataCenter* getDataCenter() const { return dataCenter.get(); }
    SceneDataAccessor* getSceneDataAccessor() const { return sceneAccessor.get(); }
    GlobalParameterDataAccessor* getGlobalParameterDataAccessor() const { return globalAccessor.get(); }
    FileAccessor* getFileAccessor() const { return fileAccessor.get(); }
    GuiController* getGuiController() const { return guiController.get(); }
    ConnectionManager* getConnectionManager() const override { return connectionManager.get(); }
    StringTable* getStringTable() const { return strings.get(); }
    SysExGenerator* getSysExGenerator() const { return sysExGenerator.get(); }

    // The older, group-less global accessor of the one model that uses it, in
    // place of the parameter accessor. Owned.
    GlobalDataAccessor* getGlobalDataAccessor() const { return legacyGlobalAccessor.get(); }
    void setGlobalDataAccessor(GlobalDataAccessor* accessor);

    // Clipboard kinds of the model: its display name, " - " and
    // "SceneParameter" (controls) or "SceneData" (a whole scene).
    static juce::String getParameterClipboardType(int modelIndex);
    static juce::String getSceneClipboardType(int modelIndex);

    // Cut, copy, paste and clear of the selected controls of the current
    // scene (all parameters of each) and of the whole current scene. Edits
    // are undoable; a missing piece makes an operation do nothing.
    void copyParameters();
    void cutParameters();
    void pasteParameters();
    void clearParameters();
    void copySceneData();
    void cutSceneData();
    void pasteSceneData();
    void clearSceneData();

    // The document as the transfers see it.
    int getCurrentSceneIndex() const override;
    Data* getCurrentSceneImage() const override;
    DataSet* getSceneSetImage() const override;
    Data* getGlobalImage() const override;
    bool hasSeveralScenes() const override;
    std::unique_ptr<Data> createSceneImage() const override;
    std::unique_ptr<DataSet> createSceneSetImage() const override;
    // Received data needs the editor's undo manager (EditorContext); without
    // it, or without data, nothing changes.
    void applyReceivedScene(int sceneIndex, const Data& scene) override;
    void applyReceivedSceneSet(const DataSet& scenes) override;
    void applyReceivedGlobalData(const std::vector<std::uint8_t>& bytes) override;

    int getDisplayType() const { return displayType; }
    void setDisplayType(int type) { displayType = type; }
    int getCommonEditType() const { return commonEditType; }
    void setCommonEditType(int type) { commonEditType = type; }

private:
    std::unique_ptr<DataCenter> dataCenter;
    std::unique_ptr<SceneDataAccessor> sceneAccessor;
    std::unique_ptr<GlobalParameterDataAccessor> globalAccessor;
    DeviceId deviceId;
    std::unique_ptr<FileAccessor> fileAccessor;
    std::unique_ptr<GuiController> guiController;
    std::unique_ptr<ConnectionManager> connectionManager;
    std::unique_ptr<StringTable> strings;
    std::unique_ptr<SysExGenerator> sysExGenerator;
    std::unique_ptr<GlobalDataAccessor> legacyGlobalAccessor;
    int displayType = 0;
    int commonEditType = 0;

    JUCE_DECLARE_NON_COPYABLE(DeviceEnvironment)
};
