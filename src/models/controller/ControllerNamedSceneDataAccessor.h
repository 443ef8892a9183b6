#pragma once

#include "framework/SceneDataAccessor.h"

// Scenes that start with their name: twelve ASCII bytes, blank-padded. A
// stored name is cut to the field; a name with a character outside ASCII
// leaves the scene as it was.
class ControllerNamedSceneDataAccessor : public SceneDataAccessor
{
public:
    juce::String getSceneName(const SceneData* scene) const override;
    void setSceneName(SceneData* scene, const juce::String& name) override;

    static constexpr int sceneNameSize = 12;

protected:
    using SceneDataAccessor::SceneDataAccessor;
};
