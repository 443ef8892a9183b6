/*
 * Builds the Ivrane controller. ivraneModel supplies the family id, generation and sizes to the
 * base constructor. The constructor then copies the default scene into each of the sceneCount
 * scenes and loads the default global image.
 */
#include "support/SimulatedIvrane.h"

#include "models/padkeyboard/IvraneModelSpec.h"

namespace tessary_test
{
SimulatedIvrane::SimulatedIvrane(tessary_editor::platform::VirtualMidiService& midiService,
                                 std::vector<SimulatedPortSpec> portSpecs)
    : SimulatedController(midiService, ivraneModel(), std::move(portSpecs))
{
    const auto& scene = ivrane::defaultScene();
    for (int i = 0; i < ivrane::sceneCount; ++i)
        setScene(i, Bytes(scene.begin(), scene.end()));
    const auto& globalImage = ivrane::defaultGlobal();
    setGlobal(Bytes(globalImage.begin(), globalImage.end()));
}

SimulatedController::Model SimulatedIvrane::ivraneModel()
{
    return {familyId, Generation::first, ivrane::sceneCount, ivrane::sceneSize, ivrane::globalSize, true};
}
} // namespace tessary_test
