/*
 * Builds the Jelbor controller. jelborModel supplies the family id, generation and sizes to the
 * base constructor. The constructor then copies the default scene into each of the sceneCount
 * scenes and loads the default global image.
 */
#include "support/SimulatedJelbor.h"

#include "models/jelbor/JelborModelSpec.h"

namespace tessary_test
{
SimulatedJelbor::SimulatedJelbor(tessary_editor::platform::VirtualMidiService& midiService,
                                 std::vector<SimulatedPortSpec> portSpecs)
    : SimulatedController(midiService, jelborModel(), std::move(portSpecs))
{
    const auto& scene = jelbor::defaultScene();
    for (int i = 0; i < jelbor::sceneCount; ++i)
        setScene(i, Bytes(scene.begin(), scene.end()));
    const auto& globalImage = jelbor::defaultGlobal();
    setGlobal(Bytes(globalImage.begin(), globalImage.end()));
}

SimulatedController::Model SimulatedJelbor::jelborModel()
{
    return {familyId, Generation::first, jelbor::sceneCount, jelbor::sceneSize, jelbor::globalSize, true};
}
} // namespace tessary_test
