#include "models/controller/ControlDisplayOperator.h"

#include "framework/DataCenter.h"
#include "framework/DeviceEnvironment.h"
#include "framework/ParameterInformation.h"
#include "framework/SceneDataAccessor.h"

void ControlDisplayOperator::getDisplayStrings(juce::StringArray& lines, int displayType,
                                                       const ParameterInformation* control,
                                                       DeviceEnvironment* environment)
{
    if (control == nullptr || environment == nullptr)
        return;
    const auto* scene = DataCenter::getCurrentSceneData(environment->getDataCenter());
    if (scene == nullptr && !readsWithoutScene())
        return;
    const auto* accessor = environment->getSceneDataAccessor();
    if (accessor == nullptr)
        return;
    appendLines(lines, displayType, ControlValues(*accessor, scene, control->group, control->element));
}

ControlDisplayOperator::ControlValues::ControlValues(const SceneDataAccessor& sceneAccessor,
                                                             const SceneData* currentScene, int controlGroup,
                                                             int controlElement)
    : accessor(sceneAccessor), scene(currentScene), group(controlGroup), element(controlElement)
{
}

int ControlDisplayOperator::ControlValues::value(int parameter) const
{
    return scene != nullptr ? accessor.getValue(scene, group, element, parameter) : 0;
}

juce::String ControlDisplayOperator::ControlValues::text(int parameter) const
{
    return scene != nullptr ? accessor.getValueText(scene, group, element, parameter) : juce::String();
}

int ControlDisplayOperator::ControlValues::shownParameter(int displayType) const
{
    int parameter = -1;
    if (!accessor.getWheelParameter(parameter, scene, group, element, displayType))
        return -1;
    return parameter;
}

int ControlDisplayOperator::ControlValues::sceneValue(int otherGroup, int otherElement, int parameter) const
{
    return scene != nullptr ? accessor.getValue(scene, otherGroup, otherElement, parameter) : 0;
}

const StringTable* ControlDisplayOperator::ControlValues::strings() const
{
    return accessor.getStringTable();
}

juce::String ControlDisplayOperator::ControlValues::textOf(int parameter, int shown) const
{
    return scene != nullptr ? accessor.getValueTextOf(scene, group, element, parameter, shown) : juce::String();
}
