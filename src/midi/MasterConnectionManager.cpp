#include "midi/MasterConnectionManager.h"

#include "app/Host.h"
#include "app/MasterGuiManager.h"
#include "base/CZQBResource.h"
#include "base/Message4Param.h"
#include "base/MessageEngine.h"
#include "base/PreferencesData.h"
#include "editor/ConnectionDialog.h"
#include "editor/TempDialogWithNoCloseButton.h"
#include "framework/DataCenter.h"
#include "framework/DeviceEnvironment.h"
#include "framework/SceneSet.h"
#include "midi/CZQBMidi.h"
#include "midi/ConnectionCommandBase.h"
#include "midi/ConnectionManager.h"
#include "midi/ConnectionThread.h"
#include "midi/DeviceScanMidiPortManager.h"
#include "midi/DeviceScanner.h"

MasterConnectionManager::MasterConnectionManager() : client(std::make_unique<CZQBMidi>())
{
    if (client->createClient(clientName))
    {
        client->addListener(this);
        portManager = std::make_unique<DeviceScanMidiPortManager>();
        scanner = std::make_unique<DeviceScanner>(portManager.get());
        clientReady = true;
    }
    else
    {
        client.reset();
        showErrorDialog("Startup_FailedToLaunchCoreMidiServer");
    }
    if (auto* engine = MessageEngine::getInstance())
        engine->addListener(this);
}

MasterConnectionManager::~MasterConnectionManager()
{
    if (auto* engine = MessageEngine::getInstance())
        engine->removeListener(this);
    if (portManager != nullptr)
        portManager->closeAll();
    scanner.reset();
    portManager.reset();
    if (client != nullptr)
    {
        client->closeInput();
        client->closeOutput();
        client->removeListener(this);
        client->disposeClient();
        client.reset();
    }
    while (lockDepth > 0)
        releaseLock();
}

void MasterConnectionManager::onSetupChanged(CZQBMidi*)
{
    postBroadcastMessage(Message4Param::midiSetupChanged);
}

void MasterConnectionManager::handleMessage(const juce::Message& message)
{
    const auto* param = Message4Param::from(message);
    if (param == nullptr || param->id != Message4Param::scanFinished)
        return;
    if (portManager != nullptr)
        portManager->closeAll();
    if (scanRunning)
    {
        scanRunning = false;
        releaseLock();
    }
    startPendingScan();
}

void MasterConnectionManager::startDeviceScan()
{
    if (!DeviceScanner::isScanWanted() || scanner == nullptr || portManager == nullptr)
        return;
    if (scanRunning || transferRunning)
    {
        scanPending = true;
        return;
    }
    scanPending = false;
    // The scanner posts message 4 as its last act; let it finish.
    scanner->waitForThreadToExit(2000);
    portManager->openAll(scanner.get());
    takeLock();
    scanRunning = true;
    scanner->setReplyWindow(DeviceScanner::defaultReplyWindowMs);
    scanner->startScan();
}

void MasterConnectionManager::startPendingScan()
{
    if (scanPending && !scanRunning && !transferRunning)
        startDeviceScan();
}

void MasterConnectionManager::takeLock()
{
    lock.lock();
    ++lockDepth;
}

void MasterConnectionManager::releaseLock()
{
    if (lockDepth <= 0)
        return;
    --lockDepth;
    lock.unlock();
}

bool MasterConnectionManager::receiveSceneData()
{
    return runTransfer(Transfer::receiveSceneData);
}

bool MasterConnectionManager::writeSceneData()
{
    return runTransfer(Transfer::writeSceneData);
}

bool MasterConnectionManager::receiveSceneSet()
{
    return runTransfer(Transfer::receiveSceneSet);
}

bool MasterConnectionManager::writeSceneSet()
{
    return runTransfer(Transfer::writeSceneSet);
}

bool MasterConnectionManager::receiveGlobalData()
{
    return runTransfer(Transfer::receiveGlobalData);
}

bool MasterConnectionManager::writeGlobalData()
{
    return runTransfer(Transfer::writeGlobalData);
}

bool MasterConnectionManager::runTransfer(Transfer transfer)
{
    auto* host = Host::getInstance();
    auto* environment = host != nullptr ? host->getDeviceEnvironment() : nullptr;
    auto* dataCenter = environment != nullptr ? environment->getDataCenter() : nullptr;
    if (dataCenter == nullptr)
        return false;

    const DeviceId device = environment->getDeviceId();
    auto* connectionManager = environment->getConnectionManager();
    auto* guiManager = host->getMasterGuiManager();
    if (connectionManager == nullptr || guiManager == nullptr)
        return false;

    const bool isWrite = transfer == Transfer::writeSceneData || transfer == Transfer::writeSceneSet ||
                         transfer == Transfer::writeGlobalData;
    const int sceneIndex = dataCenter->getCurrentScene();
    auto* scene = dataCenter->getCurrentSceneData();
    auto* sceneSet = dataCenter->getSceneSet();
    auto* globalData = dataCenter->getGlobalData();

    const bool hasData = (transfer == Transfer::receiveSceneData || transfer == Transfer::writeSceneData)
                             ? scene != nullptr
                         : (transfer == Transfer::receiveSceneSet || transfer == Transfer::writeSceneSet)
                             ? sceneSet != nullptr
                             : globalData != nullptr;
    if (!hasData)
        return false;

    if (isWrite)
    {
        auto* preferences = PreferencesData::getInstance();
        if (preferences != nullptr && preferences->warningBeforeWriting &&
            !guiManager->confirmDeviceWrite(guiManager->isClassicEditorShown()))
            return false;
    }

    std::unique_ptr<ConnectionCommandBase> command;
    switch (transfer)
    {
    case Transfer::receiveSceneData:
        command.reset(
            connectionManager->createReceiveSceneDataCommand(client.get(), environment, sceneIndex));
        break;
    case Transfer::writeSceneData:
        command.reset(connectionManager->createWriteSceneDataCommand(client.get(), scene, sceneIndex));
        break;
    case Transfer::receiveSceneSet:
        command.reset(connectionManager->createReceiveSceneSetCommand(client.get(), environment));
        break;
    case Transfer::writeSceneSet:
        command.reset(connectionManager->createWriteSceneSetCommand(client.get(), sceneSet));
        break;
    case Transfer::receiveGlobalData:
        command.reset(connectionManager->createReceiveGlobalDataCommand(client.get(), environment));
        break;
    case Transfer::writeGlobalData:
        command.reset(connectionManager->createWriteGlobalDataCommand(client.get(), globalData));
        break;
    }
    if (command == nullptr)
        return false;

    const bool succeeded = guiManager->runConnectionCommand(environment, device, command.get());
    command.reset();

    if (!isWrite)
        postBroadcastMessage(Message4Param::dataChanged);
    return succeeded;
}

bool MasterConnectionManager::openTransferPorts(const DeviceId& device)
{
    if (client == nullptr)
        return false;
    juce::String inputName = device.inputName;
    juce::String outputName = device.outputName;
    if (auto* preferences = PreferencesData::getInstance();
        preferences != nullptr && preferences->midiPortManualSetting)
    {
        inputName = preferences->midiInPortName;
        outputName = preferences->midiOutPortName;
    }
    return client->openInputByName(inputName) && client->openOutputByName(outputName);
}

bool MasterConnectionManager::runConnection(DeviceEnvironment* environment, const DeviceId& device,
                                            ConnectionCommandBase* command, juce::Component* centreAround,
                                            const std::function<void(ConnectionDialog*)>& dialogShown)
{
    const DeviceId runDevice = device;
    auto dialog = std::make_unique<ConnectionDialog>(*this, environment, &runDevice, command);

    beginTransferRun();
    if (openTransferPorts(runDevice))
    {
        auto thread = std::make_unique<ConnectionThread>(dialog.get(), environment, &runDevice, command);
        if (command != nullptr)
            command->setThread(thread.get());
        auto* started = thread.get();
        dialog->setThread(std::move(thread));
        started->startThread();
    }
    else
    {
        endTransferRun();
        auto* failed = new Message4Param(Message4Param::portOpenFailed);
        if (MessageEngine::getInstance() != nullptr)
            MessageEngine::postMessageTo(dialog.get(), failed);
        else
        {
            dialog->handleMessage(*failed);
            delete failed;
        }
    }

    int result = 0;
    {
        TempDialogWithNoCloseButton window(getLocalisedText("Connection_Dialog_Title"), juce::Colours::white);
        window.setContentNonOwned(dialog.get(), true);
        window.centreAroundComponent(centreAround, window.getWidth(), window.getHeight());
        window.setResizable(false, false);
        window.setVisible(true);
        if (dialogShown)
            dialogShown(dialog.get());
        result = window.runModalLoop();
        if (dialogShown)
            dialogShown(nullptr);
        window.clearContentComponent();
    }

    // Deleting the dialog stops and deletes the thread.
    dialog.reset();
    endTransferRun();
    return result == 1;
}

void MasterConnectionManager::beginTransferRun()
{
    if (transferRunning)
        return;
    takeLock();
    transferRunning = true;
}

void MasterConnectionManager::endTransferRun()
{
    if (!transferRunning)
        return;
    transferRunning = false;
    if (client != nullptr)
    {
        client->closeInput();
        client->closeOutput();
    }
    releaseLock();
    startPendingScan();
}
