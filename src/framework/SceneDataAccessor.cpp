/*
 * Implements the table-driven part of a model's scene accessor by forwarding each operation to
 * ParameterTableAccess with the owned table and the shared string table. Values go through
 * getRawValue and setRawValue, so an id outside the table, or a null scene, reads 0 and writes
 * nothing. Blocks are read from and written to a control's group and element. initialiseBlock
 * copies a control's values from the default scene the accessor owns.
 */
#include "framework/SceneDataAccessor.h"

#include "base/StringTable.h"
#include "framework/ParameterTableAccess.h"
#include "framework/SceneData.h"

SceneDataAccessor::SceneDataAccessor(int model, SceneParameterTable* parameterTable, StringTable* stringTable,
                                     SceneData* defaults, ValueTextWithoutData textWithoutScene)
    : modelIndex(model), table(parameterTable), strings(stringTable), defaultScene(defaults),
      withoutScene(textWithoutScene)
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
    // The scene is not consulted; the name depends on the group only.
    return strings != nullptr ? strings->getString("ControllerNames", group) : juce::String();
}

ParameterBlockData SceneDataAccessor::getBlock(const SceneData* scene,
                                               const ParameterInformation* control) const
{
    // A null scene or control gives an empty block, without the model's tag.
    if (scene == nullptr || control == nullptr)
        return {};
    // Without a table the block is the tag alone.
    return ParameterTableAccess::readBlock(
        hasBlock(*control) ? table.get() : nullptr, modelIndex, *control,
        [&](int parameter) { return getRawValue(scene, control->group, control->element, parameter); });
}

void SceneDataAccessor::setBlock(SceneData* scene, const ParameterInformation* control,
                                 const ParameterBlockData& block)
{
    // Pairs are written in block order; any id the target's group lacks is dropped by setRawValue.
    if (scene == nullptr || control == nullptr || block.modelId != modelIndex)
        return;
    // The target control's place, not the source's.
    for (const auto& pair : block.pairs)
        setRawValue(scene, control->group, control->element, pair.parameterId, pair.value);
}

void SceneDataAccessor::initialiseBlock(SceneData* scene, const ParameterInformation* control)
{
    // Reads and writes use the same group and element, so each parameter of the control gets the
    // default scene's value at that place.
    if (scene == nullptr || control == nullptr || defaultScene == nullptr || !hasBlock(*control))
        return;
    ParameterTableAccess::copyBlock(
        table.get(), *control,
        [&](int parameter)
        { return getRawValue(defaultScene.get(), control->group, control->element, parameter); },
        [&](int parameter, int value)
        { setRawValue(scene, control->group, control->element, parameter, value); });
}

juce::String SceneDataAccessor::getParameterName(const SceneData*, int group, int element,
                                                 int parameter) const
{
    return ParameterTableAccess::getParameterName(table.get(), strings, group, element, parameter);
}

int SceneDataAccessor::getValue(const SceneData* scene, int group, int element, int parameter) const
{
    // The value shown and edited is the raw stored value; no scaling is applied here.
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
    // The scene argument is ignored: limits come from the table row alone.
    return ParameterTableAccess::getMin(table.get(), group, element, parameter);
}

int SceneDataAccessor::getMax(const SceneData*, int group, int element, int parameter) const
{
    return ParameterTableAccess::getMax(table.get(), group, element, parameter);
}

juce::String SceneDataAccessor::getValueText(const SceneData* scene, int group, int element,
                                             int parameter) const
{
    // With a null scene and any other setting, getValue reads 0 from the missing image, so the
    // text of value 0 is returned.
    if (scene == nullptr && withoutScene == ValueTextWithoutData::empty)
        return {};
    return getValueTextOf(scene, group, element, parameter, getValue(scene, group, element, parameter));
}

juce::String SceneDataAccessor::getValueTextOf(const SceneData*, int group, int element, int parameter,
                                               int value) const
{
    // The value is used as an item index into the row's value list.
    return ParameterTableAccess::getValueTextOf(table.get(), strings, group, element, parameter, value);
}
