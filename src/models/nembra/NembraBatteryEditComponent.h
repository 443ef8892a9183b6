/*
 * Declares the Nembra battery page, built from the static layout that its constructor passes to
 * the base.
 */
#pragma once

#include "models/keyboard/KeyboardBatteryEditPage.h"

// Nembra's power and wireless page.
class NembraBatteryEditComponent : public KeyboardBatteryEditPage
{
public:
    explicit NembraBatteryEditComponent(const juce::Array<ParameterInformation*>& selection);

    static const Layout layout;
};
