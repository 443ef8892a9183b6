/*
 * Gives the Cadrel spec and builds simulated Cadrel devices whose scenes hold the model's factory
 * default scene in place of the seeded images.
 */
#include "support/SimulatedCadrel.h"

#include "models/cadrel/CadrelModelSpec.h"

namespace tessary_test::SimulatedCadrel
{
const ControllerModelSpec& spec()
{
    return controller_models::cadrel;
}

std::unique_ptr<SimulatedController> make(tessary_editor::platform::VirtualMidiService& service,
                                          std::vector<SimulatedPortSpec> ports)
{
    auto device = std::make_unique<SimulatedController>(service, spec().deviceModel(), std::move(ports));
    loadFactoryImages(*device);
    return device;
}

void loadFactoryImages(SimulatedController& device)
{
    // Only the scenes are loaded here; the global image is left as the constructor made it.
    const SimulatedController::Bytes scene(cadrel::defaultScene.begin(), cadrel::defaultScene.end());
    for (int index = 0; index < spec().sceneCount; ++index)
        device.setScene(index, scene);
}
} // namespace tessary_test::SimulatedCadrel
