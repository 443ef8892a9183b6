/*
 * Adds the Ambrel's own rules to the keyboard accessor's parameter reads and writes. Key cells get
 * number labels. The constant velocity value applies only on the constant curve, and key
 * parameters 1 to 4 apply only while the key sends control changes. The wheel steps the parameter
 * whose number equals the display type.
 */
#include "models/ambrel/AmbrelSceneDataAccessor.h"

#include "models/ambrel/AmbrelModelSpec.h"

namespace
{
using namespace ambrel;

// Keyboard group parameters; curveConst is the raw curve value that means the constant curve.
constexpr int velocityCurve = 1;
constexpr int constVelocity = 2;
constexpr int curveConst = 3;

// Key parameter 0 holds the assign type; its value 1 means control change.
constexpr int assignType = 0;
constexpr int controlChange = 1;

// The Mod Key and the keys follow the same enabling and wheel rules.
bool isKeyGroup(int group)
{
    return group == modKeyGroup || group == keyGroup;
}
} // namespace

AmbrelSceneDataAccessor::AmbrelSceneDataAccessor(StringTable* stringTable)
    : KeyboardSceneDataAccessor(ambrel::spec, stringTable)
{
}

juce::String AmbrelSceneDataAccessor::getElementLabel(const SceneData*, int group, int element) const
{
    if (group == keyGroup)
        return juce::String(element + 1);
    return {};
}

bool AmbrelSceneDataAccessor::isEnabled(const SceneData* scene, int group, int element, int parameter) const
{
    // Compares the raw value, so a curve of 3 enables parameter 2 and any other curve greys it
    // out.
    if (group == keyboardGroup && parameter == constVelocity)
        return getRawValue(scene, group, element, velocityCurve) == curveConst;
    // Parameter 0 and parameters past 4 stay enabled whatever the assign type.
    if (isKeyGroup(group) && parameter >= 1 && parameter <= 4)
        return parameterIs(scene, group, element, assignType, controlChange);
    return true;
}

bool AmbrelSceneDataAccessor::getWheelParameter(int& parameter, const SceneData*, int group, int,
                                                int displayType) const
{
    // The key cells show, and the wheel steps, the parameter the display type names.
    if (!isKeyGroup(group) || displayType < 0 || displayType >= numDisplayTypes)
        return false;
    // For example, display type 2 makes the wheel step parameter 2.
    parameter = displayType;
    return true;
}
