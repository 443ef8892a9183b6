#pragma once

#include "models/controller/ControllerEditPage.h"

// The page of one or both X-Y pad axes: assign type, CC number, polarity.
class BostinXyEditComponent final : public ControllerEditPage
{
public:
    explicit BostinXyEditComponent(const juce::Array<ParameterInformation*>& selection);
};
