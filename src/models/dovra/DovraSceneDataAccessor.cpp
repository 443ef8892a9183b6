/*
 * Adds the Dovra's own rules to the keyboard accessor built from dovra::spec. It decides which
 * parameters apply, given the scene's current values. It also decides which parameter a wheel turn
 * on a display type changes.
 */
#include "models/dovra/DovraSceneDataAccessor.h"

#include "models/dovra/DovraModelSpec.h"

namespace
{
using namespace dovra;

constexpr int velocityCurve = 1;
constexpr int constVelocity = 2;
constexpr int curveConst = 8;

constexpr int wheelEnable = 0;
constexpr int enabled = 1;
} // namespace

DovraSceneDataAccessor::DovraSceneDataAccessor(StringTable* stringTable)
    : KeyboardSceneDataAccessor(dovra::spec, stringTable)
{
}

bool DovraSceneDataAccessor::isEnabled(const SceneData* scene, int group, int element, int parameter) const
{
    // Constant velocity applies only while the curve parameter's raw value equals curveConst: a
    // raw 8 enables it, and a raw 3 disables it.
    if (group == keyboardGroup && parameter == constVelocity)
        return getRawValue(scene, group, element, velocityCurve) == curveConst;
    if (group == modWheelGroup && parameter >= 1 && parameter <= 3)
        return parameterIs(scene, group, element, wheelEnable, enabled);
    return true;
}

bool DovraSceneDataAccessor::getWheelParameter(int& parameter, const SceneData*, int group, int,
                                               int displayType) const
{
    if (group != modWheelGroup || displayType < 0 || displayType >= numDisplayTypes)
        return false;
    parameter = displayType;
    return true;
}
