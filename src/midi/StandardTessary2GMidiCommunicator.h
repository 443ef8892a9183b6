#pragma once

#include "midi/ControllerMidiCommunicator.h"

class StandardTessary2GSysExGenerator;

// Speaks the second-generation protocol: vendor messages
// F0 42 4g [model id] l0 l1 l2 <code> ... F7 with a three-byte length that
// counts the code and everything after it up to the F7. Models whose frames
// carry a member byte have it after the model id: the low seven bits of the
// member id, as the last identity reply gave it.
class StandardTessary2GMidiCommunicator : public ControllerMidiCommunicator
{
public:
    class MessageInformation : public ControllerMessageInformation
    {
    public:
        MessageInformation(StandardTessary2GMidiCommunicator& communicator, const std::uint8_t* bytes,
                           int count);
    };

    StandardTessary2GMidiCommunicator(CZQBMidi* client, int modelId, int memberId = 0,
                                      bool memberByte = false);

    bool hasMemberByte() const { return memberByte; }

    // F0 42 4g [id] 02 00 00 ff pp F7.
    bool sendRequest(int function, int parameter, int channel) override;
    // F0 42 4g [id] 01 00 00 ff F7.
    bool sendShortRequest(int function, int channel);
    bool sendParameterlessRequest(int function, int channel) override
    {
        return sendShortRequest(function, channel);
    }

    juce::MemoryBlock createSceneDataDump(const std::uint8_t* bytes, int size, int channel) const override;
    juce::MemoryBlock createGlobalDataDump(const std::uint8_t* bytes, int size, int channel) const override;

    std::unique_ptr<ControllerMessageInformation> classify(const std::uint8_t* bytes, int count) override;

private:
    // The frames of this device: its model id and, when it has one, its member byte.
    StandardTessary2GSysExGenerator generator() const;
    bool sendVendorMessage(const std::uint8_t* body, int length, int channel);

    const bool memberByte;
};
