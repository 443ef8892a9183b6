/*
 * Builds the Kavrin controller, which also answers calibration commands. handleMessage matches the
 * 13-byte command addressed to the device's channel, records its code byte under calibrationLock,
 * and replies with an acknowledgement or a NAK unless calibration is silenced. Every other message
 * goes to SimulatedController. The destructor vanishes first, so no delivery reaches the
 * calibration state while it is being destroyed.
 */
#include "support/SimulatedKavrin.h"

#include "models/kavrin/KavrinModelSpec.h"

namespace tessary_test
{
SimulatedKavrin::SimulatedKavrin(tessary_editor::platform::VirtualMidiService& midiService,
                                 std::vector<SimulatedPortSpec> portSpecs)
    : SimulatedController(midiService, kavrinModel(), std::move(portSpecs))
{
    const Bytes scene(kavrin::defaultSceneImage, kavrin::defaultSceneImage + kavrin::sceneSize);
    // The scene count, 8, comes from kavrinModel.
    for (int i = 0; i < kavrinModel().sceneCount; ++i)
        setScene(i, scene);
    setGlobal(Bytes(kavrin::defaultGlobalImage, kavrin::defaultGlobalImage + kavrin::globalSize));
}

SimulatedKavrin::~SimulatedKavrin()
{
    // Stops the service-thread deliveries before calibrationCodes and calibrationLock are
    // destroyed.
    vanish();
}

SimulatedController::Model SimulatedKavrin::kavrinModel()
{
    return {familyId, Generation::second, 8, kavrin::sceneSize, kavrin::globalSize, true};
}

std::vector<int> SimulatedKavrin::getCalibrationCodes() const
{
    std::lock_guard<std::mutex> guard(calibrationLock);
    return calibrationCodes;
}

// Every byte is matched except index 11, the code. Byte 2 is 0x40 ORed with the current channel,
// so a device on channel 3 expects 0x43.
void SimulatedKavrin::handleMessage(int port, const Bytes& m)
{
    // F0 42 4c 00 01 36 03 00 00 1D 01 kk F7 on the device's channel.
    const bool calibration = m.size() == 13 && m[0] == 0xF0 && m[1] == 0x42 && m[2] == (0x40 | channel.load()) &&
                             m[3] == 0x00 && m[4] == 0x01 && m[5] == 0x36 && m[6] == 0x03 && m[7] == 0x00 &&
                             m[8] == 0x00 && m[9] == 0x1D && m[10] == 0x01 && m[12] == 0xF7;
    if (!calibration)
    {
        SimulatedController::handleMessage(port, m);
        return;
    }
    {
        std::lock_guard<std::mutex> guard(calibrationLock);
        // The code is recorded before the silence check, so silenced commands still show up in
        // getCalibrationCodes.
        calibrationCodes.push_back(m[11]);
    }
    if (calibrationSilent)
        return;
    // 0x24 is sent when calibrationNak is set and 0x23 otherwise.
    const std::uint8_t reply = calibrationNak ? 0x24 : 0x23;
    // this-> is needed because the local variable named reply hides the method.
    this->reply(port, {0xF0, 0x42, (std::uint8_t)(0x40 | channel.load()), 0x00, 0x01, 0x36, 0x01, 0x00, 0x00, reply,
                       0xF7});
}
} // namespace tessary_test
