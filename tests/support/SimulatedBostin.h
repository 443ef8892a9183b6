#pragma once

#include "support/ControllerModelDouble.h"
#include "support/SimulatedController.h"

#include <memory>
#include <vector>

namespace tessary_test
{
// The Bostin pad controller as a device: first-generation protocol without
// the mode check, four scenes of 240 bytes and 64 bytes of global data, all
// as they leave the factory until something is written to it. The fault
// switches are the simulated controller's and device's.
namespace SimulatedBostin
{
const ControllerModelSpec& spec();

std::unique_ptr<SimulatedController> make(tessary_editor::platform::VirtualMidiService& service,
                                          std::vector<SimulatedPortSpec> ports);

// Puts the factory images into every scene and the global data.
void loadFactoryImages(SimulatedController& device);
} // namespace SimulatedBostin
} // namespace tessary_test
