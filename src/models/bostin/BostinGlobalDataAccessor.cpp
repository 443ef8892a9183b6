#include "models/bostin/BostinGlobalDataAccessor.h"

namespace
{
// clang-format off
//                                  id byte sh mask min max off kind list
constexpr ParameterRow globalRows[] = {
    {36, 0, 0, 255, 0,  15, 0, 1, "MidiCh"},        // Global MIDI Channel
    {37, 1, 0, 255, 0,   3, 0, 3, "VelocityCurve"}, // Velocity Curve
    {38, 2, 0, 255, 1, 127, 0, 1, "Value"},         // Const Velocity Value
};
// clang-format on
} // namespace

bool BostinGlobalDataAccessor::lookUp(ParameterRow& row, int parameter) const
{
    if (parameter < 0 || parameter >= (int) std::size(globalRows))
        return false;
    row = globalRows[parameter];
    return true;
}

bool BostinGlobalDataAccessor::isEnabled(const GlobalData* data, int parameter) const
{
    if (parameter == midiChannel || parameter == velocityCurve)
        return true;
    return parameter == constVelocity && getRawValue(data, velocityCurve) == constantCurve;
}

juce::String BostinGlobalDataAccessor::getValueText(const GlobalData* data, int parameter) const
{
    return parameter == constVelocity ? GlobalDataAccessor::getValueText(data, parameter) : juce::String();
}
