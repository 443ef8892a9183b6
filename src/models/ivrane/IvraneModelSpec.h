#pragma once

#include "models/controller/ControllerModelSpec.h"
#include "models/padkeyboard/IvraneLayout.h"

// The Ivrane's row additions: its default images and scene groups on the
// layout it shares with the Jelbor, and its protocol.
namespace ivrane
{
extern const ControllerModelSpec spec;
} // namespace ivrane
