/*
 * Pins down two generations of controller SysEx byte for byte: the dumps the generators build, the
 * requests the communicators send, and how each communicator classifies replies. Outgoing bytes
 * are caught by SentMessages, a destination on its own virtual service that a client's first
 * output is opened to. Reply handling is checked through ReplyCase tables run by checkCases. Dumps
 * carry their data seven-bit packed, each group of up to seven bytes going out as one byte of top
 * bits followed by the bytes with top bits cleared. unpack7BitData proves the round trip.
 */
#include "midi/CZQBMidi.h"
#include "midi/SevenBitCodec.h"
#include "midi/StandardTessary2GMidiCommunicator.h"
#include "midi/StandardTessary2GSysExGenerator.h"
#include "midi/StandardTessaryMidiCommunicator.h"
#include "midi/StandardTessarySysExGenerator.h"
#include "platform/VirtualMidiService.h"

#include "support/MessagePump.h"

#include <gtest/gtest.h>

#include <mutex>
#include <vector>

namespace
{
using Bytes = std::vector<std::uint8_t>;
using Kind = ControllerMessageInformation::Kind;

// Copies a MemoryBlock into a vector so dumps can be sliced and compared.
Bytes toBytes(const juce::MemoryBlock& block)
{
    const auto* p = static_cast<const std::uint8_t*>(block.getData());
    return Bytes(p, p + block.getSize());
}

Bytes concat(std::initializer_list<Bytes> parts)
{
    Bytes all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// A scene image whose first group is easy to check by hand: top bits of
// bytes 0, 2 and 5 set.
Bytes knownImage(int size)
{
    // Past the fixed head, (i * 29 + 3) & 0xff fills the rest, so later groups mix bytes with and
    // without the top bit; at i = 7 it gives 206, at i = 9 it gives 8.
    Bytes image((size_t) size);
    const Bytes head{0x80, 0x01, 0xff, 0x00, 0x7f, 0x81, 0x02};
    for (int i = 0; i < size; ++i)
        image[(size_t) i] = i < 7 ? head[(size_t) i] : (std::uint8_t)((i * 29 + 3) & 0xff);
    return image;
}

// 0x25 is 0b100101, the top bits of bytes 0, 2 and 5. The head then follows with top bits cleared,
// so 0x80 becomes 0x00, 0xff becomes 0x7f and 0x81 becomes 0x01.
const Bytes knownImageFirstGroup{0x25, 0x00, 0x01, 0x7f, 0x00, 0x7f, 0x01, 0x02};

// What a communicator sends, caught at a destination of the virtual service.
class SentMessages
{
public:
    SentMessages()
    {
        // The callback runs on the service's thread, so received is only touched under the lock.
        destination = service.addDestination("Catcher", "in",
                                             [this](const std::uint8_t* bytes, int count)
                                             {
                                                 std::scoped_lock guard(lock);
                                                 received.insert(received.end(), bytes, bytes + count);
                                             });
        client.createClient("ProtocolTest");
        // Output 0 is the Catcher, the only destination on this service.
        client.openOutput(0);
    }

    // Everything sent so far, once it has arrived.
    Bytes take()
    {
        // Polls up to 200 rounds of 5 ms and stops early once the last byte received is F7; every
        // message these tests expect ends with it.
        for (int i = 0; i < 200; ++i)
        {
            service.flush();
            juce::Thread::sleep(5);
            std::scoped_lock guard(lock);
            if (!received.empty() && received.back() == 0xf7)
                break;
        }
        std::scoped_lock guard(lock);
        return std::exchange(received, {});
    }

    // Declared before the client, so the service is built first and destroyed last.
    tessary::platform::VirtualMidiService service;
    std::unique_ptr<tessary::platform::VirtualMidiService::Endpoint> destination;
    CZQBMidi client{&service};

private:
    std::mutex lock;
    Bytes received;
};
} // namespace

TEST(ControllerProtocol, FirstGenerationSceneDumpIsByteExact)
{
    // A one-scene keyboard controller: 256 bytes, model 0x102, sub id 0.
    const auto image = knownImage(256);
    // 256 bytes are 36 groups of seven plus 4, packing to 36 × 8 + 5 = 293; with a 13-byte header
    // and the F7, the dump is 307 bytes.
    const auto dump = toBytes(StandardTessarySysExGenerator(0x102, 0).createDump(0x40, image.data(), 256, 0));
    ASSERT_EQ(dump.size(), 307u);
    EXPECT_EQ(Bytes(dump.begin(), dump.begin() + 13),
              (Bytes{0xf0, 0x42, 0x40, 0x00, 0x01, 0x02, 0x00, 0x7f, 0x7f, 0x02, 0x02, 0x26, 0x40}));
    EXPECT_EQ(Bytes(dump.begin() + 13, dump.begin() + 21), knownImageFirstGroup);
    EXPECT_EQ(dump.back(), 0xf7);
    Bytes back(256);
    // The packed run starts at byte 13 and is 293 long, ending just before the F7.
    ASSERT_TRUE(unpack7BitData(back.data(), 256, dump.data() + 13, 293));
    EXPECT_EQ(back, image);

    // 64 bytes use the short length: 74 packed bytes + 1.
    const auto small = knownImage(64);
    // 64 bytes pack to 9 × 8 + 2 = 74, and 75 is 0x4b, which fits the single length byte. The
    // header is then 10 bytes, the third being 0x40 + 3 from the last argument.
    const auto shortDump =
        toBytes(StandardTessarySysExGenerator(0x111, 1).createDump(0x40, small.data(), 64, 3));
    ASSERT_EQ(shortDump.size(), 85u);
    EXPECT_EQ(Bytes(shortDump.begin(), shortDump.begin() + 10),
              (Bytes{0xf0, 0x42, 0x43, 0x00, 0x01, 0x11, 0x01, 0x7f, 0x4b, 0x40}));
    EXPECT_EQ(Bytes(shortDump.begin() + 10, shortDump.begin() + 18), knownImageFirstGroup);

    // Global data uses function 51; the sub id goes out as its low seven bits.
    const auto global = knownImage(47);
    // 47 bytes pack to 6 × 8 + 6 = 54, so the length byte is 55, 0x37, and the sub id 0x181
    // appears as 0x01.
    const auto globalDump =
        toBytes(StandardTessarySysExGenerator(0x112, 0x181).createDump(0x51, global.data(), 47, 0));
    EXPECT_EQ(Bytes(globalDump.begin(), globalDump.begin() + 10),
              (Bytes{0xf0, 0x42, 0x40, 0x00, 0x01, 0x12, 0x01, 0x7f, 0x37, 0x51}));
}

TEST(ControllerProtocol, FirstGenerationLengthsThatDoNotFitOneByteUseTheLongForm)
{
    // 110 bytes pack to 126; 127 as a length byte would read as the marker.
    const auto image = knownImage(110);
    // 110 bytes pack to 15 × 8 + 6; in the long form 127 = 0 × 128 + 127 becomes 0x00 0x7f.
    const auto dump = toBytes(StandardTessarySysExGenerator(0x103, 0).createDump(0x40, image.data(), 110, 0));
    EXPECT_EQ(Bytes(dump.begin() + 7, dump.begin() + 12), (Bytes{0x7f, 0x7f, 0x02, 0x00, 0x7f}));

    CZQBMidi* noClient = nullptr;
    // Only classify is used here, and it runs without a client.
    StandardTessaryMidiCommunicator communicator(noClient, 0x103, 0);
    const auto info = communicator.classify(dump.data(), (int) dump.size());
    EXPECT_EQ(info->kind, Kind::sceneDataDump);
    // The communicator must read the long length back and find exactly 110 bytes' worth of packed
    // data.
    EXPECT_TRUE(info->holdsPackedDataOf(110));
}

TEST(ControllerProtocol, SecondGenerationSceneDumpIsByteExact)
{
    const auto image = knownImage(240);
    // 240 bytes pack to 34 × 8 + 3 = 275, so with a 10-byte header and the F7 the dump is 286. The
    // three length bytes go low first: 276 = 2 × 128 + 20 gives 0x14 0x02, then 0x00.
    const auto dump = toBytes(StandardTessary2GSysExGenerator(0x136).createDump(0x40, image.data(), 240, 0));
    ASSERT_EQ(dump.size(), 286u);
    EXPECT_EQ(Bytes(dump.begin(), dump.begin() + 10),
              (Bytes{0xf0, 0x42, 0x40, 0x00, 0x01, 0x36, 0x14, 0x02, 0x00, 0x40}));
    EXPECT_EQ(Bytes(dump.begin() + 10, dump.begin() + 18), knownImageFirstGroup);
    EXPECT_EQ(dump.back(), 0xf7);
    Bytes back(240);
    ASSERT_TRUE(unpack7BitData(back.data(), 240, dump.data() + 10, 275));
    EXPECT_EQ(back, image);

    const auto global = knownImage(128);
    // 128 bytes pack to 18 × 8 + 3 = 147, plus the header and F7. The last argument 9 shows as
    // 0x49.
    const auto globalDump =
        toBytes(StandardTessary2GSysExGenerator(0x137).createDump(0x51, global.data(), 128, 9));
    EXPECT_EQ(globalDump.size(), 147u + 11u);
    EXPECT_EQ(Bytes(globalDump.begin(), globalDump.begin() + 10),
              (Bytes{0xf0, 0x42, 0x49, 0x00, 0x01, 0x37, 0x14, 0x01, 0x00, 0x51}));
}

TEST(ControllerProtocol, RequestsAreByteExact)
{
    SentMessages sent;
    StandardTessaryMidiCommunicator fasko(&sent.client, 0x112, 0);
    StandardTessary2GMidiCommunicator kavrin(&sent.client, 0x136);

    // Each case sends through one communicator and compares everything caught. take empties the
    // catcher, so cases cannot bleed into each other. In the second generation the length bytes
    // count what follows up to the F7: 0x02 for function and argument, 0x01 for the function
    // alone.
    const struct
    {
        std::function<bool()> send;
        Bytes expected;
    } cases[] = {
        {[&] { return fasko.sendIdentityRequest(); }, {0xf0, 0x7e, 0x7f, 0x06, 0x01, 0xf7}},
        {[&] { return fasko.sendRequest(0x11, 2, 5); },
         {0xf0, 0x42, 0x45, 0x00, 0x01, 0x12, 0x00, 0x1f, 0x11, 0x02, 0xf7}},
        {[&] { return fasko.sendParameterlessRequest(0x10, 0); },
         {0xf0, 0x42, 0x40, 0x00, 0x01, 0x12, 0x00, 0x1f, 0x10, 0x00, 0xf7}},
        {[&] { return kavrin.sendRequest(0x14, 3, 0); },
         {0xf0, 0x42, 0x40, 0x00, 0x01, 0x36, 0x02, 0x00, 0x00, 0x14, 0x03, 0xf7}},
        {[&] { return kavrin.sendShortRequest(0x10, 0); },
         {0xf0, 0x42, 0x40, 0x00, 0x01, 0x36, 0x01, 0x00, 0x00, 0x10, 0xf7}},
        {[&] { return kavrin.sendParameterlessRequest(0x12, 15); },
         {0xf0, 0x42, 0x4f, 0x00, 0x01, 0x36, 0x01, 0x00, 0x00, 0x12, 0xf7}},
    };
    for (const auto& c : cases)
    {
        ASSERT_TRUE(c.send());
        EXPECT_EQ(sent.take(), c.expected);
    }

    // The sub id follows the most recent identity reply.
    const Bytes reply{0xf0, 0x7e, 0x02, 0x06, 0x02, 0x42, 0x12, 0x01, 0x07, 0x00, 1, 0, 2, 0, 0xf7};
    // Byte 8 of this reply, 0x07, becomes the seventh byte of later requests; its model bytes 0x12
    // 0x01 match 0x112. The last argument 2 gives 0x42.
    fasko.classify(reply.data(), (int) reply.size());
    ASSERT_TRUE(fasko.sendRequest(0x14, 1, 2));
    EXPECT_EQ(sent.take(), (Bytes{0xf0, 0x42, 0x42, 0x00, 0x01, 0x12, 0x07, 0x1f, 0x14, 0x01, 0xf7}));

    // Without a client every send fails.
    StandardTessaryMidiCommunicator unconnected(nullptr, 0x112, 0);
    EXPECT_FALSE(unconnected.sendIdentityRequest());
    EXPECT_FALSE(unconnected.sendRequest(0x10, 0, 0));
}

namespace
{
// dataLength is checked only for the two dump kinds; dataHandedOn says whether the result points
// at packed data.
struct ReplyCase
{
    const char* name;
    Bytes message;
    int kind;
    int value = 0;
    int dataLength = 0;
    bool dataHandedOn = false;
};

void checkCases(ControllerMidiCommunicator& communicator, const std::vector<ReplyCase>& cases)
{
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A copy of exactly the message's size, so a read past it is caught
        // by the sanitizer build.
        auto* copy = new std::uint8_t[c.message.size() + (c.message.empty() ? 1 : 0)];
        std::copy(c.message.begin(), c.message.end(), copy);
        const auto info = communicator.classify(copy, (int) c.message.size());
        // kind is compared as a plain int against the Kind constants.
        EXPECT_EQ(info->kind, c.kind);
        EXPECT_EQ(info->value, c.value);
        if (c.kind == Kind::sceneDataDump || c.kind == Kind::globalDataDump)
        {
            EXPECT_EQ(info->dataLength, c.dataLength);
        }
        EXPECT_EQ(info->data != nullptr, c.dataHandedOn);
        delete[] copy;
    }
}
} // namespace

TEST(ControllerProtocol, FirstGenerationRepliesAreClassified)
{
    StandardTessaryMidiCommunicator communicator(nullptr, 0x112, 0);
    const Bytes head{0xf0, 0x42, 0x43, 0x00, 0x01, 0x12, 0x00};
    // Ten packed bytes are a full group of eight plus a group of two, so they hold eight data
    // bytes.
    const auto packed10 = []
    {
        Bytes b(10, 0x11);
        b[0] = 0x03;
        return b;
    }(); // 8 data bytes, 10 packed
    // 200 bytes pack to 28 × 8 + 5 = 229, too many for one length byte, so this dump takes the
    // long form.
    const auto longDump =
        toBytes(StandardTessarySysExGenerator(0x112, 0).createDump(0x40, knownImage(200).data(), 200, 3));

    // A first-generation dataLength is the length byte minus one, so 0x0b gives 10. Data is handed
    // on only when that matches the packed bytes present; a mismatch is still a dump but with no
    // data. A reply with another sub id is still classified.
    std::vector<ReplyCase> cases = {
        {"write completed", concat({head, {0x5f, 0x21, 0xf7}}), Kind::writeCompleted},
        {"write error", concat({head, {0x5f, 0x22, 0xf7}}), Kind::writeError},
        {"ack", concat({head, {0x5f, 0x23, 0xf7}}), Kind::ack},
        {"nak", concat({head, {0x5f, 0x24, 0xf7}}), Kind::nak},
        {"mode data", concat({head, {0x5f, 0x42, 0x01, 0xf7}}), Kind::modeData, 1},
        {"other sub id still classified",
         {0xf0, 0x42, 0x40, 0x00, 0x01, 0x12, 0x05, 0x5f, 0x23, 0xf7},
         Kind::ack},
        {"group 7E", concat({head, {0x7e, 0x33, 0x09, 0xf7}}), Kind::otherReport, 0x09},
        {"scene dump, short length", concat({head, {0x7f, 0x0b, 0x40}, packed10, {0xf7}}),
         Kind::sceneDataDump, 0, 10, true},
        {"global dump, short length", concat({head, {0x7f, 0x0b, 0x51}, packed10, {0xf7}}),
         Kind::globalDataDump, 0, 10, true},
        {"scene dump, long length", longDump, Kind::sceneDataDump, 0, 229, true},
        {"unknown reply code", concat({head, {0x5f, 0x25, 0xf7}}), Kind::notForThisModel},
        {"unknown group", concat({head, {0x1f, 0x10, 0x00, 0xf7}}), Kind::notForThisModel},
        {"unknown dump function", concat({head, {0x7f, 0x0b, 0x41}, packed10, {0xf7}}),
         Kind::notForThisModel},
        {"mode data without its value", concat({head, {0x5f, 0x42, 0xf7}}), Kind::notForThisModel},
        {"reply code cut off", concat({head, {0x5f, 0xf7}}), Kind::notForThisModel},
        {"group cut off", {0xf0, 0x42, 0x43, 0x00, 0x01, 0x12, 0x00, 0xf7, 0xf7}, Kind::notForThisModel},
        {"long length cut off", concat({head, {0x7f, 0x7f, 0x02, 0x01, 0xf7}}), Kind::notForThisModel},
        {"dump shorter than declared", concat({head, {0x7f, 0x0c, 0x40}, packed10, {0xf7}}),
         Kind::sceneDataDump, 0, 11, false},
        {"dump longer than declared", concat({head, {0x7f, 0x0a, 0x40}, packed10, {0xf7}}),
         Kind::sceneDataDump, 0, 9, false},
        {"negative long length", concat({head, {0x7f, 0x7f, 0x02, 0x7f, 0x7f, 0x40}, packed10, {0xf7}}),
         Kind::sceneDataDump, 0, -2, false},
        {"other model", {0xf0, 0x42, 0x40, 0x00, 0x01, 0x13, 0x00, 0x5f, 0x23, 0xf7}, Kind::notForThisModel},
        {"one-byte model id", {0xf0, 0x42, 0x40, 0x12, 0x00, 0x5f, 0x23, 0x00, 0xf7}, Kind::notForThisModel},
        {"other manufacturer",
         {0xf0, 0x41, 0x40, 0x00, 0x01, 0x12, 0x00, 0x5f, 0x23, 0xf7},
         Kind::notForThisModel},
        {"channel byte without 4",
         {0xf0, 0x42, 0x30, 0x00, 0x01, 0x12, 0x00, 0x5f, 0x23, 0xf7},
         Kind::notForThisModel},
        {"too short", {0xf0, 0x42, 0x40, 0x00, 0x01, 0x12, 0xf7}, Kind::notForThisModel},
        {"no F7 at the end", concat({head, {0x5f, 0x23, 0x00}}), Kind::notForThisModel},
        {"no F0 at the start", concat({{0x00}, Bytes(head.begin() + 1, head.end()), {0x5f, 0x23, 0xf7}}),
         Kind::notForThisModel},
        {"empty", {}, Kind::notForThisModel},
        {"one byte", {0xf0}, Kind::notForThisModel},
    };
    checkCases(communicator, cases);
}

TEST(ControllerProtocol, SecondGenerationRepliesAreClassified)
{
    StandardTessary2GMidiCommunicator communicator(nullptr, 0x136);
    const Bytes head{0xf0, 0x42, 0x40, 0x00, 0x01, 0x36};
    const auto packed10 = Bytes(10, 0x22);
    // A real 128-byte global dump, whose dataLength is its 147 packed bytes.
    const auto dump =
        toBytes(StandardTessary2GSysExGenerator(0x136).createDump(0x51, knownImage(128).data(), 128, 0));

    // The length field counts the bytes after it up to the F7: 1 for a bare code, 2 for mode data
    // with its value, 11 for a function byte and ten packed bytes. Unlike the first generation,
    // any field that does not match makes the message notForThisModel.
    std::vector<ReplyCase> cases = {
        {"write completed", concat({head, {0x01, 0x00, 0x00, 0x21, 0xf7}}), Kind::writeCompleted},
        {"write error", concat({head, {0x01, 0x00, 0x00, 0x22, 0xf7}}), Kind::writeError},
        {"ack", concat({head, {0x01, 0x00, 0x00, 0x23, 0xf7}}), Kind::ack},
        {"nak", concat({head, {0x01, 0x00, 0x00, 0x24, 0xf7}}), Kind::nak},
        {"code 26", concat({head, {0x01, 0x00, 0x00, 0x26, 0xf7}}), Kind::otherReport},
        {"mode data", concat({head, {0x02, 0x00, 0x00, 0x42, 0x00, 0xf7}}), Kind::modeData, 0},
        {"code 4F", concat({head, {0x03, 0x00, 0x00, 0x4f, 0x05, 0x06, 0xf7}}), Kind::secondGenerationValue,
         5},
        {"scene dump", concat({head, {0x0b, 0x00, 0x00, 0x40}, packed10, {0xf7}}), Kind::sceneDataDump, 0, 10,
         true},
        {"global dump", dump, Kind::globalDataDump, 0, 147, true},
        {"length field one too long", concat({head, {0x0c, 0x00, 0x00, 0x40}, packed10, {0xf7}}),
         Kind::notForThisModel},
        {"length field one too short", concat({head, {0x0a, 0x00, 0x00, 0x40}, packed10, {0xf7}}),
         Kind::notForThisModel},
        {"length field far too long", concat({head, {0x7f, 0x7f, 0x7f, 0x40}, packed10, {0xf7}}),
         Kind::notForThisModel},
        {"mode data without its value", concat({head, {0x01, 0x00, 0x00, 0x42, 0xf7}}),
         Kind::notForThisModel},
        {"zero length", concat({head, {0x00, 0x00, 0x00, 0xf7}}), Kind::notForThisModel},
        {"length cut off", concat({head, {0x01, 0xf7}}), Kind::notForThisModel},
        {"unknown code", concat({head, {0x01, 0x00, 0x00, 0x30, 0xf7}}), Kind::notForThisModel},
        {"other model",
         {0xf0, 0x42, 0x40, 0x00, 0x01, 0x37, 0x01, 0x00, 0x00, 0x23, 0xf7},
         Kind::notForThisModel},
        {"first-generation framing",
         {0xf0, 0x42, 0x40, 0x00, 0x01, 0x36, 0x00, 0x5f, 0x23, 0xf7},
         Kind::notForThisModel},
    };
    checkCases(communicator, cases);
}

TEST(ControllerProtocol, IdentityRepliesAreClassifiedByExactLength)
{
    StandardTessaryMidiCommunicator communicator(nullptr, 0x11c, 0);
    const Bytes own{0xf0, 0x7e, 0x05, 0x06, 0x02, 0x42, 0x1c, 0x01, 0x03, 0x01, 0x00, 0x01, 0x02, 0x00, 0xf7};
    // Model 0x11c sits in bytes 6 and 7, low first, so ownModel is 1. value is byte 2, and the
    // member id comes from bytes 8 and 9 with the second high, so 0x03 0x01 gives 0x103.
    auto info = communicator.classify(own.data(), (int) own.size());
    EXPECT_EQ(info->kind, Kind::identityReply);
    EXPECT_EQ(info->value, 5);
    EXPECT_EQ(info->ownModel, 1);
    EXPECT_EQ(communicator.getMemberId(), 0x103);

    // Another family: still an identity reply, and its member id is kept.
    auto other = own;
    other[6] = 0x36;
    other[8] = 0x09;
    other[9] = 0x00;
    info = communicator.classify(other.data(), (int) other.size());
    EXPECT_EQ(info->kind, Kind::identityReply);
    EXPECT_EQ(info->ownModel, 0);
    EXPECT_EQ(communicator.getMemberId(), 9);

    auto otherMaker = own;
    // With 0x41 in byte 5 the reply is not the communicator's own model, though its member bytes
    // still give 0x103.
    otherMaker[5] = 0x41;
    EXPECT_EQ(communicator.classify(otherMaker.data(), 15)->ownModel, 0);

    Bytes shorter(own.begin(), own.end() - 2);
    shorter.push_back(0xf7);
    Bytes longer = own;
    longer.insert(longer.end() - 1, 0x00);
    auto notReply = own;
    notReply[4] = 0x01;
    // Two bytes short, one byte long, or 0x01 in byte 4 is rejected. The member id stays at 0x103
    // from the last reply accepted.
    for (const auto* bytes : {&shorter, &longer, &notReply})
        EXPECT_EQ(communicator.classify(bytes->data(), (int) bytes->size())->kind, Kind::notForThisModel);
    EXPECT_EQ(communicator.getMemberId(), 0x103);
}
