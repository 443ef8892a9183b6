#pragma once

#include "framework/SceneDataAccessor.h"

// Reads and writes Cadrel scenes by parameter: the scene name, the strips and
// the transport buttons, with the Cadrel's rules for when a parameter applies,
// a note button's lowest value and what the panel wheel changes.
class CadrelSceneDataAccessor final : public SceneDataAccessor
{
public:
    // Builds its own parameter table and spare default scene; strings is not owned.
    explicit CadrelSceneDataAccessor(StringTable* stringTable);

    juce::String getSceneName(const SceneData* scene) const override;
    void setSceneName(SceneData* scene, const juce::String& name) override;
    // 1 to 9 for the strips' controls, the button names for the transport.
    juce::String getElementLabel(const SceneData* scene, int group, int element) const override;

    int getMin(const SceneData* scene, int group, int element, int parameter) const override;
    // The scene channel reads from 1, as the channel it sends on.
    juce::String getValueTextOf(const SceneData* scene, int group, int element, int parameter,
                                int value) const override;
    bool isEnabled(const SceneData* scene, int group, int element, int parameter) const override;
    bool getWheelParameter(int& parameter, const SceneData* scene, int group, int element,
                           int displayType) const override;

protected:
    // The six edit types of the panel carry their controls' parameters.
    bool hasBlock(const ParameterInformation& control) const override
    {
        return control.editType >= 1 && control.editType <= 6;
    }
};
