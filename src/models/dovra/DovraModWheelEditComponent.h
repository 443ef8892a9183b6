/*
 * Declares Dovra's Mod Wheel page, built from one static layout shared by all instances.
 */
#pragma once

#include "models/keyboard/KeyboardModWheelEditPage.h"

// Dovra's Mod Wheel page.
class DovraModWheelEditComponent : public KeyboardModWheelEditPage
{
public:
    explicit DovraModWheelEditComponent(const juce::Array<ParameterInformation*>& selection);

    static const Layout layout;
};
