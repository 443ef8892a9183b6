/*
 * Builds the Lomadi controller. lomadiModel supplies the family id, generation and sizes to the
 * base constructor. The constructor then copies the default scene into each of the sceneCount
 * scenes and loads the default global image.
 */
#include "support/SimulatedLomadi.h"

#include "models/lomadi/LomadiModelSpec.h"

namespace tessary_test
{
SimulatedLomadi::SimulatedLomadi(tessary_editor::platform::VirtualMidiService& midiService,
                                 std::vector<SimulatedPortSpec> portSpecs)
    : SimulatedController(midiService, lomadiModel(), std::move(portSpecs))
{
    const auto& scene = lomadi::defaultScene();
    for (int i = 0; i < lomadi::sceneCount; ++i)
        setScene(i, Bytes(scene.begin(), scene.end()));
    const auto& globalImage = lomadi::defaultGlobal();
    setGlobal(Bytes(globalImage.begin(), globalImage.end()));
}

SimulatedController::Model SimulatedLomadi::lomadiModel()
{
    return {familyId, Generation::second, lomadi::sceneCount, lomadi::sceneSize, lomadi::globalSize, true};
}
} // namespace tessary_test
