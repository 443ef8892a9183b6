#pragma once

#include <cstddef>
#include <cstdint>

namespace tessary_editor::fuzz
{
// One reply handed to one of the fourteen reply handlers: byte 0 picks the
// handler, byte 1 the transfer's state (item indexes, all items), the rest
// is the reply as it came in.
int runOrliskReplyInput(const uint8_t* data, size_t size);

// Byte 0 picks the reader (bits 0-1: document, project, scale, control
// mapping) and, with bit 2, makes the digest right so that what stands
// behind it is read too; the rest is the file. Returns 1 when it was read.
int runOrliskFileInput(const uint8_t* data, size_t size);
} // namespace tessary_editor::fuzz
