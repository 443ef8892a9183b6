/*
 * Builds the scene-name page: a caption to the left of the name field, on a page of 400 by 200.
 */
#include "models/bostin/BostinCommonEditComponent.h"

BostinCommonEditComponent::BostinCommonEditComponent(const juce::Array<ParameterInformation*>& selection)
    : ControllerSceneNamePage(selection, {128, 24, 150, 24})
{
    addLabel("Scene Name", {16, 24, 96, 24}, juce::Justification::centredRight);
    finishConstruction(400, 200);
}
