/*
 * Declares the Mivoss Mod Wheel page, which every instance builds from one shared static layout.
 */
#pragma once

#include "models/keyboard/KeyboardModWheelEditPage.h"

// Mivoss's Mod Wheel page.
class MivossModWheelEditComponent : public KeyboardModWheelEditPage
{
public:
    explicit MivossModWheelEditComponent(const juce::Array<ParameterInformation*>& selection);

    static const Layout layout;
};
