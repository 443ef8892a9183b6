/*
 * The Mivoss connection manager adds nothing of its own; the generic spec-driven manager gets
 * every transfer detail from mivossModelSpec.
 */
#pragma once

#include "models/controller/ControllerSpecConnectionManager.h"
#include "models/mivoss/MivossModelSpec.h"

// The Mivoss's transfer commands.
class MivossConnectionManager final : public ControllerSpecConnectionManager
{
public:
    MivossConnectionManager() : ControllerSpecConnectionManager(mivossModelSpec) {}
};
