#pragma once

#include <juce_core/juce_core.h>

#include <cstdint>

class Data;

// Builds second-generation dump messages:
// F0 42 4g [model id] l0 l1 l2 ff <packed data> F7, where the three 7-bit
// length bytes count the function byte and the packed data. With a member
// byte, the low seven bits of the member id follow the model id.
class StandardTessary2GSysExGenerator
{
public:
    explicit StandardTessary2GSysExGenerator(int model, bool withMemberByte = false, int member = 0)
        : modelId(model), memberByte(withMemberByte), memberId(member)
    {
    }
    virtual ~StandardTessary2GSysExGenerator() = default;

    juce::MemoryBlock createSceneDataDump(const Data* data, int channel) const;
    juce::MemoryBlock createGlobalDataDump(const Data* data, int channel) const;

    juce::MemoryBlock createDump(int function, const std::uint8_t* bytes, int size, int channel) const;
    // Any message of the protocol: the frame around `length` bytes of body
    // (the code and what follows it).
    juce::MemoryBlock createMessage(const std::uint8_t* body, int length, int channel) const;

    int getModelId() const { return modelId; }

private:
    int modelId;
    bool memberByte;
    int memberId;
};
