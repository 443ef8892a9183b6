/*
 * Gives the Bostin spec and builds simulated Bostin devices. Their scenes and global data hold the
 * model's factory defaults in place of the simulated controller's seeded images.
 */
#include "support/SimulatedBostin.h"

#include "models/bostin/BostinModelSpec.h"

namespace tessary_test::SimulatedBostin
{
const ControllerModelSpec& spec()
{
    return controller_models::bostin;
}

std::unique_ptr<SimulatedController> make(tessary_editor::platform::VirtualMidiService& service,
                                          std::vector<SimulatedPortSpec> ports)
{
    auto device = std::make_unique<SimulatedController>(service, spec().deviceModel(), std::move(ports));
    // This overwrites the seeded images that the constructor made.
    loadFactoryImages(*device);
    return device;
}

void loadFactoryImages(SimulatedController& device)
{
    const SimulatedController::Bytes scene(bostin::defaultScene.begin(), bostin::defaultScene.end());
    // The same default scene goes to every index below the spec's scene count.
    for (int index = 0; index < spec().sceneCount; ++index)
        device.setScene(index, scene);
    device.setGlobal(SimulatedController::Bytes(bostin::defaultGlobal.begin(), bostin::defaultGlobal.end()));
}
} // namespace tessary_test::SimulatedBostin
