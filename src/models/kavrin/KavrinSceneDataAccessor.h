#pragma once

#include "framework/SceneDataAccessor.h"

// Reads and writes Kavrin scenes through the scene table: the scene name,
// element labels of pads and knobs, blocks of the panel's edit types, when a
// parameter applies and what the panel wheel changes.
class KavrinSceneDataAccessor : public SceneDataAccessor
{
public:
    // The strings are not owned; the table and the default scene are made here.
    explicit KavrinSceneDataAccessor(StringTable* table);

    juce::String getSceneName(const SceneData* scene) const override;
    void setSceneName(SceneData* scene, const juce::String& name) override;
    juce::String getElementLabel(const SceneData* scene, int group, int element) const override;
    bool isEnabled(const SceneData* scene, int group, int element, int parameter) const override;
    bool getWheelParameter(int& parameter, const SceneData* scene, int group, int element,
                           int displayType) const override;

protected:
    // A model that shares the Kavrin's scene-name field; table and defaults are owned.
    KavrinSceneDataAccessor(int modelIndex, SceneParameterTable* table, StringTable* strings, SceneData* defaults);

    // The wheel's parameter from a table by group and display type, -1 for none.
    template <size_t Groups, size_t Types>
    static bool wheelParameterOf(const int (&table)[Groups][Types], int& parameter, int group, int displayType)
    {
        if (group < 0 || group >= (int) Groups || displayType < 0 || displayType >= (int) Types ||
            table[group][displayType] < 0)
            return false;
        parameter = table[group][displayType];
        return true;
    }

    // Blocks of the panel's edit types: 1 Common to 9 Button.
    bool hasBlock(const ParameterInformation& control) const override
    {
        return control.editType >= 1 && control.editType <= 9;
    }
};
