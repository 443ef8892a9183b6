#pragma once

#include "models/controller/ControllerModelSpec.h"

#include <optional>

// The sub id a first-generation controller's messages start with. Models that use the
// member id read it from the current environment's device at the time of the
// call; without an environment there is none.
class ControllerSubId
{
public:
    static std::optional<int> current(const ControllerModelSpec& spec);

    // What a transfer command starts with: the model's fallback when there is
    // no environment (the command's identity reply replaces it anyway).
    static int forCommand(const ControllerModelSpec& spec);
};
