/*
 * Builds the simulated device for a model-table row by matching the row's index, first against the
 * keyboard models and then against each named model in turn. A keyboard model gets a
 * first-generation protocol with one scene filled from its spec's default image and no global
 * data. The Pelvoy row gets a second-generation protocol with a member byte, sizes taken from the
 * row itself, and every scene labelled with its number. A row that matches nothing yields null.
 * The port specs are moved into whichever device is built.
 */
#include "support/SimulatedControllers.h"

#include "support/KeyboardModels.h"
#include "support/SimulatedBostin.h"
#include "support/SimulatedCadrel.h"
#include "support/SimulatedFasko.h"
#include "support/SimulatedGalden.h"
#include "support/SimulatedIvrane.h"
#include "support/SimulatedJelbor.h"
#include "support/SimulatedKavrin.h"
#include "support/SimulatedLomadi.h"

#include "midi/ModelTable.h"
#include "models/jelbor/JelborModelSpec.h"
#include "models/kavrin/KavrinModelSpec.h"
#include "models/lomadi/LomadiModelSpec.h"
#include "models/padkeyboard/IvraneLayout.h"
#include "models/pelvoy/PelvoyModelSpec.h"

#include <juce_core/juce_core.h>

namespace tessary_test
{
std::unique_ptr<SimulatedController>
makeSimulatedController(tessary_editor::platform::VirtualMidiService& service, const ModelTableRow& row,
                        std::vector<SimulatedPortSpec> ports)
{
    for (const auto& model : keyboard_test::allKeyboardModels())
    {
        if (model.modelIndex != row.index)
            continue;
        // One scene of the spec's scene size under the row's family id, with a global size of 0.
        const SimulatedController::Model protocol{
            row.familyId, SimulatedController::Generation::first, 1, model.spec->sceneSize, 0, false};
        auto controller = std::make_unique<SimulatedController>(service, protocol, std::move(ports));
        // Only scene 0 is filled: the spec's scene size in bytes, copied from the start of its
        // default image.
        controller->setScene(0, SimulatedController::Bytes(model.spec->defaultImage,
                                                           model.spec->defaultImage + model.spec->sceneSize));
        return controller;
    }
    if (row.index == SimulatedBostin::spec().modelIndex)
        return SimulatedBostin::make(service, std::move(ports));
    if (row.index == SimulatedFasko::spec().modelIndex)
        return SimulatedFasko::make(service, std::move(ports));
    if (row.index == SimulatedGalden::spec().modelIndex)
        return SimulatedGalden::make(service, std::move(ports));
    if (row.index == SimulatedCadrel::spec().modelIndex)
        return SimulatedCadrel::make(service, std::move(ports));
    if (row.index == ivrane::modelIndex)
        return std::make_unique<SimulatedIvrane>(service, std::move(ports));
    if (row.index == jelbor::modelIndex)
        return std::make_unique<SimulatedJelbor>(service, std::move(ports));
    // The Kavrin also takes part in the touch-pad calibration.
    if (row.index == kavrin::modelIndex)
        return std::make_unique<SimulatedKavrin>(service, std::move(ports));
    if (row.index == lomadi::modelIndex)
        return std::make_unique<SimulatedLomadi>(service, std::move(ports));
    if (row.index == pelvoy::modelIndex)
    {
        // Each scene named after its number.
        const SimulatedController::Model protocol{
            row.familyId,   SimulatedController::Generation::secondWithMemberByte,
            row.sceneCount, row.sceneSize,
            row.globalSize, true};
        auto controller = std::make_unique<SimulatedController>(service, protocol, std::move(ports));
        // The member id goes into the identity and search replies the base device builds.
        controller->memberId = 1;
        const auto& scene = pelvoy::defaultScene();
        for (int index = 0; index < row.sceneCount; ++index)
        {
            // Each scene starts as a copy of the default scene, and its first bytes are then
            // overwritten with the label. For example, index 2 writes the 7 bytes of "Scene 3"; no
            // terminator is written and later bytes keep the default image's values.
            SimulatedController::Bytes bytes(scene.begin(), scene.end());
            const auto name = juce::String("Scene ") + juce::String(index + 1);
            for (int i = 0; i < name.length(); ++i)
                bytes[(size_t) i] = (std::uint8_t) name[i];
            controller->setScene(index, bytes);
        }
        const auto& global = pelvoy::defaultGlobal();
        controller->setGlobal(SimulatedController::Bytes(global.begin(), global.end()));
        return controller;
    }
    // Reached only when no keyboard model and no named model has this index.
    return nullptr;
}
} // namespace tessary_test
