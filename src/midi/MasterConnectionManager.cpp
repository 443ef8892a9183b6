#include "midi/MasterConnectionManager.h"

#include "app/Host.h"
#include "app/Message4Param.h"
#include "app/MessageEngine.h"
#include "midi/CZQBMidi.h"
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
