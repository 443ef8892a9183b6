#include "models/ivrane/IvraneModelSpec.h"

namespace ivrane
{
const ControllerModelSpec spec{
    modelIndex,
    sceneSize,
    defaultScene().data(),
    "IvraneParameterStrings",
    ControllerSubIdSource::fixed,
    0,
    0,
    sceneGroups(),
    {},
    {},
    // First generation, every command inside the mode check, the scene write plain.
    {ControllerProtocol::Generation::first, true, false},
    defaultGlobal().data(),
};
} // namespace ivrane
