/*
 * Reads and writes Nembra scenes through the shared keyboard accessor, which is given a Nembra
 * parameter table and a default scene. Whether a parameter applies, and which one the wheel edits,
 * both come from the shared joystick rules.
 */
#include "models/nembra/NembraSceneDataAccessor.h"

#include "models/keyboard/KeyboardJoystickRules.h"
#include "models/nembra/NembraModelSpec.h"
#include "models/nembra/NembraSceneData.h"
#include "models/nembra/NembraSceneParameterTable.h"

NembraSceneDataAccessor::NembraSceneDataAccessor(StringTable* stringTable)
    : KeyboardSceneDataAccessor(nembraModelSpec, new NembraSceneParameterTable(), stringTable,
                                new NembraSceneData())
{
}

bool NembraSceneDataAccessor::isEnabled(const SceneData* scene, int group, int element, int parameter) const
{
    return KeyboardJoystickRules::isEnabled(*this, scene, group, element, parameter);
}

bool NembraSceneDataAccessor::getWheelParameter(int& parameter, const SceneData*, int group, int,
                                                int displayType) const
{
    // The scene and the element are ignored; only the group and the display type pick the
    // parameter.
    return KeyboardJoystickRules::getWheelParameter(parameter, group, displayType);
}
