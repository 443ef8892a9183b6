#pragma once

#include "support/ControllerModelDouble.h"
#include "support/SimulatedController.h"

#include <memory>
#include <vector>

namespace tessary_test
{
// The Cadrel fader controller as a device: first-generation protocol without
// the mode check, four scenes of 256 bytes and no global data, all as they
// leave the factory until something is written to it. The fault switches are
// the simulated controller's and device's.
namespace SimulatedCadrel
{
const ControllerModelSpec& spec();

std::unique_ptr<SimulatedController> make(tessary_editor::platform::VirtualMidiService& service,
                                          std::vector<SimulatedPortSpec> ports);

// Puts the factory image into every scene.
void loadFactoryImages(SimulatedController& device);
} // namespace SimulatedCadrel
} // namespace tessary_test
