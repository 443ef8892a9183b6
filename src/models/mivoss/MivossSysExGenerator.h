#pragma once

#include "models/controller/ControllerSysExGenerator.h"
#include "models/mivoss/MivossModelSpec.h"

// The Mivoss's scene dump for the SysEx file export.
class MivossSysExGenerator final : public ControllerSysExGenerator
{
public:
    MivossSysExGenerator() : ControllerSysExGenerator(mivossModelSpec) {}
};
