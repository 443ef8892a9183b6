#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace tessary_editor::rusvel::fuzz
{
// One fuzzing step each: the libFuzzer targets call them, and the corpus
// test runs the committed seeds through the same code.
// Input: device replies one after another, each ending at an F7.
int runReplyInput(const uint8_t* data, size_t size);
// Input: the bytes of a library file. Read as it is, and again with its
// digest made right so that the archive, the programs and the units behind
// it are read too. Returns the result of the first read.
int runLibraryInput(const uint8_t* data, size_t size);

// The module's device communicator on a MIDI client of its own, with dialogs
// that answer as the input says, as the main component runs it: each step's
// status handled after the reply, chains included. run() takes a starter
// byte (which transfer), an answer byte (the button of any question), then
// replies, each up to its F7, as packets from the device. Each run ends as a
// failed step ends, so the next starts idle. Returns the status of every step
// that finished, in order.
class CommunicatorBench
{
public:
    CommunicatorBench();
    ~CommunicatorBench();
    std::vector<int> run(const uint8_t* data, size_t size);

private:
    struct Parts;
    std::unique_ptr<Parts> parts;
};
} // namespace tessary_editor::rusvel::fuzz
