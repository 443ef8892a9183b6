#pragma once

#include <cstddef>
#include <cstdint>

namespace tessary_editor::fuzz
{
// One received message classified as a Pelvoy transfer classifies it, and
// a dump of either size unpacked as the commands unpack it. Returns the kind.
int runPelvoyReplyInput(const uint8_t* data, size_t size);
} // namespace tessary_editor::fuzz
