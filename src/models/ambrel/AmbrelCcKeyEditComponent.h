#pragma once

#include "models/controller/ControllerEditPage.h"

// Ambrel's page for the Mod Key and the 25 keys when they send control
// changes: assign type, CC number, off and on values, key behaviour. Several
// keys can be edited at once.
class AmbrelCcKeyEditComponent : public ControllerEditPage
{
public:
    explicit AmbrelCcKeyEditComponent(const juce::Array<ParameterInformation*>& selection);
};
