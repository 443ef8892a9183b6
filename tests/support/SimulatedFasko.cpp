/*
 * Builds a Fasko controller from its model spec's device model, then fills every scene and the
 * global data with the Fasko factory images.
 */
#include "support/SimulatedFasko.h"

#include "models/fasko/FaskoModelSpec.h"

namespace tessary_test::SimulatedFasko
{
const ControllerModelSpec& spec()
{
    return controller_models::fasko;
}

std::unique_ptr<SimulatedController> make(tessary_editor::platform::VirtualMidiService& service,
                                          std::vector<SimulatedPortSpec> ports)
{
    auto device = std::make_unique<SimulatedController>(service, spec().deviceModel(), std::move(ports));
    // The images are loaded only after the constructor has sized the device from the spec.
    loadFactoryImages(*device);
    return device;
}

void loadFactoryImages(SimulatedController& device)
{
    const SimulatedController::Bytes scene(fasko::defaultScene.begin(), fasko::defaultScene.end());
    // All scenes, as many as the spec's scene count, get the same copy of the default scene.
    for (int index = 0; index < spec().sceneCount; ++index)
        device.setScene(index, scene);
    device.setGlobal(SimulatedController::Bytes(fasko::defaultGlobal.begin(), fasko::defaultGlobal.end()));
}
} // namespace tessary_test::SimulatedFasko
