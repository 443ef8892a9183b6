#pragma once

#include "platform/VirtualMidiService.h"

namespace tessary_test
{
// The process's virtual MIDI service, installed as the MIDI service of every
// client made in the test process (on first call).
tessary_editor::platform::VirtualMidiService& virtualMidiService();
} // namespace tessary_test
