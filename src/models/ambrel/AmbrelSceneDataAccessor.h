#pragma once

#include "models/keyboard/KeyboardSceneDataAccessor.h"

// Reads and writes Ambrel scenes by parameter, with the Ambrel's own rules for
// when a parameter applies and what the panel wheel changes.
class AmbrelSceneDataAccessor final : public KeyboardSceneDataAccessor
{
public:
    // Builds its own parameter table and default scene; strings is not owned.
    explicit AmbrelSceneDataAccessor(StringTable* stringTable);

    // Keys are labelled 1 to 25.
    juce::String getElementLabel(const SceneData* scene, int group, int element) const override;

    bool isEnabled(const SceneData* scene, int group, int element, int parameter) const override;
    bool getWheelParameter(int& parameter, const SceneData* scene, int group, int element,
                           int displayType) const override;
};
