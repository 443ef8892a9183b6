#pragma once

#include "framework/StaticParameterTable.h"
#include "models/controller/SecondGenerationAccessors.h"

// The scene table: groups 0 to 8, each look-up checked against the group's
// elements and parameters; the Common group answers for any element.
class LomadiSceneDataParameterTable final : public StaticParameterTable
{
public:
    LomadiSceneDataParameterTable();

    bool lookUp(ParameterRow& row, int group, int element, int parameter) const override;
};

// The global table: groups 0 (Common) and 3 (power management) hold rows.
class LomadiGlobalDataParameterTable final : public StaticParameterTable
{
public:
    LomadiGlobalDataParameterTable();

    bool lookUp(ParameterRow& row, int group, int element, int parameter) const override;
};

// Lomadi scenes: the second-generation scene name, element labels of the
// channel strips and transport buttons, what applies while a control is
// unassigned and what the panel wheel changes.
class LomadiSceneDataAccessor final : public SecondGenerationSceneDataAccessor
{
public:
    // The strings are not owned; the table and the default scene are made here.
    explicit LomadiSceneDataAccessor(StringTable* strings);

    juce::String getElementLabel(const SceneData* scene, int group, int element) const override;
    bool isEnabled(const SceneData* scene, int group, int element, int parameter) const override;
    bool getWheelParameter(int& parameter, const SceneData* scene, int group, int element,
                           int displayType) const override;

protected:
    // Blocks of the panel's edit types: 1 Common to 6 Jog Dial.
    bool hasBlock(const ParameterInformation& control) const override
    {
        return control.editType >= 1 && control.editType <= 6;
    }
};

// The Lomadi global data, with the wireless device name as one text in the
// same field as the Kavrin's.
class LomadiGlobalParameterDataAccessor final : public DeviceNameGlobalDataAccessor
{
public:
    explicit LomadiGlobalParameterDataAccessor(StringTable* strings);

protected:
    // Edit types of the global tabs that carry blocks: 1 to 5.
    bool hasBlock(const ParameterInformation& control) const override
    {
        return control.editType >= 1 && control.editType <= 5;
    }
};
