#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace tessary_editor::fuzz
{
// One fuzzing step each for the MIDI layer's readers of outside bytes: the
// libFuzzer targets call them, and the corpus tests run the seeds through
// the same code.

// Byte 0 picks the communicator (generation, member byte, model of the
// model table); the rest is one received message, classified and, for a
// dump that holds its data, unpacked. Returns the kind.
int runControllerReplyInput(const uint8_t* data, size_t size);

// The input as packets and sequencer events from a MIDI source: chunks of
// a kind byte, a length byte and that many bytes. Kind 0 is a raw packet,
// kind 1 a sequencer event (its type and fields from the bytes), kind 2 a
// short message encoded to an event first. Returns the messages delivered.
int runMidiStreamInput(const uint8_t* data, size_t size);

// A device scanner with three sources and three destinations on the
// process's MIDI service, which must be the virtual one. run() starts a scan
// run and hands it the input as replies: each a source byte, then a message
// up to its F7. Returns the devices found, -1 without the virtual service.
class DeviceScanBench
{
public:
    DeviceScanBench();
    ~DeviceScanBench();
    int run(const uint8_t* data, size_t size);

private:
    struct Parts;
    std::unique_ptr<Parts> parts;
};
} // namespace tessary_editor::fuzz
