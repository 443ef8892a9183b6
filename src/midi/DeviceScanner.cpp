/*
 * Scans for devices on a worker thread. run sends a search request to each scan destination, and
 * onSysExMessage turns each matching reply from a scan source into a DeviceId in
 * ConnectedDeviceIdList. run ends by broadcasting scanFinished. The two share the port lists and
 * the expected and received reply counts, all guarded by replyLock. The port manager's clients
 * must be open before startScan, which sets the reply window and starts the thread.
 */
#include "midi/DeviceScanner.h"

#include "base/DeadlineTimer.h"
#include "base/MessageEngine.h"
#include "base/PreferencesData.h"
#include "midi/CZQBMidi.h"
#include "midi/ConnectedDeviceIdList.h"
#include "midi/DeviceScanMidiPortManager.h"
#include "midi/ModelTable.h"

#include <mutex>

DeviceScanner::DeviceScanner(DeviceScanMidiPortManager* manager)
    : juce::Thread("DeviceScanner"), portManager(manager)
{
}

DeviceScanner::~DeviceScanner()
{
    // A run notices the request between two destinations and in its reply window.
    stopThread(10000);
}

bool DeviceScanner::isScanWanted()
{
    auto* preferences = PreferencesData::getInstance();
    // Without preferences a scan is wanted; with them, only while the MIDI ports are not set by
    // hand.
    return preferences == nullptr || !preferences->midiPortManualSetting;
}

void DeviceScanner::startScan()
{
    setReplyWindow(defaultReplyWindowMs);
    startThread();
}

std::vector<std::uint8_t> DeviceScanner::makeSearchRequest(int outputPosition)
{
    // The fifth byte numbers the destination from 1, and the reply echoes it in byte 5. Position 0
    // sends 1, while position 127 wraps to 0, which onSysExMessage maps to -1 and drops.
    return {0xF0, 0x42, 0x50, 0x00, (std::uint8_t)((outputPosition + 1) & 0x7F), 0xF7};
}

bool DeviceScanner::sendRequest(CZQBMidi* client, int outputPosition)
{
    const auto request = makeSearchRequest(outputPosition);
    // A completion that came after an earlier wait gave up must not end this one.
    sendDone.reset();
    if (!client->send(request.data(), (int) request.size()))
        return false;
    // Returns false when the client refuses the request or when no send completion arrives within
    // sendTimeoutMs. run does not look at this result.
    return sendDone.wait(sendTimeoutMs);
}

void DeviceScanner::run()
{
    auto* list = ConnectedDeviceIdList::getInstance();
    if (list == nullptr)
        return;
    list->clear();
    // A wake-up left over from an earlier run must not cut this one short.
    wait(0);

    int outputCount = 0;
    {
        const juce::ScopedLock guard(replyLock);
        outputs.clear();
        inputs.clear();
        sourceCount = portManager != nullptr ? portManager->getInputCount() : 0;
        expectedReplies = portManager != nullptr ? portManager->getOutputCount() : 0;
        replies = 0;
        // Inputs are keyed by client pointer, so the source client of a reply leads to its
        // endpoint index and name.
        for (int i = 0; i < sourceCount; ++i)
        {
            auto* client = portManager->getInputClient(i);
            inputs[client] = InputPort{client->getSourceIndex(), portManager->getInputName(i)};
        }
        for (int i = 0; i < expectedReplies; ++i)
            outputs.push_back(OutputPort{portManager->getOutputClient(i)->getDestinationIndex(),
                                         portManager->getOutputName(i)});
        // Without any source no reply could be heard, so no request is sent; scanFinished is still
        // posted.
        if (sourceCount > 0)
            outputCount = expectedReplies;
    }

    if (outputCount > 0)
    {
        DeadlineTimer::sleepAtLeast(settleMs);
        for (int i = 0; i < outputCount && !threadShouldExit(); ++i)
        {
            const auto& name = portManager->getOutputName(i);
            // The editor's own second port of this keyboard and what follows it are not asked.
            if ((name.contains("Pelvoy") && name.contains("DAW")) || name.contains("MIDIOUT2 (Pelvoy)"))
                break;
            auto* client = portManager->getOutputClient(i);
            sendRequest(client, i);
            // Destinations with these name prefixes get the request twice. A second reply from the
            // same device is dropped when the list already contains it.
            if (name.startsWith("Elvint") || name.startsWith("Fasko") || name.startsWith("Galden"))
                sendRequest(client, i);
        }
        // Returns early once onSysExMessage has counted a reply for every destination and called
        // notify.
        wait(replyWindowMs);
        list->sort();
    }

    postBroadcastMessage(Message4Param::scanFinished);
}

void DeviceScanner::onSysExSent(CZQBMidi*, int)
{
    sendDone.signal();
}

void DeviceScanner::onSysExMessage(CZQBMidi* source, CZQBMidiMessage& message)
{
    const auto* m = message.data;
    if (m == nullptr || message.length != replyLength || m[0] != 0xF0 || m[1] != 0x42 || m[2] != 0x50 ||
        m[3] != 0x01)
        return;

    // Combines two 7-bit bytes, low byte first, with the high one shifted by 8: bytes 05 01 give
    // (1 << 8) | 5 = 261.
    auto value = [m](int low) { return ((m[low + 1] & 0x7F) << 8) | (m[low] & 0x7F); };

    const juce::ScopedLock guard(replyLock);
    // Once the expected count is reached, later replies are ignored.
    if (replies >= expectedReplies)
        return;
    auto input = inputs.find(source);
    // The echoed request number must name one of the destinations asked.
    const int position = (m[5] & 0x7F) - 1;
    if (input == inputs.end() || position < 0 || position >= (int) outputs.size())
        return;

    DeviceId id;
    id.modelIndex = modelIndexFromFamilyId((unsigned int) value(6));
    id.online = true;
    id.inputIndex = input->second.sourceIndex;
    id.inputName = input->second.name;
    id.outputIndex = outputs[(std::size_t) position].destinationIndex;
    id.outputName = outputs[(std::size_t) position].name;
    id.memberId = value(8);
    id.minorVersion = value(10);
    id.majorVersion = value(12);

    auto* list = ConnectedDeviceIdList::getInstance();
    if (list == nullptr)
        return;
    // Here the list lock is taken while the reply lock is held.
    std::scoped_lock listGuard(list->getLock());
    if (list->contains(id))
        return;
    list->add(id);
    // Only new devices count towards the expected replies.
    if (++replies == expectedReplies)
        notify();
}
