#pragma once

#include "framework/GlobalParameterDataAccessor.h"

// Reads and writes the Jelbor global data through its fifty rows. No value
// depends on another, the device keeps no name in its global data, and the
// global pages have no wheel parameter.
class JelborGlobalParameterDataAccessor final : public GlobalParameterDataAccessor
{
public:
    // The strings are not owned; defaults (the default global image, taken
    // by initialiseBlock) is.
    JelborGlobalParameterDataAccessor(StringTable* stringTable, GlobalData* defaults);

    // The favourite and sound groups count their element from 1.
    juce::String getElementLabel(const GlobalData* data, int group, int element) const override;
    bool isEnabled(const GlobalData*, int, int, int) const override { return true; }

protected:
    // Only the five tabs' edit types carry blocks.
    bool hasBlock(const ParameterInformation& control) const override;
};
