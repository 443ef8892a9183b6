#pragma once

#include "framework/GlobalParameterDataAccessor.h"
#include "models/ivrane/IvraneData.h"

// Reads and writes the Ivrane global data through its fourteen rows. No
// value depends on another, the device has no name in its global data and
// global pages have no wheel parameter.
class IvraneGlobalParameterDataAccessor : public GlobalParameterDataAccessor
{
public:
    static constexpr int modelIndex = 8;

    // The strings are not owned; defaults (the default global image,
    // taken by initialiseBlock) is.
    IvraneGlobalParameterDataAccessor(StringTable* stringTable, GlobalData* defaults);

    // The pad banks' numbers, as the scene accessor gives them.
    juce::String getElementLabel(const GlobalData* data, int group, int element) const override;
    bool isEnabled(const GlobalData*, int, int, int) const override { return true; }

protected:
    // Only the three tabs' edit types carry blocks.
    bool hasBlock(const ParameterInformation& control) const override;
};
