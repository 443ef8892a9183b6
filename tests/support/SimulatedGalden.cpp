/*
 * Builds a Galden controller from its model spec's device model and puts the factory image into
 * scene 0, the only scene it loads; no global data is set.
 */
#include "support/SimulatedGalden.h"

#include "models/galden/GaldenModelSpec.h"

namespace tessary_test::SimulatedGalden
{
const ControllerModelSpec& spec()
{
    return controller_models::galden;
}

std::unique_ptr<SimulatedController> make(tessary_editor::platform::VirtualMidiService& service,
                                          std::vector<SimulatedPortSpec> ports)
{
    auto device = std::make_unique<SimulatedController>(service, spec().deviceModel(), std::move(ports));
    loadFactoryImage(*device);
    return device;
}

void loadFactoryImage(SimulatedController& device)
{
    device.setScene(0, SimulatedController::Bytes(galden::defaultScene.begin(), galden::defaultScene.end()));
}
} // namespace tessary_test::SimulatedGalden
