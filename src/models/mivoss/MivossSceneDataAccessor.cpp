/*
 * Answers, for the Mivoss, whether a parameter can be edited and which parameter a wheel cell
 * shows. isEnabled reads other values of the same scene and element: the constant velocity depends
 * on the velocity curve, and mod wheel parameters 1 to 3 depend on the wheel enable switch.
 */
#include "models/mivoss/MivossSceneDataAccessor.h"

#include "models/mivoss/MivossModelSpec.h"

namespace
{
using namespace mivoss;

constexpr int velocityCurve = 1;
constexpr int constVelocity = 2;
constexpr int curveConst = 8;

constexpr int wheelEnable = 0;
constexpr int enabled = 1;

constexpr int controlChangeNumberDisplay = 1;
constexpr int switchCcNumber = 0;
} // namespace

MivossSceneDataAccessor::MivossSceneDataAccessor(StringTable* stringTable)
    : KeyboardSceneDataAccessor(mivoss::spec, stringTable)
{
}

bool MivossSceneDataAccessor::isEnabled(const SceneData* scene, int group, int element, int parameter) const
{
    // Enabled only while the raw curve value is 8; with curve 3, for example, the constant
    // velocity is greyed out.
    if (group == keyboardGroup && parameter == constVelocity)
        return getRawValue(scene, group, element, velocityCurve) == curveConst;
    if (group == modWheelGroup && parameter >= 1 && parameter <= 3)
        return parameterIs(scene, group, element, wheelEnable, enabled);
    return true;
}

bool MivossSceneDataAccessor::getWheelParameter(int& parameter, const SceneData*, int group, int,
                                                int displayType) const
{
    // Mod wheel display types map one to one, so display type 2 shows parameter 2.
    if (group == modWheelGroup && displayType >= 0 && displayType < numDisplayTypes)
    {
        parameter = displayType;
        return true;
    }
    // The switch cell shows only its CC number.
    if (group == assignableSwitchGroup && displayType == controlChangeNumberDisplay)
    {
        parameter = switchCcNumber;
        return true;
    }
    return false;
}
