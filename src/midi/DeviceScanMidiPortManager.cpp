/*
 * Keeps the device scan's own MIDI clients, one for each opened source and each opened
 * destination, with name lists that run parallel to the client lists. Opening and closing are each
 * split into a settling wait and the work after it, so a caller can do the wait itself.
 * openAfterSettling closes whatever is open before opening afresh.
 */
#include "midi/DeviceScanMidiPortManager.h"

#include "base/DeadlineTimer.h"

#include <iostream>

DeviceScanMidiPortManager::~DeviceScanMidiPortManager()
{
    closeAll();
}

bool DeviceScanMidiPortManager::needsOpening() const
{
    // With both kinds open there is nothing to do. With only one kind open, the opening closes it
    // and starts over.
    if (inputCount != 0 && outputCount != 0)
        return false;
    // A temporary client is used only to count the endpoints.
    CZQBMidi probe;
    return probe.getNumberOfSources() > 0 && probe.getNumberOfDestinations() > 0;
}

void DeviceScanMidiPortManager::openAll(CZQBMidiListener* listener)
{
    if (!needsOpening())
        return;
    DeadlineTimer::sleepAtLeast(settleMs);
    openAfterSettling(listener);
}

void DeviceScanMidiPortManager::openAfterSettling(CZQBMidiListener* listener)
{
    if (inputCount != 0 && outputCount != 0)
        return;
    closeAfterSettling();

    // The endpoints are counted again: some may have come or gone during the wait.
    CZQBMidi probe;
    const int sources = probe.getNumberOfSources();
    const int destinations = probe.getNumberOfDestinations();
    if (sources <= 0 || destinations <= 0)
        return;

    for (int index = 0; index < sources; ++index)
    {
        auto client = std::make_unique<CZQBMidi>();
        // A failed endpoint is skipped, so client position i need not match endpoint index i. The
        // name and client lists stay in step because both grow only when an open succeeds.
        if (client->createClient("DeviceScannerIn") && client->openInput(index))
        {
            client->addListener(listener);
            inputNames.push_back(client->getSourceName(index));
            inputClients.push_back(std::move(client));
            ++inputCount;
        }
        else
        {
            std::cerr << "Failed to open MIDI in port : " << index << std::endl;
        }
    }
    for (int index = 0; index < destinations; ++index)
    {
        auto client = std::make_unique<CZQBMidi>();
        if (client->createClient("DeviceScannerOut") && client->openOutput(index))
        {
            client->addListener(listener);
            outputNames.push_back(client->getDestinationName(index));
            outputClients.push_back(std::move(client));
            ++outputCount;
        }
        else
        {
            std::cerr << "Failed to open MIDI out port : " << index << std::endl;
        }
    }
}

void DeviceScanMidiPortManager::closeAll()
{
    // With nothing open, there is no settling wait.
    if (!hasClients())
        return;
    DeadlineTimer::sleepAtLeast(settleMs);
    closeAfterSettling();
}

void DeviceScanMidiPortManager::closeAfterSettling()
{

    // Silence every client before deleting any, so no reply handler runs
    // while the lists change.
    for (auto it = inputClients.rbegin(); it != inputClients.rend(); ++it)
        (*it)->removeAllListeners();
    for (auto it = outputClients.rbegin(); it != outputClients.rend(); ++it)
        (*it)->removeAllListeners();

    // Clients are closed and disposed newest first, each one before its owning pointer is dropped.
    while (!inputClients.empty())
    {
        auto& client = inputClients.back();
        client->closeInput();
        client->disposeClient();
        inputClients.pop_back();
    }
    while (!outputClients.empty())
    {
        auto& client = outputClients.back();
        client->closeOutput();
        client->disposeClient();
        outputClients.pop_back();
    }
    inputNames.clear();
    outputNames.clear();
    // Zeroed counts let needsOpening and openAfterSettling open the ports again.
    inputCount = 0;
    outputCount = 0;
}
