#pragma once

#include "support/ControllerModelDouble.h"
#include "support/SimulatedController.h"

#include <memory>
#include <vector>

namespace tessary_test
{
// The Fasko pad controller as a device: first-generation protocol inside the
// mode check, four scenes of 97 bytes and 47 bytes of global data, all as
// they leave the factory until something is written to it. The fault
// switches (mode among them) are the simulated controller's and device's.
namespace SimulatedFasko
{
const ControllerModelSpec& spec();

std::unique_ptr<SimulatedController> make(tessary_editor::platform::VirtualMidiService& service,
                                          std::vector<SimulatedPortSpec> ports);

// Puts the factory images into every scene and the global data.
void loadFactoryImages(SimulatedController& device);
} // namespace SimulatedFasko
} // namespace tessary_test
