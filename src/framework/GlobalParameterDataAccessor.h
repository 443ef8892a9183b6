#pragma once

#include "framework/ParameterBlockData.h"
#include "framework/ParameterInformation.h"
#include "framework/SceneParameterTable.h"
#include "framework/ValueTextWithoutData.h"

#include <juce_core/juce_core.h>

#include <memory>

class GlobalData;
class StringTable;

// Reads, writes, names and limits the parameters of a model's global data
// through its parameter table; the counterpart of SceneDataAccessor.
class GlobalParameterDataAccessor
{
public:
    // Takes ownership of table and defaultData; strings is shared and not
    // owned. textWithoutData is the model's answer to a value text asked without
    // global data.
    GlobalParameterDataAccessor(int modelIndex, SceneParameterTable* table, StringTable* strings,
                                GlobalData* defaultData, ValueTextWithoutData textWithoutData);
    virtual ~GlobalParameterDataAccessor();

    // Only models whose devices carry a name override these.
    virtual juce::String getDeviceName(const GlobalData* data) const;
    virtual void setDeviceName(GlobalData* data, const juce::String& name);

    virtual juce::String getControllerName(const GlobalData* data, int group) const;
    virtual juce::String getElementLabel(const GlobalData* data, int group, int element) const;

    // As SceneDataAccessor's: no pairs, and no reset, for a control without a block.
    virtual ParameterBlockData getBlock(const GlobalData* data, const ParameterInformation* control) const;
    virtual void setBlock(GlobalData* data, const ParameterInformation* control,
                          const ParameterBlockData& block);
    virtual void initialiseBlock(GlobalData* data, const ParameterInformation* control);

    virtual juce::String getParameterName(const GlobalData* data, int group, int element,
                                          int parameter) const;
    virtual int getValue(const GlobalData* data, int group, int element, int parameter) const;
    virtual void setValue(GlobalData* data, int group, int element, int parameter, int value);
    virtual int getRawValue(const GlobalData* data, int group, int element, int parameter) const;
    virtual void setRawValue(GlobalData* data, int group, int element, int parameter, int value);
    virtual int getMin(const GlobalData* data, int group, int element, int parameter) const;
    virtual int getMax(const GlobalData* data, int group, int element, int parameter) const;
    virtual bool isEnabled(const GlobalData* data, int group, int element, int parameter) const = 0;
    // The text of the current value; without data, the model's answer.
    virtual juce::String getValueText(const GlobalData* data, int group, int element, int parameter) const;
    virtual juce::String getValueTextOf(const GlobalData* data, int group, int element, int parameter,
                                        int value) const;
    // Global pages have no panel cells, so by default there is no wheel parameter.
    virtual bool getWheelParameter(int& parameter, const GlobalData* data, int group, int element,
                                   int displayType) const;

    int getModelIndex() const { return modelIndex; }
    const SceneParameterTable* getParameterTable() const { return table.get(); }
    StringTable* getStringTable() const { return strings; }
    const GlobalData* getDefaultData() const { return defaultData.get(); }

protected:
    // Whether the control's edit type carries its parameters in blocks: every
    // edit type, unless the model says otherwise.
    virtual bool hasBlock(const ParameterInformation&) const { return true; }

private:
    const int modelIndex;
    std::unique_ptr<SceneParameterTable> table;
    StringTable* strings;
    std::unique_ptr<GlobalData> defaultData;
    const ValueTextWithoutData withoutData;

    JUCE_DECLARE_NON_COPYABLE(GlobalParameterDataAccessor)
};
