/*
 * Accesses a model's global parameters by group, element and parameter through a
 * SceneParameterTable, delegating reads, writes, ranges, names and texts to ParameterTableAccess.
 * A block gathers every parameter of one control into a ParameterBlockData tagged with the model
 * index, and setBlock writes such a block back only when the tag matches. A defaults image is the
 * source from which a control's block is initialised. Device name, element label and wheel
 * parameter have neutral results (empty, nothing or false) for a model to override.
 */
#include "framework/GlobalParameterDataAccessor.h"

#include "base/StringTable.h"
#include "framework/GlobalData.h"
#include "framework/ParameterTableAccess.h"

GlobalParameterDataAccessor::GlobalParameterDataAccessor(int model, SceneParameterTable* parameterTable,
                                                         StringTable* stringTable, GlobalData* defaults,
                                                         ValueTextWithoutData textWithoutData)
    : modelIndex(model), table(parameterTable), strings(stringTable), defaultData(defaults),
      withoutData(textWithoutData)
{
}

GlobalParameterDataAccessor::~GlobalParameterDataAccessor() = default;

juce::String GlobalParameterDataAccessor::getDeviceName(const GlobalData*) const
{
    return {};
}

// Does nothing, in line with the empty getDeviceName.
void GlobalParameterDataAccessor::setDeviceName(GlobalData*, const juce::String&) {}

juce::String GlobalParameterDataAccessor::getControllerName(const GlobalData*, int group) const
{
    // The controller name is the group's entry in the ControllerNames list; empty without a string
    // table.
    return strings != nullptr ? strings->getString("ControllerNames", group) : juce::String();
}

juce::String GlobalParameterDataAccessor::getElementLabel(const GlobalData*, int, int) const
{
    return {};
}

ParameterBlockData GlobalParameterDataAccessor::getBlock(const GlobalData* data,
                                                         const ParameterInformation* control) const
{
    // No image or no control gives a default-constructed, empty block.
    if (data == nullptr || control == nullptr)
        return {};
    // Without a table the block is the tag alone.
    return ParameterTableAccess::readBlock(
        hasBlock(*control) ? table.get() : nullptr, modelIndex, *control,
        [&](int parameter) { return getRawValue(data, control->group, control->element, parameter); });
}

void GlobalParameterDataAccessor::setBlock(GlobalData* data, const ParameterInformation* control,
                                           const ParameterBlockData& block)
{
    // A block from another model is ignored: one tagged 5 is refused by the accessor of model 4.
    // Pairs are then written raw, in the block's order.
    if (data == nullptr || control == nullptr || block.modelId != modelIndex)
        return;
    for (const auto& pair : block.pairs)
        setRawValue(data, control->group, control->element, pair.parameterId, pair.value);
}

void GlobalParameterDataAccessor::initialiseBlock(GlobalData* data, const ParameterInformation* control)
{
    // Initialising needs a defaults image and a control that has a block.
    if (data == nullptr || control == nullptr || defaultData == nullptr || !hasBlock(*control))
        return;
    // Each parameter of the control is read from the defaults image and written into data at the
    // same group and element.
    ParameterTableAccess::copyBlock(
        table.get(), *control,
        [&](int parameter)
        { return getRawValue(defaultData.get(), control->group, control->element, parameter); },
        [&](int parameter, int value)
        { setRawValue(data, control->group, control->element, parameter, value); });
}

juce::String GlobalParameterDataAccessor::getParameterName(const GlobalData*, int group, int element,
                                                           int parameter) const
{
    return ParameterTableAccess::getParameterName(table.get(), strings, group, element, parameter);
}

int GlobalParameterDataAccessor::getValue(const GlobalData* data, int group, int element, int parameter) const
{
    // The value equals the raw value here; overrides can add a conversion.
    return getRawValue(data, group, element, parameter);
}

void GlobalParameterDataAccessor::setValue(GlobalData* data, int group, int element, int parameter, int value)
{
    setRawValue(data, group, element, parameter, value);
}

int GlobalParameterDataAccessor::getRawValue(const GlobalData* data, int group, int element,
                                             int parameter) const
{
    return ParameterTableAccess::getRawValue(table.get(), data, group, element, parameter);
}

void GlobalParameterDataAccessor::setRawValue(GlobalData* data, int group, int element, int parameter,
                                              int value)
{
    ParameterTableAccess::setRawValue(table.get(), data, group, element, parameter, value);
}

int GlobalParameterDataAccessor::getMin(const GlobalData*, int group, int element, int parameter) const
{
    return ParameterTableAccess::getMin(table.get(), group, element, parameter);
}

int GlobalParameterDataAccessor::getMax(const GlobalData*, int group, int element, int parameter) const
{
    return ParameterTableAccess::getMax(table.get(), group, element, parameter);
}

juce::String GlobalParameterDataAccessor::getValueText(const GlobalData* data, int group, int element,
                                                       int parameter) const
{
    // With no image the setting decides: empty gives no text, otherwise whatever getValue returns
    // for a null image is still formatted.
    if (data == nullptr && withoutData == ValueTextWithoutData::empty)
        return {};
    return getValueTextOf(data, group, element, parameter, getValue(data, group, element, parameter));
}

juce::String GlobalParameterDataAccessor::getValueTextOf(const GlobalData*, int group, int element,
                                                         int parameter, int value) const
{
    // The image is not consulted, so the text depends only on position and value, and a value that
    // is not stored can be formatted.
    return ParameterTableAccess::getValueTextOf(table.get(), strings, group, element, parameter, value);
}

bool GlobalParameterDataAccessor::getWheelParameter(int&, const GlobalData*, int, int, int) const
{
    // No global parameter follows the wheel unless a model overrides this.
    return false;
}
