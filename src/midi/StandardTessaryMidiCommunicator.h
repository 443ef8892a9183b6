#pragma once

#include "midi/ControllerMidiCommunicator.h"

// Speaks the first-generation protocol of one controller model: vendor
// messages F0 42 4g [model id] ss <group> ..., where ss is the member id that
// the latest identity reply gave.
class StandardTessaryMidiCommunicator : public ControllerMidiCommunicator
{
public:
    // The classification of one received message.
    class MessageInformation : public ControllerMessageInformation
    {
    public:
        MessageInformation(StandardTessaryMidiCommunicator& communicator, const std::uint8_t* bytes,
                           int count);
    };

    StandardTessaryMidiCommunicator(CZQBMidi* client, int modelId, int memberId);

    // F0 42 4g [id] ss 1F ff pp F7.
    bool sendRequest(int function, int parameter, int channel) override;
    // The first generation sends parameterless requests with parameter 0.
    bool sendParameterlessRequest(int function, int channel) override
    {
        return sendRequest(function, 0, channel);
    }

    juce::MemoryBlock createSceneDataDump(const std::uint8_t* bytes, int size, int channel) const override;
    juce::MemoryBlock createGlobalDataDump(const std::uint8_t* bytes, int size, int channel) const override;

    std::unique_ptr<ControllerMessageInformation> classify(const std::uint8_t* bytes, int count) override;
};
