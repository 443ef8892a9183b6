#pragma once

#include "framework/GlobalParameterDataAccessor.h"

// Reads and writes the Kavrin global data through the global table, with
// the wireless device name as one text.
class KavrinGlobalParameterDataAccessor : public GlobalParameterDataAccessor
{
public:
    // The strings are not owned; the table and the reference data are made here.
    explicit KavrinGlobalParameterDataAccessor(StringTable* table);

    juce::String getDeviceName(const GlobalData* data) const override;
    void setDeviceName(GlobalData* data, const juce::String& name) override;
    juce::String getControllerName(const GlobalData*, int) const override { return {}; }
    juce::String getParameterName(const GlobalData*, int, int, int) const override { return {}; }
    bool isEnabled(const GlobalData*, int, int, int) const override { return true; }

protected:
    // A model that shares the Kavrin's device-name field; table and reference data are owned.
    KavrinGlobalParameterDataAccessor(int modelIndex, SceneParameterTable* table, StringTable* strings,
                                      GlobalData* reference);

    // Edit types of the global tabs that carry blocks: 1 to 6.
    bool hasBlock(const ParameterInformation& control) const override
    {
        return control.editType >= 1 && control.editType <= 6;
    }
};
