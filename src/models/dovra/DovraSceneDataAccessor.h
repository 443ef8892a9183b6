#pragma once

#include "models/keyboard/KeyboardSceneDataAccessor.h"

// Reads and writes Dovra scenes by parameter, with the Dovra's own rules for
// when a parameter applies and what the panel wheel changes.
class DovraSceneDataAccessor final : public KeyboardSceneDataAccessor
{
public:
    // Builds its own parameter table and default scene; strings is not owned.
    explicit DovraSceneDataAccessor(StringTable* stringTable);
    bool isEnabled(const SceneData* scene, int group, int element, int parameter) const override;
    bool getWheelParameter(int& parameter, const SceneData* scene, int group, int element,
                           int displayType) const override;
};
