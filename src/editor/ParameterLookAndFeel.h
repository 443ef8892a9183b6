#pragma once

#include "editor/CommonLookAndFeel.h"

// The application's default look and feel; the common one under its own type.
class ParameterLookAndFeel : public CommonLookAndFeel
{
public:
    ParameterLookAndFeel() = default;
    ~ParameterLookAndFeel() override = default;
};
