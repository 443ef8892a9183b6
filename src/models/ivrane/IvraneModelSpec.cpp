#include "models/ivrane/IvraneModelSpec.h"

namespace ivrane
{
const ControllerModelSpec spec = familySpec(modelIndex, defaultScene().data(), defaultGlobal().data());
} // namespace ivrane
