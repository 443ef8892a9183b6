/*
 * Reads and writes Hestra scenes through the shared keyboard scene accessor, built from the model
 * spec with its own parameter table and default-image scene. Enabling and the wheel parameter are
 * handed to KeyboardJoystickRules.
 */
#include "models/hestra/HestraSceneDataAccessor.h"

#include "models/hestra/HestraModelSpec.h"
#include "models/hestra/HestraSceneData.h"
#include "models/hestra/HestraSceneParameterTable.h"
#include "models/keyboard/KeyboardJoystickRules.h"

// Both the parameter table and the scene data are allocated here and passed to the base.
HestraSceneDataAccessor::HestraSceneDataAccessor(StringTable* stringTable)
    : KeyboardSceneDataAccessor(hestraModelSpec, new HestraSceneParameterTable(), stringTable,
                                new HestraSceneData())
{
}

bool HestraSceneDataAccessor::isEnabled(const SceneData* scene, int group, int element, int parameter) const
{
    return KeyboardJoystickRules::isEnabled(*this, scene, group, element, parameter);
}

// Scene and element are ignored, so the answer depends only on group and display type.
bool HestraSceneDataAccessor::getWheelParameter(int& parameter, const SceneData*, int group, int,
                                                int displayType) const
{
    return KeyboardJoystickRules::getWheelParameter(parameter, group, displayType);
}
