#pragma once

#include "models/keyboard/KeyboardSysExGenerator.h"
#include "models/mivoss/MivossModelSpec.h"

// The Mivoss's scene dump for the SysEx file export.
class MivossSysExGenerator final : public KeyboardSysExGenerator
{
public:
    MivossSysExGenerator() : KeyboardSysExGenerator(mivossModelSpec) {}
};
