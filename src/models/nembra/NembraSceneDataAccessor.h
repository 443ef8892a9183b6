#pragma once

#include "models/keyboard/KeyboardSceneDataAccessor.h"

// Reads and writes Nembra scenes by parameter, with the Nembra's own rules for
// when a parameter applies and what the panel wheel changes.
class NembraSceneDataAccessor final : public KeyboardSceneDataAccessor
{
public:
    // Builds its own parameter table and default scene; strings is not owned.
    explicit NembraSceneDataAccessor(StringTable* stringTable);
    bool isEnabled(const SceneData* scene, int group, int element, int parameter) const override;
    bool getWheelParameter(int& parameter, const SceneData* scene, int group, int element,
                           int displayType) const override;
};
