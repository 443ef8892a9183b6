#pragma once

#include <juce_core/juce_core.h>

// One device: its model, whether a scan found it, and the ports through which
// it is reached, with the version and member id it reported.
class DeviceId
{
public:
    DeviceId() = default;
    virtual ~DeviceId() = default;
    DeviceId(const DeviceId&) = default;
    DeviceId& operator=(const DeviceId&) = default;

    int modelIndex = -1; // -1: none
    bool online = false;
    int inputIndex = 0;
    juce::String inputName;
    int outputIndex = 0;
    juce::String outputName;
    int majorVersion = 0;
    int minorVersion = 0;
    int memberId = 0;
};
