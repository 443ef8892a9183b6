#pragma once

#include <juce_core/juce_core.h>

class ConnectionCommandBase;
class DeviceId;
class TransferDocument;

// What the six transfers of MasterConnectionManager need of the editor above
// the MIDI layer; the host implements it.
class ConnectionDelegate
{
public:
    virtual ~ConnectionDelegate() = default;

    // The document of the current device environment; null without one.
    virtual TransferDocument* getTransferDocument() = 0;
    // Asked before a write while the write warning is on; false cancels it.
    virtual bool confirmDeviceWrite() = 0;
    // Runs the command in the connection dialog until the run has ended;
    // true when it succeeded. False at once when another dialog runs.
    virtual bool runConnectionCommand(const DeviceId& device, ConnectionCommandBase* command) = 0;
    // The error alert of a text key, unless another dialog runs.
    virtual void showError(const juce::String& key) = 0;
};
