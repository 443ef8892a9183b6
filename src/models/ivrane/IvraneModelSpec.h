#pragma once

#include "models/controller/ControllerModelSpec.h"
#include "models/padkeyboard/IvraneLayout.h"

// The Ivrane's row additions: its default images and scene groups on the
// layout it shares with the Jelbor, and its protocol.
namespace ivrane
{
extern const ControllerModelSpec spec;

// The fourteen rows of the global data, one element per group: the MIDI
// settings (group 0, bytes 0, 16, 17), the velocity settings (group 1 from
// byte 8) and the common settings (group 2 from byte 32).
std::span<const ParameterGroup> globalGroups();

// Edit types of the three global tabs, in group order.
constexpr int firstGlobalEditType = 14;
constexpr int lastGlobalEditType = 16;
} // namespace ivrane
