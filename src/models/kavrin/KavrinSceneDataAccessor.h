#pragma once

#include "models/controller/SecondGenerationAccessors.h"

// Reads and writes Kavrin scenes through the scene table: element labels of
// pads and knobs, blocks of the panel's edit types, when a parameter applies
// and what the panel wheel changes.
class KavrinSceneDataAccessor : public SecondGenerationSceneDataAccessor
{
public:
    // The strings are not owned; the table and the default scene are made here.
    explicit KavrinSceneDataAccessor(StringTable* table);

    juce::String getElementLabel(const SceneData* scene, int group, int element) const override;
    bool isEnabled(const SceneData* scene, int group, int element, int parameter) const override;
    bool getWheelParameter(int& parameter, const SceneData* scene, int group, int element,
                           int displayType) const override;

protected:
    // Blocks of the panel's edit types: 1 Common to 9 Button.
    bool hasBlock(const ParameterInformation& control) const override
    {
        return control.editType >= 1 && control.editType <= 9;
    }
};
