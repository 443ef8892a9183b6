/*
 * Wraps one client of the platform MIDI service. createClient must succeed before either port can
 * open, and disposeClient or the destructor closes both ports before the client goes. Packets
 * arrive through readProc on the service's thread. There parsePacket hands short messages straight
 * to listeners and stops at SysEx, collectSysEx gathers SysEx bytes into sysExBuffer across
 * packets, and the two alternate until the packet is used up. The buffer's collecting and
 * discarding flags carry a message's state from one packet to the next, and every notification
 * walks the listener list under listenerLock.
 */
#include "midi/CZQBMidi.h"

#include <algorithm>
#include <cstring>
#include <iostream>
#include <mutex>

using tessary_editor::platform::MidiEndpointId;
using tessary_editor::platform::MidiService;

CZQBMidi::CZQBMidi() : CZQBMidi(MidiService::getInstance()) {}

CZQBMidi::CZQBMidi(MidiService* s) : service(s) {}

CZQBMidi::~CZQBMidi()
{
    // Closing both ports here first leaves disposeClient only the client itself to release.
    closeOutput();
    closeInput();
    disposeClient();
}

bool CZQBMidi::fail(const char* text)
{
    lastError = text;
    return false;
}

bool CZQBMidi::createClient(const char* name)
{
    if (client != nullptr)
        return fail("Client is already created.");
    // The name must be non-null and valid UTF-8; otherwise no client is created.
    if (name == nullptr || !juce::CharPointer_UTF8::isValidString(name, (int) std::strlen(name)))
        return fail("Failed to create CFString.");
    // The callback forwards setup changes to every listener and captures this, so the client must
    // be released before the object is, as the destructor does through disposeClient.
    if (service != nullptr)
        client = service->createClient(name, [this] { notifySetupChanged(); });
    // Also reached when there is no service, since client then stays null.
    if (client == nullptr)
        return fail("Failed to call MIDIClientCreate().");
    return true;
}

bool CZQBMidi::disposeClient()
{
    if (client == nullptr)
        return true;
    // Ports live inside their client.
    closeOutput();
    closeInput();
    client.reset();
    return true;
}

int CZQBMidi::getNumberOfSources() const
{
    return service != nullptr ? service->getNumberOfSources() : 0;
}

int CZQBMidi::getNumberOfDestinations() const
{
    return service != nullptr ? service->getNumberOfDestinations() : 0;
}

juce::String CZQBMidi::nameOf(MidiEndpointId endpoint) const
{
    tessary_editor::platform::MidiEndpointNames names;
    // With no service or a zero endpoint both names stay empty and the result is just the bare " -
    // " separator.
    if (service != nullptr && endpoint != 0)
        names = service->getEndpointNames(endpoint);
    return juce::String::fromUTF8(names.deviceName.c_str()) + " - " +
           juce::String::fromUTF8(names.endpointName.c_str());
}

juce::String CZQBMidi::getSourceName(int index) const
{
    // Without a service the endpoint passed on is 0, which nameOf turns into the bare separator.
    return nameOf(service != nullptr ? service->getSource(index) : 0);
}

juce::String CZQBMidi::getDestinationName(int index) const
{
    return nameOf(service != nullptr ? service->getDestination(index) : 0);
}

juce::String CZQBMidi::getDeviceName(MidiEndpointId endpoint) const
{
    if (service == nullptr || endpoint == 0)
        return {};
    return juce::String::fromUTF8(service->getEndpointNames(endpoint).deviceName.c_str());
}

bool CZQBMidi::openInput(int index)
{
    if (inputPort != nullptr)
        return fail("MIDI IN already opened.");
    // This also covers a missing service: getNumberOfSources is then 0 and every index fails, so
    // service is non-null below.
    if (index < 0 || index >= getNumberOfSources())
        return fail("Not found MIDI IN device.");
    const auto endpoint = service->getSource(index);
    if (client == nullptr)
        return fail("Faild to MIDIInputPortCreate().");
    // The port's read callback feeds each packet it receives to readProc.
    auto port = client->createInputPort("ZQBMidiInPort", [this](const std::uint8_t* bytes, int count)
                                        { readProc(bytes, count); });
    if (port == nullptr)
        return fail("Faild to MIDIInputPortCreate().");

    // Emptied before the connection, so no packet of the new source meets old state.
    sysExBuffer.clear();
    sysExBuffer.collecting = false;
    sysExBuffer.discarding = false;
    // On failure the new port, still local, is released when it leaves scope, and nothing about
    // the source is recorded.
    if (endpoint == 0 || !port->connectSource(endpoint))
        return fail("Faild to MIDIPortConnectSource().");

    // Port, index and endpoint are stored only after the connection succeeded.
    inputPort = std::move(port);
    sourceIndex = index;
    source = endpoint;
    return true;
}

bool CZQBMidi::openOutput(int index)
{
    if (outputPort != nullptr)
        return fail("MIDI OUT already opened.");
    if (index < 0 || index >= getNumberOfDestinations())
        return fail("Not found MIDI Out device.");
    // As in openInput, the index check has already ruled out a null service.
    const auto endpoint = service->getDestination(index);
    // The 31250 SysEx speed is applied to the endpoint before the client is checked, so it is set
    // even when the open then fails.
    service->setMaxSysExSpeed(endpoint, sysExSpeed);
    if (client == nullptr)
        return fail("Faild to MIDIOutputPortCreate().");
    auto port = client->createOutputPort("ZQBMidiOutPort");
    if (port == nullptr)
        return fail("Faild to MIDIOutputPortCreate().");
    outputPort = std::move(port);
    destination = endpoint;
    destinationIndex = index;
    return true;
}

bool CZQBMidi::openInputByName(const juce::String& name)
{
    // The first source whose full "<device> - <endpoint>" name matches is opened; when none
    // matches the result is false and lastError is left unchanged.
    const int count = getNumberOfSources();
    for (int i = 0; i < count; ++i)
        if (getSourceName(i) == name)
            return openInput(i);
    return false;
}

bool CZQBMidi::openOutputByName(const juce::String& name)
{
    // Same search over the destinations: the first matching name is opened.
    const int count = getNumberOfDestinations();
    for (int i = 0; i < count; ++i)
        if (getDestinationName(i) == name)
            return openOutput(i);
    return false;
}

void CZQBMidi::closeInput()
{
    if (inputPort == nullptr)
        return;
    sourceIndex = -1;
    // The source is disconnected while the port and the recorded endpoint still exist.
    inputPort->disconnectSource(source);
    inputPort.reset();
    source = 0;
}

void CZQBMidi::closeOutput()
{
    // Closing an output that is not open does nothing; otherwise index, port and endpoint are
    // cleared.
    if (outputPort == nullptr)
        return;
    destinationIndex = -1;
    outputPort.reset();
    destination = 0;
}

void CZQBMidi::addListener(CZQBMidiListener* listener)
{
    std::scoped_lock guard(listenerLock);
    // Null and already registered listeners are ignored, so each listener appears at most once.
    if (listener != nullptr && std::find(listeners.begin(), listeners.end(), listener) == listeners.end())
        listeners.push_back(listener);
}

void CZQBMidi::removeListener(CZQBMidiListener* listener)
{
    std::scoped_lock guard(listenerLock);
    // Removing a listener that is not registered does nothing.
    auto it = std::find(listeners.begin(), listeners.end(), listener);
    if (it != listeners.end())
        listeners.erase(it);
}

void CZQBMidi::removeAllListeners()
{
    std::scoped_lock guard(listenerLock);
    listeners.clear();
}

int CZQBMidi::getStatusLength(std::uint8_t status)
{
    // Data bytes give 0, so callers treat them as no message. Channel messages take their length
    // from the upper bits: 80–BF and E0–EF are three bytes, C0–DF two.
    if (status < 0x80)
        return 0;
    if (status < 0xC0)
        return 3;
    if (status < 0xE0)
        return 2;
    if (status < 0xF0)
        return 3;
    // System bytes are sorted by the switch. F0 also gives 0 because SysEx runs to its F7, and any
    // byte not listed, such as F6 or F8–FF, counts as one byte.
    switch (status)
    {
    case 0xF0:
        return 0;
    case 0xF1:
    case 0xF3:
        return 2;
    case 0xF2:
    case 0xF4:
    case 0xF5:
    case 0xF7:
        return 3;
    default:
        return 1;
    }
}

bool CZQBMidi::send(const std::uint8_t* bytes, int length)
{
    // Nothing goes out without an open output port, non-null bytes and a positive length.
    if (outputPort == nullptr || bytes == nullptr || length <= 0)
        return false;

    if (bytes[0] == 0xF0)
    {
        // The service reports a failure instead of the completion; a message
        // that never left must not look sent to whoever waits for it.
        return outputPort->sendSysEx(destination, std::vector<std::uint8_t>(bytes, bytes + length),
                                     [this, length](bool sent)
                                     {
                                         if (sent)
                                             notifySysExSent(length);
                                         else
                                             std::cerr << "Failed to send a SysEx message." << std::endl;
                                     });
    }

    const int messageLength = getStatusLength(bytes[0]);
    // A leading data byte gives length 0 and is refused.
    if (messageLength == 0)
        return false;
    // At most three bytes are copied, and those past length are zero. For example, C0 05 with
    // length 2 sends C0 05, while 90 3C with length 2 sends 90 3C 00.
    const std::uint8_t message[3] = {bytes[0], length >= 2 ? bytes[1] : (std::uint8_t) 0,
                                     length >= 3 ? bytes[2] : (std::uint8_t) 0};
    return outputPort->send(destination, message, messageLength);
}

void CZQBMidi::readProc(const std::uint8_t* bytes, int count)
{
    if (bytes == nullptr)
        return;
    // The nested parses of the algorithm run as a loop; what each collection
    // level reports after its nested parse is reported here, innermost first.
    pendingChunks.clear();
    // For a packet 90 3C 40 F0 41 10, parsePacket reports 90 3C 40 and stops at F0. The chunk F0
    // 41 10 is stored and collected, and collecting is still set at the end, so listeners get
    // onSysExReceiving for those three bytes.
    const std::uint8_t* p = bytes;
    int n = count;
    while (parsePacket(p, n))
    {
        pendingChunks.push_back(Chunk{p, n});
        if (!collectSysEx(p, n))
            break;
    }
    // Progress is reported only while a message is still open at the packet's end; a message
    // finished inside the packet was reported with its completion.
    if (sysExBuffer.collecting)
        for (auto it = pendingChunks.rbegin(); it != pendingChunks.rend(); ++it)
            notifyReceiving(it->count, it->start);
}

bool CZQBMidi::parsePacket(const std::uint8_t*& p, int& n)
{
    while (n > 0)
    {
        // A message left open by an earlier packet or chunk owns these bytes, so they go to the
        // collector untouched.
        if (sysExBuffer.collecting || sysExBuffer.discarding)
            return true;

        // No running status: data bytes without a status byte of their own are dropped.
        int i = 0;
        while (i < n && p[i] < 0x80)
            ++i;
        // A packet of data bytes only yields nothing.
        if (i == n)
            return false;
        p += i;
        n -= i;

        // A new SysEx starts from an empty buffer; collectSysEx sets collecting once it has taken
        // the F0.
        if (p[0] == 0xF0)
        {
            sysExBuffer.clear();
            sysExBuffer.collecting = false;
            return true;
        }
        const int length = getStatusLength(p[0]);
        // A short message cut off by the packet's end is dropped along with the rest of the
        // packet.
        if (n < length)
            return false;
        notifyShort(p, length);
        p += length;
        n -= length;
    }
    return false;
}

bool CZQBMidi::collectSysEx(const std::uint8_t*& p, int& n)
{
    const std::uint8_t* const start = p;
    const int count = n;
    // After an overflow the partial message is thrown away, and its remaining bytes are skipped
    // until a status byte ends it.
    auto overflow = [this]
    {
        sysExBuffer.clear();
        sysExBuffer.collecting = false;
        sysExBuffer.discarding = true;
    };
    // Points the caller at byte i of this chunk and asks for a nested parse of what follows.
    auto restFrom = [&](int i)
    {
        p = start + i;
        n = count - i;
        return true;
    };

    for (int i = 0; i < count;)
    {
        const std::uint8_t b = start[i];

        if (sysExBuffer.discarding)
        {
            // While discarding, data bytes and an F0 opening the chunk belong to the dropped
            // message.
            if (b < 0x80 || (b == 0xF0 && i == 0))
            {
                ++i;
                continue;
            }
            // Timing clock F8 may sit inside SysEx; it is passed on as a one-byte short message
            // without ending anything.
            if (b == 0xF8)
            {
                notifyShort(start + i, 1);
                ++i;
                continue;
            }
            // Any other status ends the discard. An F7 is consumed as the dropped message's end;
            // anything else is parsed again as the start of the rest.
            sysExBuffer.discarding = false;
            return restFrom(b == 0xF7 ? i + 1 : i);
        }

        // A run of data bytes, led by an F0 when the chunk starts with one, is appended in a
        // single call.
        if (b < 0x80 || (b == 0xF0 && i == 0))
        {
            int end = i + 1;
            while (end < count && start[end] < 0x80)
                ++end;
            // If the run would pass the buffer's ceiling, none of it is kept and discarding
            // begins.
            if (!sysExBuffer.append(start + i, end - i))
                overflow();
            else
                sysExBuffer.collecting = true;
            i = end;
            continue;
        }
        if (b == 0xF8)
        {
            notifyShort(start + i, 1);
            ++i;
            continue;
        }
        if (b == 0xF7)
        {
            // F7 completes the message when it still fits: listeners get this chunk's first i + 1
            // bytes, then the whole buffer. If the F7 itself would not fit, the message ends
            // without a notification.
            if (sysExBuffer.append(start + i, 1))
            {
                sysExBuffer.collecting = false;
                notifySysExComplete(i + 1, start);
            }
            // Either way the buffer is emptied for the next message.
            sysExBuffer.clear();
            sysExBuffer.collecting = false;
            return restFrom(i + 1);
        }
        // Any other status byte breaks the message.
        sysExBuffer.clear();
        sysExBuffer.collecting = false;
        return restFrom(i);
    }
    // The chunk ran out inside the message, so its state stays in sysExBuffer for the next packet.
    return false;
}

void CZQBMidi::notifyShort(const std::uint8_t* bytes, int count)
{
    // The bytes are copied into the message before the lock is taken; listeners see that copy for
    // the length of the callback.
    CZQBMidiMessage message(bytes, count);
    std::scoped_lock guard(listenerLock);
    for (std::size_t i = 0; i < listeners.size(); ++i)
        listeners[i]->onShortMessage(this, message);
}

void CZQBMidi::notifySysExComplete(int chunkCount, const std::uint8_t* chunkStart)
{
    CZQBMidiMessage message(sysExBuffer.data(), sysExBuffer.size());
    std::scoped_lock guard(listenerLock);
    for (std::size_t i = 0; i < listeners.size(); ++i)
    {
        listeners[i]->onSysExReceiving(this, chunkCount, chunkStart);
        // The size is checked again because the list may have shrunk during the progress callback.
        if (i < listeners.size())
            listeners[i]->onSysExMessage(this, message);
    }
}

void CZQBMidi::notifyReceiving(int count, const std::uint8_t* bytes)
{
    std::scoped_lock guard(listenerLock);
    for (std::size_t i = 0; i < listeners.size(); ++i)
        listeners[i]->onSysExReceiving(this, count, bytes);
}

void CZQBMidi::notifySysExSent(int length)
{
    std::scoped_lock guard(listenerLock);
    for (std::size_t i = 0; i < listeners.size(); ++i)
        listeners[i]->onSysExSent(this, length);
}

void CZQBMidi::notifySetupChanged()
{
    std::scoped_lock guard(listenerLock);
    for (std::size_t i = 0; i < listeners.size(); ++i)
        listeners[i]->onSetupChanged(this);
}
