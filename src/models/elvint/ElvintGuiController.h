#pragma once

#include "models/controller/ControllerGuiController.h"

// The Elvint's panel. Its list is not in group order: the pitch button
// comes before the sustain and mod buttons, which share the Keys page.
class ElvintGuiController : public ControllerGuiController
{
public:
    explicit ElvintGuiController(StringTable* stringTable);

    static const ControllerPanel layout;
};
