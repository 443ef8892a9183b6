#pragma once

#include "framework/DeviceEnvironmentFactory.h"

#include <span>

// The panel controllers of every controller model, by model index.
class PanelControllerTable
{
public:
    // Empty for indexes without a classic panel (0 to 2, out of range).
    static std::span<const PanelControllerRun> runsFor(int modelIndex);
};
