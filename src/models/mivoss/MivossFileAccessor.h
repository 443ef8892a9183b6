/*
 * The Mivoss settings file is handled by the generic controller file accessor, which takes its
 * sizes and layout from mivossModelSpec.
 */
#pragma once

#include "models/controller/ControllerFileAccessor.h"
#include "models/mivoss/MivossModelSpec.h"

// The Mivoss's settings file (".mivoss_data").
class MivossFileAccessor final : public ControllerFileAccessor
{
public:
    MivossFileAccessor() : ControllerFileAccessor(mivossModelSpec) {}
};
