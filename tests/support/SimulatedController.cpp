/*
 * Simulates a controller that speaks the vendor's system-exclusive protocol. An incoming message
 * is parsed against this device's channel, model id and generation, then handled under the image
 * lock. Handling can send a dump, keep a received scene as the loaded scene, write that scene to a
 * slot, change scene or report the mode. Replies and dumps share one header, and dumps are packed
 * into 7-bit bytes behind a length field in the generation's form. Test switches, reset by
 * behaveAgain, can turn answers into NAKs or write errors and can lengthen, shorten or damage
 * outgoing dumps. Messages it cannot parse go to the base device.
 */
#include "support/SimulatedController.h"

namespace tessary_test
{
namespace
{
// These are the function codes the device receives, the dump codes used in both directions and the
// reply codes it sends; parse puts the received one in Request::code.
constexpr int functionGlobalDumpRequest = 0x0e;
constexpr int functionSceneDumpRequest = 0x10;
constexpr int functionWriteRequest = 0x11;
constexpr int functionModeRequest = 0x12;
constexpr int functionSceneChange = 0x14;
constexpr int dumpScene = 0x40;
constexpr int dumpGlobal = 0x51;
constexpr int replyWriteCompleted = 0x21;
constexpr int replyWriteError = 0x22;
constexpr int replyAck = 0x23;
constexpr int replyNak = 0x24;
constexpr int replyMode = 0x42;
} // namespace

SimulatedController::SimulatedController(tessary_editor::platform::VirtualMidiService& s, const Model& m,
                                         std::vector<SimulatedPortSpec> portSpecs)
    : SimulatedDevice(s, m.modelId, std::move(portSpecs)), model(m)
{
    // Each scene gets its own seed (scene 0 gets 100, scene 1 gets 101), so scene images differ
    // from one another. The global image stays empty when globalSize is 0.
    for (int scene = 0; scene < model.sceneCount; ++scene)
        scenes.push_back(makeImage(model.sceneSize, 100 + scene));
    if (model.globalSize > 0)
        global = makeImage(model.globalSize, 7);
}

SimulatedController::~SimulatedController()
{
    // vanish() is called here instead of being left to the base destructor, so it runs while this
    // object's members, which handleMessage uses, still exist.
    vanish();
}

void SimulatedController::behaveAgain()
{
    // The base's switches are reset first, then every controller switch returns to its default.
    // The images, the loaded scene and the current scene are kept.
    SimulatedDevice::behaveAgain();
    familyId = model.modelId;
    mode = 0;
    nakSceneChange = false;
    nakDumps = false;
    nakDumpRequests = false;
    writeError = false;
    dumpSizeOffset = 0;
    dumpMalformation = Malformation::none;
    replyChannelOverride = -1;
}

SimulatedController::Bytes SimulatedController::makeImage(int size, int seed)
{
    Bytes image((std::size_t) size);
    // Each byte is the top eight bits of the state after one linear congruential step, so the same
    // size and seed always give the same image.
    std::uint32_t state = 0x9e3779b9u * (std::uint32_t)(seed + 1);
    for (auto& byte : image)
    {
        state = state * 1664525u + 1013904223u;
        byte = (std::uint8_t)(state >> 24);
    }
    return image;
}

SimulatedController::Bytes SimulatedController::getScene(int scene) const
{
    std::lock_guard<std::recursive_mutex> guard(imageLock);
    // A scene index out of range gives an empty image instead of failing; setScene likewise
    // ignores an index out of range.
    return scene >= 0 && scene < (int) scenes.size() ? scenes[(std::size_t) scene] : Bytes();
}

void SimulatedController::setScene(int scene, const Bytes& bytes)
{
    std::lock_guard<std::recursive_mutex> guard(imageLock);
    if (scene >= 0 && scene < (int) scenes.size())
        scenes[(std::size_t) scene] = bytes;
}

SimulatedController::Bytes SimulatedController::getGlobal() const
{
    std::lock_guard<std::recursive_mutex> guard(imageLock);
    return global;
}

void SimulatedController::setGlobal(const Bytes& bytes)
{
    std::lock_guard<std::recursive_mutex> guard(imageLock);
    global = bytes;
}

int SimulatedController::getCurrentScene() const
{
    std::lock_guard<std::recursive_mutex> guard(imageLock);
    return currentScene;
}

SimulatedController::Bytes SimulatedController::getLoadedScene() const
{
    std::lock_guard<std::recursive_mutex> guard(imageLock);
    return loaded;
}

SimulatedController::Bytes SimulatedController::pack(const Bytes& data)
{
    Bytes out;
    // Each group of up to seven bytes becomes one byte of their top bits (bit k for byte k),
    // followed by the bytes with their top bit cleared. For example, {0x80, 0x01} packs to {0x01,
    // 0x00, 0x01}, and a 240-byte image packs to 34 full groups of 8 bytes plus a last group of 3,
    // which is 275 bytes.
    for (std::size_t start = 0; start < data.size(); start += 7)
    {
        const std::size_t count = std::min<std::size_t>(7, data.size() - start);
        std::uint8_t top = 0;
        for (std::size_t k = 0; k < count; ++k)
            if ((data[start + k] & 0x80) != 0)
                top = (std::uint8_t)(top | (1u << k));
        out.push_back(top);
        for (std::size_t k = 0; k < count; ++k)
            out.push_back((std::uint8_t)(data[start + k] & 0x7f));
    }
    return out;
}

bool SimulatedController::unpack(const std::uint8_t* packed, int packedLength, Bytes& out)
{
    out.clear();
    int i = 0;
    while (i < packedLength)
    {
        // A group is its top-bit byte plus up to seven data bytes. A trailing top-bit byte with no
        // data after it makes the input invalid: a packed length of 9 gives one group of 7 and
        // then a count of 0 at index 8, so unpack returns false.
        const int count = std::min(7, packedLength - i - 1);
        if (count <= 0)
            return false;
        const std::uint8_t top = packed[i];
        for (int k = 0; k < count; ++k)
            out.push_back((std::uint8_t)(packed[i + 1 + k] | (((top >> k) & 1) << 7)));
        i += count + 1;
    }
    return true;
}

SimulatedController::Bytes SimulatedController::vendorHeader() const
{
    const int replyChannel = replyChannelOverride.load();
    // An override outside 0 to 15 (the default is -1) falls back to the device's channel. A test
    // can therefore make the device answer on a channel other than the one it listens on.
    const int nibble = replyChannel >= 0 && replyChannel <= 15 ? replyChannel : channel.load();
    return {0xf0,
            0x42,
            (std::uint8_t)(0x40 | (nibble & 0x0f)),
            0x00,
            (std::uint8_t)((model.modelId >> 8) & 0x7f),
            (std::uint8_t)(model.modelId & 0x7f)};
}

SimulatedController::Bytes SimulatedController::makeReply(int code, int value) const
{
    auto bytes = vendorHeader();
    // A first-generation reply is the member byte, a fixed byte, the code and an optional value. A
    // second-generation reply is an optional member byte, a three-byte length that counts the code
    // and the value (1 or 2), then the code and the value.
    if (model.generation == Generation::first)
    {
        bytes.push_back((std::uint8_t)(memberId.load() & 0x7f));
        bytes.push_back(0x5f);
        bytes.push_back((std::uint8_t) code);
        if (value >= 0)
            bytes.push_back((std::uint8_t) value);
    }
    else
    {
        if (model.generation == Generation::secondWithMemberByte)
            bytes.push_back((std::uint8_t)(memberId.load() & 0x7f));
        const int length = value >= 0 ? 2 : 1;
        bytes.insert(bytes.end(), {(std::uint8_t) length, 0x00, 0x00, (std::uint8_t) code});
        if (value >= 0)
            bytes.push_back((std::uint8_t) value);
    }
    bytes.push_back(0xf7);
    return bytes;
}

SimulatedController::Bytes SimulatedController::makeDump(int function, const Bytes& data) const
{
    const auto packed = pack(data);
    // The length counts the function byte as well as the packed data, which is what parse expects
    // of incoming dumps.
    const int length = (int) packed.size() + 1;
    auto bytes = vendorHeader();
    if (model.generation == Generation::first)
    {
        bytes.push_back((std::uint8_t)(memberId.load() & 0x7f));
        bytes.push_back(0x7f);
        // A first-generation length of 127 or more takes the long form: 0x7f 0x02, then the length
        // in two 7-bit bytes, high byte first. A 240-byte scene packs to 275 bytes, so its length
        // is 276 and the long form is 0x7f 0x02 0x02 0x14.
        if (length >= 0x7f)
            bytes.insert(bytes.end(),
                         {0x7f, 0x02, (std::uint8_t)((length >> 7) & 0x7f), (std::uint8_t)(length & 0x7f)});
        else
            bytes.push_back((std::uint8_t) length);
    }
    else
    {
        if (model.generation == Generation::secondWithMemberByte)
            bytes.push_back((std::uint8_t)(memberId.load() & 0x7f));
        // The second generation always sends three 7-bit length bytes, lowest first.
        bytes.insert(bytes.end(), {(std::uint8_t)(length & 0x7f), (std::uint8_t)((length >> 7) & 0x7f),
                                   (std::uint8_t)((length >> 14) & 0x7f)});
    }
    bytes.push_back((std::uint8_t) function);
    bytes.insert(bytes.end(), packed.begin(), packed.end());
    bytes.push_back(0xf7);
    return bytes;
}

void SimulatedController::sendDump(int port, int function, const Bytes& image)
{
    auto data = image;
    // A positive offset pads the data with 0x55 bytes, and a negative one cuts it but never below
    // empty. For example, an offset of -3 on a 240-byte scene sends 237 bytes.
    const int offset = dumpSizeOffset.load();
    if (offset > 0)
        data.insert(data.end(), (std::size_t) offset, 0x55);
    else if (offset < 0)
        data.resize((std::size_t) std::max(0, (int) data.size() + offset));

    auto bytes = makeDump(function, data);
    switch (dumpMalformation.load())
    {
    case Malformation::none:
        break;
    case Malformation::shortReply:
        // This drops the last packed byte before the F7, so the frame is shorter than its length
        // field says.
        bytes.erase(bytes.end() - 2);
        break;
    case Malformation::longReply:
        // This adds one byte just before the F7, so the frame is longer than its length field
        // says.
        bytes.insert(bytes.end() - 1, 0x00);
        break;
    case Malformation::corrupt:
        // This flips the low bit of the second header byte, so the frame no longer carries the
        // expected header.
        bytes[1] ^= 0x01;
        break;
    }
    reply(port, bytes);
}

bool SimulatedController::parse(const Bytes& m, Request& request) const
{
    // F0 42 4g 00 hi lo ...: this model, on this device's channel.
    if (m.size() < 10 || m[0] != 0xf0 || m[1] != 0x42 || (m[2] & 0xf0) != 0x40 || m.back() != 0xf7)
        return false;
    // The channel nibble must match the device's own channel; the reply override does not change
    // which channel it listens on.
    if ((m[2] & 0x0f) != channel.load() || m[3] != 0x00 || m[4] != ((model.modelId >> 8) & 0x7f) ||
        m[5] != (model.modelId & 0x7f))
        return false;

    const int end = (int) m.size() - 1; // index of the F7
    if (model.generation == Generation::first)
    {
        // The sub id addresses one member of the family.
        if (m[6] != (memberId.load() & 0x7f))
            return false;
        // A first-generation short request is exactly 11 bytes long and carries a code and one
        // parameter.
        if (m[7] == 0x1f && m.size() == 11)
        {
            request.code = m[8];
            request.parameter = m[9];
            return true;
        }
        // Apart from the short request, only a dump frame is accepted.
        if (m[7] != 0x7f || m.size() < 11)
            return false;
        int length = 0;
        int functionIndex = 0;
        // In the long length form, bytes 10 and 11 hold the length, high byte first, and the
        // function is at index 12. In the short form, the length is byte 8 and the function is at
        // index 9.
        if (m[8] == 0x7f)
        {
            if (m.size() < 14)
                return false;
            length = (m[10] << 7) | m[11];
            functionIndex = 12;
        }
        else
        {
            length = m[8];
            functionIndex = 9;
        }
        request.code = m[(std::size_t) functionIndex];
        const int dataStart = functionIndex + 1;
        // The frame must end right after length - 1 packed bytes: in the short form with length 9,
        // the function is at index 9, the data at 10 to 17 and the F7 at 18. A wrong length still
        // returns true, with dumpLengthOk false, so the dump gets a NAK instead of going to the
        // base.
        request.dumpLengthOk =
            dataStart + length - 1 == end && unpack(m.data() + dataStart, length - 1, request.data);
        return true;
    }

    // With a member byte, it must be this device's.
    std::size_t at = 6;
    if (model.generation == Generation::secondWithMemberByte && m[at++] != (memberId.load() & 0x7f))
        return false;
    // There must be room for the three length bytes, the code and the F7.
    if (m.size() < at + 5)
        return false;
    const int length = m[at] | (m[at + 1] << 7) | (m[at + 2] << 14);
    // The total size must equal the header, plus three length bytes, plus `length` bytes of code
    // and data, plus the F7. A length of zero is refused.
    if ((int) m.size() != length + (int) at + 4 || length < 1)
        return false;
    request.code = m[at + 3];
    // Only the two dump codes carry packed data. Any other code with a length of 2 or more takes
    // the first byte after the code as its parameter.
    if (request.code == dumpScene || request.code == dumpGlobal)
        request.dumpLengthOk = unpack(m.data() + at + 4, length - 1, request.data);
    else if (length >= 2)
        request.parameter = m[at + 4];
    return true;
}

int SimulatedController::codeOf(const Bytes& message) const
{
    Request request;
    // This only parses: it handles nothing and sends nothing.
    return parse(message, request) ? request.code : -1;
}

void SimulatedController::handleMessage(int port, const Bytes& message)
{
    Request request;
    if (!parse(message, request))
    {
        // Messages outside this protocol, or addressed to another device, are left to the base
        // device.
        SimulatedDevice::handleMessage(port, message);
        return;
    }

    // The image lock is held for the whole handling, so the getters and setters called from the
    // test thread see each request's effect complete.
    std::unique_lock<std::recursive_mutex> guard(imageLock);
    switch (request.code)
    {
    // A scene dump request always dumps the current scene; the request does not pick a scene.
    case functionSceneDumpRequest:
        if (nakDumpRequests)
            reply(port, makeReply(replyNak));
        else
            sendDump(port, dumpScene, scenes[(std::size_t) currentScene]);
        break;

    // With no global data, a global dump request gets no reply at all unless dump-request NAKs are
    // switched on.
    case functionGlobalDumpRequest:
        if (nakDumpRequests)
            reply(port, makeReply(replyNak));
        else if (model.globalSize > 0)
            sendDump(port, dumpGlobal, global);
        break;

    case functionSceneChange:
        // A missing parameter (-1) or one outside the scene count is refused in the same way as a
        // switched-on NAK.
        if (nakSceneChange || request.parameter < 0 || request.parameter >= model.sceneCount)
        {
            reply(port, makeReply(replyNak));
            break;
        }
        currentScene = request.parameter;
        reply(port, makeReply(replyAck));
        break;

    case functionWriteRequest:
        // A write request fails until a scene dump has been received, because loaded is still
        // empty. The slot written is the request's parameter, not the current scene.
        if (writeError || loaded.empty() || request.parameter < 0 || request.parameter >= model.sceneCount)
        {
            reply(port, makeReply(replyWriteError));
            break;
        }
        scenes[(std::size_t) request.parameter] = loaded;
        reply(port, makeReply(replyWriteCompleted));
        break;

    // Without the mode check the request is ignored and gets no reply.
    case functionModeRequest:
        // A device without the mode check does not know the request.
        if (model.modeCheck)
            reply(port, makeReply(replyMode, mode.load() & 0x7f));
        break;

    case dumpScene:
        // The unpacked dump must be exactly one scene long. A valid dump replaces only the loaded
        // scene, and the stored scenes stay unchanged until a write request.
        if (nakDumps || !request.dumpLengthOk || (int) request.data.size() != model.sceneSize)
        {
            reply(port, makeReply(replyNak));
            break;
        }
        loaded = request.data;
        reply(port, makeReply(replyAck));
        break;

    case dumpGlobal:
        // A global dump is stored straight into the global image, with no separate write step.
        if (nakDumps || !request.dumpLengthOk || model.globalSize == 0 ||
            (int) request.data.size() != model.globalSize)
        {
            reply(port, makeReply(replyNak));
            break;
        }
        global = request.data;
        reply(port, makeReply(replyAck));
        break;

    // Any other code parsed for this device is ignored and is not handed to the base.
    default:
        break;
    }
}
} // namespace tessary_test
