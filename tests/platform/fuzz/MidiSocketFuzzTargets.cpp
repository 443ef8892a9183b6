#include "platform/fuzz/MidiSocketFuzzTargets.h"

#include "platform/VirtualMidiFrameHandler.h"
#include "platform/VirtualMidiService.h"
#include "support/FuzzSupport.h"

#include <juce_core/juce_core.h>

#include <string_view>
#include <unordered_set>

namespace tessary_editor::fuzz
{
namespace
{
// A refusal is one line holding an error frame.
bool parsesAsErrorFrame(const std::string& reply)
{
    if (reply.empty() || reply.back() != '\n' || reply.find('\n') != reply.size() - 1)
        return false;
    const auto frame = juce::JSON::parse(juce::String::fromUTF8(reply.data(), (int) reply.size() - 1));
    return frame.isObject() && frame["op"] == "error" && frame["text"].isString();
}

// Most refusals are the same few lines: each one is parsed once a run, not
// once for every time it comes back (that parse was half of each input).
bool isErrorFrame(const std::string& reply)
{
    static std::unordered_set<std::string> seen;
    if (seen.count(reply) != 0)
        return true;
    if (!parsesAsErrorFrame(reply))
        return false;
    if (seen.size() < 4096)
        seen.insert(reply);
    return true;
}
} // namespace

int runMidiSocketFramesInput(const uint8_t* data, size_t size)
{
    // One service for the whole run: it starts a thread of its own.
    static platform::VirtualMidiService service;
    int refused = 0;
    {
        platform::VirtualMidiFrameHandler handler(service, [](const std::string&) {});
        const std::string_view input(reinterpret_cast<const char*>(data), size);
        size_t start = 0;
        while (start <= input.size())
        {
            auto end = input.find('\n', start);
            if (end == std::string_view::npos)
                end = input.size();
            const auto reply = handler.handleLine(input.substr(start, end - start));
            if (!reply.empty())
            {
                ++refused;
                if (!isErrorFrame(reply))
                    __builtin_trap();
            }
            if (handler.getNumberOfPorts() > platform::VirtualMidiFrameHandler::maxPorts)
                __builtin_trap();
            start = end + 1;
        }
    }
    // Deliver what was sent, so nothing piles up from one input to the next;
    // the program's endpoints went with its handler.
    service.flush();
    if (service.getNumberOfSources() != 0 || service.getNumberOfDestinations() != 0)
        __builtin_trap();
    return refused;
}
} // namespace tessary_editor::fuzz

#if defined(TESSARY_FUZZ_TARGET_midi_socket_frames)
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    tessary_test::fuzz::muteReaders();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    tessary_editor::fuzz::runMidiSocketFramesInput(data, size);
    return 0;
}
#endif
