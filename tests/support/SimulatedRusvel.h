#pragma once

#include "support/SimulatedDevice.h"

#include <array>

namespace tessary_test
{
// The Rusvel synthesizer on the virtual MIDI service: a current program, a
// global record and the unit slots of its four modules. It answers the
// identity request, the program, global, slot status and unit data requests,
// takes dumps, unit data blocks, clears and swaps and acknowledges each, and
// can report a change of its current program on its own. Its packing and
// parsing are its own, not the editor's.
class SimulatedRusvel : public SimulatedDevice
{
public:
    static constexpr unsigned int family = 0x0173;

    SimulatedRusvel(tessary_editor::platform::VirtualMidiService& service, std::string deviceName = "Rusvel");
    ~SimulatedRusvel() override;

    struct Slot
    {
        Bytes image;  // empty when the device has no image (slot empty or header only)
        Bytes header; // 408 bytes, empty for an empty slot
    };

    static int slotCount(int module) { return module == 1 || module == 4 ? 16 : 8; }

    Slot getSlot(int module, int slot) const;
    // Puts a unit into a slot; the header is taken from the image's unit-header segment.
    void setSlot(int module, int slot, const Bytes& image);
    void setSlotHeader(int module, int slot, const Bytes& header);
    void clearSlot(int module, int slot);

    Bytes getProgram() const;
    void setProgram(const Bytes& record);
    Bytes getGlobal() const;
    void setGlobal(const Bytes& record);

    // Sends the "current program changed" notification.
    void notifyProgramChanged();
    // Sends bytes as if the device had sent them.
    void sendUnsolicited(const Bytes& bytes, int delayMs = 0);

    // A valid 504-byte program record with a name.
    static Bytes makeProgram(const std::string& name, int seed);
    // A 32-byte global record with "GLOB" and "GLED" and the given MIDI channel.
    static Bytes makeGlobal(int channel);
    // The header at the unit-header segment of an ELF unit (empty when none).
    static Bytes headerOfUnit(const Bytes& image);

    // Rusvel-protocol misbehaviour.
    std::atomic<int> refuseCode{0};          // answers every write with this code instead of 0x23
    std::atomic<bool> shortAcknowledgement{false}; // 7-byte acknowledgements
    std::atomic<int> replyChannelOffset{0};  // added to the channel of vendor replies
    std::atomic<int> dumpLengthOffset{0};    // bytes added (or removed) before the F7 of dumps it sends
    std::atomic<int> announcedLengthOffset{0}; // added to the length prefix of the unit data it sends
    std::atomic<bool> duplicateAcknowledgement{false}; // every acknowledgement is sent twice
    std::atomic<int> blocksBeforeSilence{-1}; // stops answering after this many unit data blocks (-1: never)

    // What the editor wrote, in order of arrival ("clear 4 3", "swap 4 3 5", "block 4 7 0", "program", "global").
    std::vector<std::string> getWrites() const;
    void clearWrites();

protected:
    void handleMessage(int port, const Bytes& message) override;

private:
    using SlotArray = std::array<Slot, 16>;
    SlotArray& slots(int module);
    const SlotArray& slots(int module) const;

    Bytes head(std::uint8_t function) const;
    Bytes packed(std::uint8_t function, const Bytes& raw) const;
    static Bytes pack(const Bytes& raw);
    static Bytes unpack(const std::uint8_t* data, std::size_t size, std::size_t rawLength);
    void acknowledge(int port, bool accepted = true);
    void sendUnitData(int port, int module, int slot);
    void takeBlock(int port, const Bytes& message);
    void record(const std::string& write);

    mutable std::recursive_mutex dataLock;
    std::array<SlotArray, 5> unitSlots; // index by module code 1 to 4
    Bytes program;
    Bytes global;
    std::vector<std::string> writes;
    Bytes incoming; // payload of the unit being loaded
    int blocksSent = 0;
};
} // namespace tessary_test
