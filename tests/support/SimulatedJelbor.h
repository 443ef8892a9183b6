#pragma once

#include "support/SimulatedController.h"

namespace tessary_test
{
// The Jelbor: the Ivrane's protocol with the mode check under its own id,
// sixteen scenes of 640 bytes and 104 bytes of global data, starting from
// the device's own default images.
class SimulatedJelbor : public SimulatedController
{
public:
    static constexpr unsigned int familyId = 0x127;

    SimulatedJelbor(tessary_editor::platform::VirtualMidiService& service, std::vector<SimulatedPortSpec> ports);

    static Model jelborModel();
};
} // namespace tessary_test
