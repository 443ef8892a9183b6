/*
 * Coordinates the application's single transfer client with the device scan so the two never use
 * the device at once. A scan request moves the phase from idle through settlingBeforeOpening,
 * scanning and settlingBeforeClosing back to idle. The settle timer drives the two waits, and
 * message 4 ends the scanning phase. beginTransferRun and endTransferRun bracket each transfer. A
 * scan and a transfer run each hold the lock, counted in lockDepth, and a scan refused meanwhile
 * is remembered in scanPending and started by startPendingScan once the blocker ends. The six
 * transfers share runTransfer, which gets a command from the document's connection manager and has
 * the delegate run it.
 */
#include "midi/MasterConnectionManager.h"

#include "base/Message4Param.h"
#include "base/MessageEngine.h"
#include "base/PreferencesData.h"
#include "midi/CZQBMidi.h"
#include "midi/ConnectionCommandBase.h"
#include "midi/ConnectionDelegate.h"
#include "midi/ConnectionManager.h"
#include "midi/DataSet.h"
#include "midi/DeviceScanMidiPortManager.h"
#include "midi/DeviceScanner.h"
#include "midi/TransferDocument.h"

MasterConnectionManager::MasterConnectionManager(ConnectionDelegate* editor)
    : client(std::make_unique<CZQBMidi>()), delegate(editor)
{
    if (client->createClient(clientName))
    {
        // The scanner keeps a raw pointer to the port manager, so the port manager is made first.
        client->addListener(this);
        portManager = std::make_unique<DeviceScanMidiPortManager>();
        scanner = std::make_unique<DeviceScanner>(portManager.get());
        clientReady = true;
    }
    else
    {
        client.reset();
        if (delegate != nullptr)
            delegate->showError("Startup_FailedToLaunchCoreMidiServer");
    }
    // Registration happens even when the client failed, which is why the destructor removes the
    // listener without checking clientReady.
    if (auto* engine = MessageEngine::getInstance())
        engine->addListener(this);
}

MasterConnectionManager::~MasterConnectionManager()
{
    // Cancelled first so the timer cannot call settled() on an object that is being taken apart.
    settle.cancel();
    if (auto* engine = MessageEngine::getInstance())
        engine->removeListener(this);
    if (portManager != nullptr)
        portManager->closeAll();
    // These explicit resets destroy the scanner before the port manager it points at. Members
    // alone would go in reverse declaration order, which frees the port manager first.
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
    // Releases every take still outstanding; a scan and a transfer run both still open give two
    // releases.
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
    // A finish message in any other phase is ignored, so a stray or repeated message 4 cannot
    // close the scan clients twice.
    if (param == nullptr || param->id != Message4Param::scanFinished || scanPhase != ScanPhase::scanning)
        return;
    scanPhase = ScanPhase::settlingBeforeClosing;
    // With open scan clients the close waits settleMs on the timer; without any, the scan ends at
    // once.
    if (portManager != nullptr && portManager->hasClients())
        settle.start(DeviceScanMidiPortManager::settleMs);
    else
        finishScan();
}

void MasterConnectionManager::startDeviceScan()
{
    if (!DeviceScanner::isScanWanted() || scanner == nullptr || portManager == nullptr)
        return;
    // Not opened yet: the waiting scan will list the ports as they are then.
    if (scanPhase == ScanPhase::settlingBeforeOpening)
        return;
    if (scanPhase != ScanPhase::idle || transferRunning)
    {
        scanPending = true;
        return;
    }
    scanPending = false;
    // The scanner posts message 4 as its last act; let it finish.
    scanner->waitForThreadToExit(2000);
    scanPhase = ScanPhase::settlingBeforeOpening;
    // Ports that need no opening skip the wait and scan at once; otherwise settled() calls
    // runScan(true) after settleMs.
    if (portManager->needsOpening())
        settle.start(DeviceScanMidiPortManager::settleMs);
    else
        runScan(false);
}

void MasterConnectionManager::settled()
{
    if (scanPhase == ScanPhase::settlingBeforeOpening)
    {
        // A transfer that began during the wait keeps the device to itself.
        if (transferRunning)
        {
            // The phase goes back to idle before the scan is marked pending, because
            // startPendingScan in endTransferRun only starts a scan from idle.
            scanPhase = ScanPhase::idle;
            scanPending = true;
            return;
        }
        runScan(true);
    }
    else if (scanPhase == ScanPhase::settlingBeforeClosing)
    {
        finishScan();
    }
}

void MasterConnectionManager::runScan(bool openPorts)
{
    if (openPorts)
        portManager->openAfterSettling(scanner.get());
    // The lock is taken before the phase becomes scanning; finishScan releases it.
    takeLock();
    scanPhase = ScanPhase::scanning;
    // The window is reset on every run, so a window set for an earlier run does not carry over.
    scanner->setReplyWindow(DeviceScanner::defaultReplyWindowMs);
    scanner->startScan();
}

void MasterConnectionManager::finishScan()
{
    if (portManager != nullptr)
        portManager->closeAfterSettling();
    // The phase must be idle before startPendingScan, which starts nothing from any other phase.
    scanPhase = ScanPhase::idle;
    releaseLock();
    startPendingScan();
}

void MasterConnectionManager::startPendingScan()
{
    if (scanPending && scanPhase == ScanPhase::idle && !transferRunning)
        startDeviceScan();
}

void MasterConnectionManager::takeLock()
{
    lock.lock();
    ++lockDepth;
}

void MasterConnectionManager::releaseLock()
{
    // A release without a take is ignored, so lockDepth never goes negative and the mutex is not
    // unlocked when it is not held.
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
    auto* document = delegate != nullptr ? delegate->getTransferDocument() : nullptr;
    if (document == nullptr)
        return false;

    const DeviceId device = document->getDeviceId();
    auto* connectionManager = document->getConnectionManager();
    if (connectionManager == nullptr)
        return false;

    const bool isWrite = transfer == Transfer::writeSceneData || transfer == Transfer::writeSceneSet ||
                         transfer == Transfer::writeGlobalData;
    const int sceneIndex = document->getCurrentSceneIndex();
    auto* scene = document->getCurrentSceneImage();
    auto* sceneSet = document->getSceneSetImage();
    auto* globalData = document->getGlobalImage();

    // Picks the image the transfer needs. For example, writeSceneSet is a write and checks
    // sceneSet, while receiveGlobalData checks globalData.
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
        // delegate is non-null here because the document came from it. A declined confirmation
        // returns false before any command is made.
        if (preferences != nullptr && preferences->warningBeforeWriting && !delegate->confirmDeviceWrite())
            return false;
    }

    std::unique_ptr<ConnectionCommandBase> command;
    switch (transfer)
    {
    case Transfer::receiveSceneData:
        command.reset(
            connectionManager->createReceiveSceneDataCommand(client.get(), document, sceneIndex));
        break;
    case Transfer::writeSceneData:
        command.reset(connectionManager->createWriteSceneDataCommand(client.get(), scene, sceneIndex));
        break;
    case Transfer::receiveSceneSet:
        command.reset(connectionManager->createReceiveSceneSetCommand(client.get(), document));
        break;
    case Transfer::writeSceneSet:
        command.reset(connectionManager->createWriteSceneSetCommand(client.get(), sceneSet));
        break;
    case Transfer::receiveGlobalData:
        command.reset(connectionManager->createReceiveGlobalDataCommand(client.get(), document));
        break;
    case Transfer::writeGlobalData:
        command.reset(connectionManager->createWriteGlobalDataCommand(client.get(), globalData));
        break;
    }
    // A connection manager that returns no command makes the transfer fail without any broadcast.
    if (command == nullptr)
        return false;

    const bool succeeded = delegate->runConnectionCommand(device, command.get());
    command.reset();

    // Receives broadcast whether or not the run succeeded; writes never broadcast.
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
    // The output is tried only after the input opened. A port left open by a failed attempt stays
    // open until endTransferRun closes both.
    return client->openInputByName(inputName) && client->openOutputByName(outputName);
}

void MasterConnectionManager::beginTransferRun()
{
    // A second begin while a run is open takes no extra lock, keeping exactly one release per run
    // in endTransferRun.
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
    // transferRunning is cleared before startPendingScan, so a scan held back by this run can now
    // start.
    releaseLock();
    startPendingScan();
}
