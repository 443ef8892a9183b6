#include "models/hestra/HestraCommonEditComponent.h"

HestraCommonEditComponent::HestraCommonEditComponent(const juce::Array<ParameterInformation*>& selection)
    : DovraCommonEditComponent(selection)
{
}
