#include "framework/SceneDataAccessor.h"

#include "framework/ParameterTableAccess.h"
#include "framework/SceneData.h"
#include "framework/StringTable.h"

SceneDataAccessor::SceneDataAccessor(int model, SceneParameterTable* parameterTable, StringTable* stringTable,
                                     SceneData* defaults)
    : modelIndex(model), table(parameterTable), strings(stringTable), defaultScene(defaults)
{
}

SceneDataAccessor::~SceneDataAccessor() = default;

juce::String SceneDataAccessor::getSceneName(const SceneData*) const
{
    return {};
}

void SceneDataAccessor::setSceneName(SceneData*, const juce::String&) {}

juce::String SceneDataAccessor::getControllerName(const SceneData*, int group) const
{
    return strings != nullptr ? strings->getString("ControllerNames", group) : juce::String();
}

ParameterBlockData SceneDataAccessor::getBlock(const SceneData* scene,
                                               const ParameterInformation* control) const
{
    ParameterBlockData block;
    if (scene == nullptr || control == nullptr)
        return block;
    block.modelId = modelIndex;
    block.editType = control->editType;
    block.sourceControllerId = control->group;
    block.sourceControllerIndex = control->element;
    const int count = table != nullptr ? table->getParameterCount(control->group) : 0;
    for (int parameter = 0; parameter < count; ++parameter)
        block.addPair(parameter, getRawValue(scene, control->group, control->element, parameter));
    return block;
}

void SceneDataAccessor::setBlock(SceneData* scene, const ParameterInformation* control,
                                 const ParameterBlockData& block)
{
    if (scene == nullptr || control == nullptr || block.modelId != modelIndex)
        return;
    // The target control's place, not the source's.
    for (const auto& pair : block.pairs)
        setRawValue(scene, control->group, control->element, pair.parameterId, pair.value);
}

void SceneDataAccessor::initialiseBlock(SceneData* scene, const ParameterInformation* control)
{
    if (scene == nullptr || control == nullptr || defaultScene == nullptr)
        return;
    const int count = table != nullptr ? table->getParameterCount(control->group) : 0;
    for (int parameter = 0; parameter < count; ++parameter)
        setRawValue(scene, control->group, control->element, parameter,
                    getRawValue(defaultScene.get(), control->group, control->element, parameter));
}

juce::String SceneDataAccessor::getParameterName(const SceneData*, int group, int element,
                                                 int parameter) const
{
    return ParameterTableAccess::getParameterName(table.get(), strings, group, element, parameter);
}

int SceneDataAccessor::getValue(const SceneData* scene, int group, int element, int parameter) const
{
    return getRawValue(scene, group, element, parameter);
}

void SceneDataAccessor::setValue(SceneData* scene, int group, int element, int parameter, int value)
{
    setRawValue(scene, group, element, parameter, value);
}

int SceneDataAccessor::getRawValue(const SceneData* scene, int group, int element, int parameter) const
{
    return ParameterTableAccess::getRawValue(table.get(), scene, group, element, parameter);
}

void SceneDataAccessor::setRawValue(SceneData* scene, int group, int element, int parameter, int value)
{
    ParameterTableAccess::setRawValue(table.get(), scene, group, element, parameter, value);
}

int SceneDataAccessor::getMin(const SceneData*, int group, int element, int parameter) const
{
    return ParameterTableAccess::getMin(table.get(), group, element, parameter);
}

int SceneDataAccessor::getMax(const SceneData*, int group, int element, int parameter) const
{
    return ParameterTableAccess::getMax(table.get(), group, element, parameter);
}

juce::String SceneDataAccessor::getValueText(const SceneData* scene, int group, int element,
                                             int parameter) const
{
    return getValueTextOf(scene, group, element, parameter, getValue(scene, group, element, parameter));
}

juce::String SceneDataAccessor::getValueTextOf(const SceneData*, int group, int element, int parameter,
                                               int value) const
{
    return ParameterTableAccess::getValueTextOf(table.get(), strings, group, element, parameter, value);
}
