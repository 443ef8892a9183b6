#pragma once

#include "support/SimulatedDevice.h"

#include <juce_core/juce_core.h>

#include <array>
#include <functional>

namespace tessary_test
{
// The Orlisk sequencer: 64 projects with their melody and rhythm patterns,
// 16 control mappings, 6 user scales and the global image. It answers the
// requests with dumps or status messages, stores what it is sent and
// acknowledges it, and misbehaves as its switches say. Its parsing and
// building of messages are its own, not the editor's.
class SimulatedOrlisk : public SimulatedDevice
{
public:
    static constexpr unsigned int family = 0x160;
    static constexpr int blockSize = 512;
    static constexpr int melodySize = 3104;
    static constexpr int rhythmSize = 6176;
    static constexpr int controlSize = 2048;
    static constexpr int scaleSize = 36;
    static constexpr int globalSize = 512;

    // Status codes.
    static constexpr std::uint8_t acknowledged = 0x23;
    static constexpr std::uint8_t refusedRequest = 0x24;
    static constexpr std::uint8_t patternAbsent = 0x26;
    static constexpr std::uint8_t itemEmpty = 0x30;

    struct Project
    {
        bool exists = false;
        Bytes block = Bytes(blockSize, 0);
        std::array<bool, 48> melodyPresent{};
        std::array<Bytes, 48> melody;
        std::array<bool, 16> rhythmPresent{};
        std::array<Bytes, 16> rhythm;
    };

    explicit SimulatedOrlisk(tessary_editor::platform::VirtualMidiService& midiService,
                             std::vector<SimulatedPortSpec> portSpecs = {SimulatedPortSpec{"Orlisk"}});
    ~SimulatedOrlisk() override;

    // The display names the editor sees: "Orlisk - MIDI OUT" and "Orlisk - MIDI IN".
    juce::String inputPortName() const;
    juce::String outputPortName() const;

    Project getProject(int n) const;
    void setProject(int n, const Project& project);
    Bytes getControl(int slot) const;
    void setControl(int slot, const Bytes& image);
    Bytes getScale(int n) const;
    void setScale(int n, const Bytes& record);
    Bytes getGlobal() const;
    void setGlobal(const Bytes& image);

    // An existing project whose every byte follows from `seed`, with the
    // given patterns present.
    static Project makeProject(int seed, std::vector<int> melodies, std::vector<int> rhythms);
    static Bytes makeBytes(int size, int seed);

    // How many messages with this function code (byte 6) came in.
    int countFunction(std::uint8_t function) const;

    // Orlisk misbehaviour, changed from any thread.
    struct Fault
    {
        int function = -1;  // the incoming function code it applies to (-1 none)
        int parameter = -1; // only this parameter byte (-1 any)
        int status = -1;    // reply with this status instead (-1 no reply at all)
    };
    void setFault(const Fault& fault);
    // Sent once, right before the next reply.
    void sendStrayBeforeNextReply(const Bytes& message);
    // Every reply is sent twice.
    std::atomic<bool> duplicateReplies{false};
    // Dumps carry the next item's parameter byte.
    std::atomic<bool> wrongParameter{false};
    // Data bytes added to (or, when negative, taken from) every dump it sends.
    std::atomic<int> dumpSizeOffset{0};
    // Called with each message before it is answered (service thread).
    std::function<void(const Bytes&)> onMessage;

    static Bytes pack(const Bytes& data);
    static Bytes unpack(const std::uint8_t* packed, int packedSize, int size);
    static Bytes makeStatus(std::uint8_t status);

protected:
    void handleMessage(int port, const Bytes& message) override;

private:
    Bytes makeDump(std::uint8_t function, int parameter, const Bytes& data) const;
    void answer(int port, const Bytes& bytes);
    Bytes unpackPayload(const Bytes& message, int dataStart, int size) const;

    mutable std::recursive_mutex state;
    std::array<Project, 64> projects;
    std::array<Bytes, 16> controls;
    std::array<Bytes, 6> scales;
    Bytes global;
    Fault fault;
    Bytes stray;
    // The project asked for or written last; the patterns belong to it.
    int current = 0;
};
} // namespace tessary_test
