#pragma once

#include "support/SimulatedDevice.h"

#include <array>
#include <set>

namespace tessary_test
{
// The Quarro effect unit: 200 programs, its current program, 50 user slots
// holding unit images, and its global block. It answers the module's dump
// requests, takes dumps, swaps, clears and unit blocks and acknowledges them,
// and can send the device's own traffic (program changes, controllers, NRPN
// and its two notifications). Its parsing and building of messages are its
// own, not the editor's.
class SimulatedQuarro : public SimulatedDevice
{
public:
    static constexpr int programCount = 200;
    static constexpr int slotCount = 50;
    static constexpr int imageSize = 504;

    SimulatedQuarro(tessary_editor::platform::VirtualMidiService& service, std::vector<SimulatedPortSpec> ports);
    ~SimulatedQuarro() override;

    // A valid program image named `name`, its slots' bytes varied by `seed`.
    static Bytes makeProgramImage(const std::string& name, int seed);

    Bytes getProgram(int program) const;
    void setProgram(int program, const Bytes& image);
    Bytes getCurrentProgram() const;
    void setCurrentProgram(const Bytes& image);
    int getCurrentProgramNumber() const;
    void setCurrentProgramNumber(int program);
    Bytes getSlotUnit(int slot) const;
    void setSlotUnit(int slot, const Bytes& image);
    Bytes getGlobal() const;
    void setGlobal(const Bytes& block);

    // Programs answered with the 10-byte empty form.
    void setEmptyPrograms(const std::set<int>& programs);

    // Misbehaviour.
    std::atomic<int> refuseWith{0};         // answers dump requests, dumps, swaps and clears with this byte
    std::atomic<int> askAgainTimes{0};      // answers program dumps with 0x24 this many times
    std::atomic<int> programNumberOffset{0}; // program dumps carry another number
    std::atomic<int> unitBlockNumberOffset{0}; // unit blocks carry another block number
    std::atomic<int> unitLengthOffset{0};    // the unit stream announces another length
    std::atomic<int> unitSlotOverride{-1};   // unit blocks name this slot
    std::atomic<int> slotStatusLengthOffset{0};
    std::atomic<int> currentProgramLengthOffset{0};
    std::atomic<Malformation> dumpMalformation{Malformation::none};

    // The device's own traffic.
    void sendProgramChange(int program);
    void sendControlChange(int controller, int value);
    void sendNrpn(int high, int low, int msb, int lsb = -1);
    void sendCurrentProgramChanged();
    void sendProgramWritten(int program);
    void sendRaw(const Bytes& bytes);

    static Bytes pack(const Bytes& raw);
    static Bytes unpack(const std::uint8_t* packed, std::size_t count);

protected:
    void handleMessage(int port, const Bytes& message) override;

private:
    Bytes header(int function) const;
    void sendDump(int port, Bytes message);
    void acknowledge(int port, int refusal = -1);
    Bytes slotHeader(const Bytes& unit) const;
    void sendUnit(int port, int slot);

    mutable std::recursive_mutex imageLock;
    std::vector<Bytes> programs;
    Bytes currentProgram;
    int currentProgramNumber = 0;
    std::array<Bytes, slotCount> slots;
    Bytes global;
    std::set<int> emptyPrograms;
    // Blocks of a unit being sent to the device, by slot.
    std::array<Bytes, slotCount> incoming;
};
} // namespace tessary_test
