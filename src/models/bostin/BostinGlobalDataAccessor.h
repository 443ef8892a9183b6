#pragma once

#include "framework/GlobalDataAccessor.h"

// The Bostin's three global parameters: global MIDI channel, velocity curve
// and the constant velocity value, numbered 0 to 2.
class BostinGlobalDataAccessor final : public GlobalDataAccessor
{
public:
    static constexpr int midiChannel = 0;
    static constexpr int velocityCurve = 1;
    static constexpr int constVelocity = 2;
    static constexpr int constantCurve = 3;

    // strings is not owned.
    explicit BostinGlobalDataAccessor(StringTable* stringTable) : GlobalDataAccessor(stringTable) {}

    // The constant value applies only to the constant velocity curve.
    bool isEnabled(const GlobalData* data, int parameter) const override;
    // Only the constant value has a text (its number); the pages name the others.
    juce::String getValueText(const GlobalData* data, int parameter) const override;

protected:
    bool lookUp(ParameterRow& row, int parameter) const override;
};
