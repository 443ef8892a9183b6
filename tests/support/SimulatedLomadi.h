#pragma once

#include "support/SimulatedController.h"

namespace tessary_test
{
// The Lomadi: a second-generation controller with the mode check, five
// scenes of 560 bytes and 128 bytes of global data, starting from the
// device's own default images.
class SimulatedLomadi : public SimulatedController
{
public:
    static constexpr unsigned int familyId = 0x137;

    SimulatedLomadi(tessary_editor::platform::VirtualMidiService& service,
                    std::vector<SimulatedPortSpec> ports);

    static Model lomadiModel();
};
} // namespace tessary_test
