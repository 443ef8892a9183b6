#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace tessary_editor::fuzz
{
// One fuzzing step each for the Quarro's readers of outside bytes: the
// libFuzzer targets call them, and the corpus test runs the seeds through
// the same code.

// The input as unit data dump blocks of one slot (split at each F7).
int runQuarroUnitBlocksInput(const uint8_t* data, size_t size);
// The input as a user unit file: read, checked and its header located.
int runQuarroUnitCheckerInput(const uint8_t* data, size_t size);
// The input as a library file with its digest made right: the reader's
// result for what stands behind the digest.
int runQuarroLibraryReaderInput(const uint8_t* data, size_t size);

// The module's transfers as its main component runs them, on the module's
// own MIDI client: each step's result handled after the reply that ended
// it, chains of receive-all and send-all included, dialogs answering as the
// input says. run() takes a starter byte (which transfer), an answer byte
// (the button of any question; also the program rows selected), then
// packets from the device, each up to its F7. Each run ends as a failed
// step ends, so the next starts idle. Returns the result of every step that
// finished, in order.
class QuarroReplyBench
{
public:
    QuarroReplyBench();
    ~QuarroReplyBench();
    std::vector<int> run(const uint8_t* data, size_t size);

private:
    struct Parts;
    std::unique_ptr<Parts> parts;
};
} // namespace tessary_editor::fuzz
