/*
 * Declares the Mivoss battery page, a KeyboardBatteryEditPage that every instance builds from one
 * shared static layout.
 */
#pragma once

#include "models/keyboard/KeyboardBatteryEditPage.h"

// Mivoss's power and wireless page.
class MivossBatteryEditComponent : public KeyboardBatteryEditPage
{
public:
    explicit MivossBatteryEditComponent(const juce::Array<ParameterInformation*>& selection);

    static const Layout layout;
};
