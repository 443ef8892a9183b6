#pragma once

#include "models/controller/ControllerGuiController.h"

// The Dovra's panel: common settings, keyboard and mod wheel.
class DovraGuiController : public ControllerGuiController
{
public:
    explicit DovraGuiController(StringTable* stringTable);

    static const ControllerPanel layout;
};
