// The frames of a program joined through the MIDI socket, handed to the
// frame handler line by line without a socket.

#include "platform/VirtualMidiFrameHandler.h"
#include "platform/VirtualMidiService.h"

#include "support/MessagePump.h"

#include <gtest/gtest.h>

#include <mutex>

using tessary_editor::platform::VirtualMidiFrameHandler;
using tessary_editor::platform::VirtualMidiService;

namespace
{
// The text of an error frame, or "" for anything else.
juce::String refusalText(const std::string& reply)
{
    // Only a complete, newline-terminated reply is parsed; an empty or partial reply gives "".
    if (reply.empty() || reply.back() != '\n')
        return {};
    const auto frame = juce::JSON::parse(juce::String::fromUTF8(reply.data(), (int) reply.size()));
    // Replies whose op is not "error" give empty text, so contains() fails for them and marks a
    // missing refusal.
    return frame["op"] == "error" ? frame["text"].toString() : juce::String();
}

std::string repeated(const std::string& text, int times)
{
    std::string out;
    for (int i = 0; i < times; ++i)
        out += text;
    return out;
}
} // namespace

TEST(VirtualMidiFrameHandler, RefusesWhatItMayNotReadAndKeepsGoing)
{
    VirtualMidiService service;
    // No callback for outgoing frames is given, because this test only reads the replies.
    VirtualMidiFrameHandler handler(service, nullptr);
    // Declares source port "s", which the later send and remove cases refer to; an empty reply
    // means the frame was taken.
    ASSERT_EQ(handler.handleLine(R"({"op":"source","port":"s","device":"Dev","name":"OUT"})"), "");

    struct Case
    {
        const char* name;
        std::string line;
        const char* refusal; // part of the error text; null when the frame is taken
    };
    const std::vector<Case> cases = {
        // One line of 100,000 '[' overflowed the stack of the toolkit's JSON parser.
        {"100,000 nested arrays", std::string(100000, '['), "not a JSON object"},
        {"nesting one past the limit",
         R"({"op":"send","port":"s","bytes":"90","x":)" + repeated("[", 8) + repeated("]", 8) + "}",
         "not a JSON object"},
        {"nesting at the limit",
         R"({"op":"send","port":"s","bytes":"90","x":)" + repeated("[", 7) + repeated("]", 7) + "}", nullptr},
        // The parser reads the character after '-' as a digit, whatever it is,
        // and would then go on where no string was opened.
        {"a sign before a quote", "[-\"1," + repeated("[", 100) + "\"]", "not a JSON object"},
        {"a sign at the end of the text", "[-", "not a JSON object"},
        {"a number too long for the parser's sum",
         R"({"op":"send","port":"s","bytes":"90","packet":)" + std::string(40, '9') + "}",
         "not a JSON object"},
        {"a packet size past every integer", R"({"op":"send","port":"s","bytes":"90","packet":1e999})",
         nullptr},
        {"a negative packet size", R"({"op":"send","port":"s","bytes":"90","packet":-7})", nullptr},
        {"an empty property name", R"({"":1,"op":"remove","port":"s"})", "not a JSON object"},
        {"bytes that are not UTF-8", "{\"op\":\"remove\",\"port\":\"\xff\"}", "not UTF-8"},
        {"a top level that is no object", "[1,2]", "not a JSON object"},
        {"an unknown op", R"({"op":"hello","port":"s"})", "unknown op"},
        {"odd hex digits", R"({"op":"send","port":"s","bytes":"F0F"})", "\"send\" needs"},
        {"a second declaration of a port", R"({"op":"source","port":"s","device":"Dev","name":"OUT"})",
         "already declared"},
        {"escapes and trailing text", R"({"op":"send","port":"\u0073","bytes":"90"} and then some)", nullptr},
        // What the toolkit's writer makes of a text is read back.
        {"a text as the toolkit writes it",
         R"({"op":"send","port":"s","bytes":"90","note":)" +
             juce::JSON::toString(juce::String::fromUTF8("\a\t\"\\ \xC3\xA9\xF0\x9F\x8E\xB9")).toStdString() +
             "}",
         nullptr},
    };
    // All cases go to the same handler in order, so a refusal must leave the handler able to take
    // the next frame.
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const auto reply = handler.handleLine(c.line);
        if (c.refusal == nullptr)
            EXPECT_EQ(reply, "");
        else
            EXPECT_TRUE(refusalText(reply).contains(c.refusal)) << reply;
    }
    // The program's port is still there and still works.
    EXPECT_EQ(handler.getNumberOfPorts(), 1);
    EXPECT_EQ(handler.handleLine(R"({"op":"remove","port":"s"})"), "");
    // Removing the port takes its source out of the service as well.
    EXPECT_EQ(service.getNumberOfSources(), 0);
}

TEST(VirtualMidiFrameHandler, DestinationsSendReceiveFramesAndLeaveWithTheHandler)
{
    VirtualMidiService service;
    std::mutex mutex;
    std::vector<std::string> frames;
    // Frames may arrive on another thread, so the collected frames are guarded by the mutex.
    auto handler = std::make_unique<VirtualMidiFrameHandler>(service,
                                                             [&](const std::string& frame)
                                                             {
                                                                 std::lock_guard<std::mutex> lock(mutex);
                                                                 frames.push_back(frame);
                                                             });
    // Declaring "in" adds one destination to the service, and its device name comes from the
    // frame.
    ASSERT_EQ(handler->handleLine(R"({"op":"destination","port":"in","device":"Dev","name":"IN"})"), "");
    ASSERT_EQ(handler->handleLine(R"({"op":"source","port":"out","device":"Dev","name":"OUT"})"), "");
    ASSERT_EQ(service.getNumberOfDestinations(), 1);
    EXPECT_EQ(service.getEndpointNames(service.getDestination(0)).deviceName, "Dev");

    // A separate client of the same service sends to that destination. The handler reports the
    // message as a newline-terminated receive frame carrying the port name and the bytes as
    // uppercase hex.
    auto client = service.createClient("editor", nullptr);
    auto output = client->createOutputPort("out");
    const std::vector<std::uint8_t> noteOn{0x90, 0x3C, 0x7F};
    ASSERT_TRUE(output->send(service.getDestination(0), noteOn.data(), 3));
    ASSERT_TRUE(tessary_test::waitUntil(
        [&]
        {
            std::lock_guard<std::mutex> lock(mutex);
            return !frames.empty();
        },
        10000));
    {
        std::lock_guard<std::mutex> lock(mutex);
        EXPECT_EQ(frames.front(), "{\"op\":\"receive\",\"port\":\"in\",\"bytes\":\"903C7F\"}\n");
    }

    // Destroying the handler removes every port it declared from the service.
    handler.reset();
    EXPECT_EQ(service.getNumberOfSources(), 0);
    EXPECT_EQ(service.getNumberOfDestinations(), 0);
}
