#pragma once

#include "framework/SceneDataAccessor.h"

// Reads and writes Bostin scenes by parameter: the scene name, the X-Y pad
// and the twelve pads, with the Bostin's rules for when a parameter applies
// and what the panel wheel changes.
class BostinSceneDataAccessor final : public SceneDataAccessor
{
public:
    // Builds its own parameter table and spare default scene; strings is not owned.
    explicit BostinSceneDataAccessor(StringTable* stringTable);

    juce::String getSceneName(const SceneData* scene) const override;
    void setSceneName(SceneData* scene, const juce::String& name) override;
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
