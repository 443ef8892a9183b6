#pragma once

#include "models/keyboard/KeyboardSceneNamePage.h"

// The page of the scene itself: its name, stored with every keystroke as one
// undo step.
class BostinCommonEditComponent final : public KeyboardSceneNamePage
{
public:
    explicit BostinCommonEditComponent(const juce::Array<ParameterInformation*>& selection);
};
