#pragma once

#include "support/SimulatedController.h"

namespace tessary_test
{
// The Kavrin: a second-generation controller with the mode check, eight
// scenes of 240 bytes and 128 bytes of global data, starting from the
// device's own default images, that also takes part in the touch-pad
// calibration: it acknowledges each calibration command on its channel.
class SimulatedKavrin : public SimulatedController
{
public:
    static constexpr unsigned int familyId = 0x136;

    SimulatedKavrin(tessary_editor::platform::VirtualMidiService& service, std::vector<SimulatedPortSpec> ports);
    ~SimulatedKavrin() override;

    static Model kavrinModel();

    // The calibration codes received so far, in order.
    std::vector<int> getCalibrationCodes() const;

    // Calibration misbehaviour.
    std::atomic<bool> calibrationSilent{false}; // no acknowledgement
    std::atomic<bool> calibrationNak{false};    // NAK in place of the acknowledgement

protected:
    void handleMessage(int port, const Bytes& message) override;

private:
    mutable std::mutex calibrationLock;
    std::vector<int> calibrationCodes;
};
} // namespace tessary_test
