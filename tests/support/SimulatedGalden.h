#pragma once

#include "support/ControllerModelDouble.h"
#include "support/SimulatedController.h"

#include <memory>
#include <vector>

namespace tessary_test
{
// The Galden fader controller as a device: first-generation protocol inside
// the mode check (mode 0 until a test says otherwise), its one scene of 339
// bytes as it leaves the factory until something is written to it, no global
// data. The fault switches are the simulated controller's and device's.
namespace SimulatedGalden
{
const ControllerModelSpec& spec();

std::unique_ptr<SimulatedController> make(tessary_editor::platform::VirtualMidiService& service,
                                          std::vector<SimulatedPortSpec> ports);

// Puts the factory image into the scene.
void loadFactoryImage(SimulatedController& device);
} // namespace SimulatedGalden
} // namespace tessary_test
