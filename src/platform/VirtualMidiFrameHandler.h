#pragma once

#include "platform/VirtualMidiService.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace tessary_editor::platform
{
// The frames of one program joined through the MIDI socket (README.md): it
// declares and removes its endpoints on the service and sends bytes out of
// its sources; a frame it may not send is refused with an error frame. The
// socket server hands it each line it reads; anything else can hand it lines
// without a socket. Lines of one handler come from one thread at a time.
class VirtualMidiFrameHandler
{
public:
    // Takes every frame the editor sends the program (a line ending in a line
    // feed): for its destinations, on the service thread.
    using FrameSink = std::function<void(const std::string& frame)>;

    VirtualMidiFrameHandler(VirtualMidiService& service, FrameSink sink);
    // Removes the program's endpoints, each announced.
    ~VirtualMidiFrameHandler();

    VirtualMidiFrameHandler(const VirtualMidiFrameHandler&) = delete;
    VirtualMidiFrameHandler& operator=(const VirtualMidiFrameHandler&) = delete;

    // Acts on one line (without its line feed). Returns the error frame to
    // send back when the line is refused, else nothing (an empty text).
    std::string handleLine(std::string_view line);

    int getNumberOfPorts() const { return (int) ports.size(); }

    static constexpr int maxPorts = 64;
    // Frames are flat objects: anything nested deeper is refused unparsed.
    static constexpr int maxNesting = 8;

private:
    VirtualMidiService& service;
    FrameSink sink;
    std::map<std::string, std::unique_ptr<VirtualMidiService::Endpoint>> ports;
};
} // namespace tessary_editor::platform
