#pragma once

#include "midi/ControllerMessageInformation.h"

#include <juce_core/juce_core.h>

#include <atomic>
#include <cstdint>
#include <memory>

class CZQBMidi;
class Data;

// What the transfer commands need of a communicator, whichever protocol
// generation it speaks: it sends the requests and dumps of one model through
// the application's MIDI client and classifies the device's replies.
//
// The member id is written by the MIDI thread when an identity reply is
// classified and read by the transfer thread when it builds the next request;
// the commands always wait for that reply first.
class ControllerMidiCommunicator
{
public:
    // Function codes sent to the device.
    static constexpr int functionGlobalDumpRequest = 0x0e;
    static constexpr int functionSceneDumpRequest = 0x10;
    static constexpr int functionWriteRequest = 0x11;
    static constexpr int functionModeRequest = 0x12;
    static constexpr int functionSceneChange = 0x14;
    static constexpr int functionSceneDataDump = 0x40;
    static constexpr int functionGlobalDataDump = 0x51;

    // Reply codes from the device.
    static constexpr int replyWriteCompleted = 0x21;
    static constexpr int replyWriteError = 0x22;
    static constexpr int replyAck = 0x23;
    static constexpr int replyNak = 0x24;
    static constexpr int replyOtherReport = 0x26;
    static constexpr int replyModeData = 0x42;
    static constexpr int replySecondGenerationValue = 0x4f;

    static constexpr std::uint8_t manufacturerId = 0x42;

    ControllerMidiCommunicator(CZQBMidi* client, int modelId, int memberId);
    virtual ~ControllerMidiCommunicator();

    CZQBMidi* getMidiClient() const { return client; }
    int getModelId() const { return modelId; }
    int getMemberId() const { return memberId.load(); }
    void setMemberId(int id) { memberId.store(id); }

    // F0 7E 7F 06 01 F7.
    bool sendIdentityRequest();
    // A request with a parameter byte.
    virtual bool sendRequest(int function, int parameter, int channel) = 0;
    // A request that carries no parameter of its own (dump and mode requests).
    virtual bool sendParameterlessRequest(int function, int channel) = 0;
    // The scene dump of `scene`, built with this communicator's ids.
    bool sendSceneDataDump(const Data& scene, int channel);
    virtual juce::MemoryBlock createSceneDataDump(const std::uint8_t* bytes, int size, int channel) const = 0;
    virtual juce::MemoryBlock createGlobalDataDump(const std::uint8_t* bytes, int size,
                                                   int channel) const = 0;

    // Classifies one complete received message; stores the member id of an
    // identity reply.
    virtual std::unique_ptr<ControllerMessageInformation> classify(const std::uint8_t* bytes, int count) = 0;

    // Hands a complete message to the MIDI client; false without a client or
    // when the client refuses it.
    bool sendMessage(const void* bytes, size_t size);
    bool sendMessage(const juce::MemoryBlock& message)
    {
        return sendMessage(message.getData(), message.getSize());
    }

    // The model id field of vendor messages: one byte below 128, otherwise
    // 00, (id >> 8) & 7F, id & 7F.
    static void appendModelIdField(juce::MemoryOutputStream& out, int modelId);
    static int getModelIdFieldLength(int modelId) { return modelId < 0x80 ? 1 : 3; }
    static std::uint8_t channelByte(int channel) { return (std::uint8_t)(0x40 | (channel & 0x0f)); }

    // Shared first steps of both classifications. Fills `info` for an identity
    // reply and returns -1; returns -1 with kind 0 for anything that is not a
    // complete vendor message of this model; otherwise returns the index of
    // the first byte after the model id field.
    int classifyHeader(const std::uint8_t* bytes, int count, ControllerMessageInformation& info);

private:
    CZQBMidi* client;
    int modelId;
    std::atomic<int> memberId;

    JUCE_DECLARE_NON_COPYABLE(ControllerMidiCommunicator)
};
