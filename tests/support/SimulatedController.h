#pragma once

#include "support/SimulatedDevice.h"

namespace tessary_test
{
// A controller of either protocol generation, with or without the mode
// check, holding a whole scene set and global data image. It answers dump
// requests with dumps of its image, keeps a dump it is sent as its loaded
// scene (or as its global data) and stores the loaded scene on a write
// request; it acknowledges, refuses or reports write results as its switches
// say. Its parsing and building of messages are its own, not the editor's.
class SimulatedController : public SimulatedDevice
{
public:
    enum class Generation
    {
        first,
        second,
        // Second-generation frames with the member byte after the model id.
        secondWithMemberByte,
    };

    struct Model
    {
        unsigned int modelId;
        Generation generation;
        int sceneCount;
        int sceneSize;
        int globalSize; // 0: no global data
        bool modeCheck;
    };

    SimulatedController(tessary_editor::platform::VirtualMidiService& service, const Model& model,
                        std::vector<SimulatedPortSpec> ports);
    ~SimulatedController() override;

    const Model& getModel() const { return model; }

    // The image: scenes filled with makeImage(sceneSize, 100 + scene), the
    // global data with makeImage(globalSize, 7) until changed.
    Bytes getScene(int scene) const;
    void setScene(int scene, const Bytes& bytes);
    Bytes getGlobal() const;
    void setGlobal(const Bytes& bytes);
    int getCurrentScene() const;
    // The scene last sent to the device, before any write request stored it.
    Bytes getLoadedScene() const;

    // A full-size image with every kind of byte, the top bit set in many.
    static Bytes makeImage(int size, int seed);

    // The protocol's 7-bit form: a byte of high bits before each seven bytes.
    static Bytes pack(const Bytes& data);
    static bool unpack(const std::uint8_t* packed, int packedLength, Bytes& out);

    // Mode reported to the mode request (models with the mode check only):
    // 0 lets transfers go on, anything else is the maker's native mode.
    std::atomic<int> mode{0};

    // Controller-protocol misbehaviour.
    std::atomic<bool> nakSceneChange{false};  // NAK in place of the scene change's ACK
    std::atomic<bool> nakDumps{false};        // NAK every dump it is sent
    std::atomic<bool> nakDumpRequests{false}; // NAK in place of a requested dump
    std::atomic<bool> writeError{false};      // write error in place of write completed
    std::atomic<int> dumpSizeOffset{0};       // sends that many data bytes more (fewer when negative)
    std::atomic<Malformation> dumpMalformation{Malformation::none}; // applied to the dumps it sends
    std::atomic<int> replyChannelOverride{-1}; // answers with this channel nibble when 0 to 15

    // The function or dump code of a message of this device's protocol
    // addressed to it (0x12 the mode request, 0x14 the scene change...); -1
    // for any other message.
    int codeOf(const Bytes& message) const;

    // Also the controller's misbehaviour, the mode and the family id.
    void behaveAgain() override;

protected:
    void handleMessage(int port, const Bytes& message) override;

private:
    struct Request
    {
        int code = -1;      // function or dump code
        int parameter = -1; // -1: none
        Bytes data;         // unpacked dump data
        bool dumpLengthOk = true;
    };

    bool parse(const Bytes& message, Request& request) const;
    Bytes vendorHeader() const;
    Bytes makeReply(int code, int value = -1) const;
    Bytes makeDump(int function, const Bytes& data) const;
    void sendDump(int port, int function, const Bytes& image);

    const Model model;
    mutable std::recursive_mutex imageLock;
    std::vector<Bytes> scenes;
    Bytes global;
    Bytes loaded;
    int currentScene = 0;
};
} // namespace tessary_test
