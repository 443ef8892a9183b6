#pragma once

#include "models/controller/ControllerGuiController.h"

// The Mivoss's panel: common settings, keyboard, mod wheel, assignable switch
// and wireless.
class MivossGuiController : public ControllerGuiController
{
public:
    explicit MivossGuiController(StringTable* stringTable);

    static const ControllerPanel layout;
};
