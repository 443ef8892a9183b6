#pragma once

#include "models/controller/ControllerSceneNamePage.h"

// The page of the scene itself: its name, stored with every keystroke as one
// undo step.
class BostinCommonEditComponent final : public ControllerSceneNamePage
{
public:
    explicit BostinCommonEditComponent(const juce::Array<ParameterInformation*>& selection);
};
