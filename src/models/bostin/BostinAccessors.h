#pragma once

#include "framework/GlobalDataAccessor.h"
#include "framework/StaticParameterTable.h"
#include "models/controller/ControllerNamedSceneDataAccessor.h"

// Where every Bostin scene parameter lives (the model's scene groups); group 4
// counts the three global parameters without rows.
class BostinSceneDataParameterTable final : public StaticParameterTable
{
public:
    BostinSceneDataParameterTable();

    int getParameterCount(int group) const override;
};

// Reads and writes Bostin scenes by parameter: the scene name, the X-Y pad
// and the twelve pads, with the Bostin's rules for when a parameter applies
// and what the panel wheel changes.
class BostinSceneDataAccessor final : public ControllerNamedSceneDataAccessor
{
public:
    // Builds its own parameter table and spare default scene; strings is not owned.
    explicit BostinSceneDataAccessor(StringTable* stringTable);

    // "X" and "Y" for the axes, 1 to 12 for the pads.
    juce::String getElementLabel(const SceneData* scene, int group, int element) const override;

    bool isEnabled(const SceneData* scene, int group, int element, int parameter) const override;
    bool getWheelParameter(int& parameter, const SceneData* scene, int group, int element,
                           int displayType) const override;

protected:
    // Blocks of the four edit types carry every parameter of the control's
    // group; other edit types carry none and reset nothing.
    bool hasBlock(const ParameterInformation& control) const override;
};

// The Bostin's three global parameters: global MIDI channel, velocity curve
// and the constant velocity value, numbered 0 to 2.
class BostinGlobalDataAccessor final : public GlobalDataAccessor
{
public:
    // strings is not owned.
    explicit BostinGlobalDataAccessor(StringTable* stringTable) : GlobalDataAccessor(stringTable) {}

    // The constant value applies only to the constant velocity curve.
    bool isEnabled(const GlobalData* data, int parameter) const override;
    // Only the constant value has a text (its number); the pages name the others.
    juce::String getValueText(const GlobalData* data, int parameter) const override;

protected:
    bool lookUp(ParameterRow& row, int parameter) const override;
};
