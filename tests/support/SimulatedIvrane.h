#pragma once

#include "support/SimulatedController.h"

namespace tessary_test
{
// The Ivrane: a first-generation controller with the mode check, sixteen
// scenes of 640 bytes and 88 bytes of global data, starting from the
// device's own default images.
class SimulatedIvrane : public SimulatedController
{
public:
    static constexpr unsigned int familyId = 0x11C;

    SimulatedIvrane(tessary_editor::platform::VirtualMidiService& service, std::vector<SimulatedPortSpec> ports);

    static Model ivraneModel();
};
} // namespace tessary_test
