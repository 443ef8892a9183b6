#pragma once

#include <cstddef>
#include <cstdint>

namespace tessary_editor::fuzz
{
// One reply handed to one of the fourteen reply handlers: byte 0 picks the
// handler, byte 1 the transfer's state (item indexes, all items), the rest
// is the reply as it came in.
int runOrliskReplyInput(const uint8_t* data, size_t size);

// The bytes of a document file, and of each single-item file kind, as they
// are and again with the digest made right. Returns the reads that succeeded.
int runOrliskFileInput(const uint8_t* data, size_t size);
} // namespace tessary_editor::fuzz
