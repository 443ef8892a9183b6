#pragma once

#include "support/SimulatedController.h"

#include <memory>
#include <vector>

struct ModelTableRow;

namespace tessary_test
{
// The simulated device of a controller model of the model table, holding
// the images the model leaves the factory with; null for a model that is no
// controller.
std::unique_ptr<SimulatedController>
makeSimulatedController(tessary_editor::platform::VirtualMidiService& service, const ModelTableRow& row,
                        std::vector<SimulatedPortSpec> ports);
} // namespace tessary_test
