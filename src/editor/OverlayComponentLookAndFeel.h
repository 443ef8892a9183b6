#pragma once

#include "editor/CommonLookAndFeel.h"

// The look of buttons and toggles on pages shown over the editor; owned by
// the page that makes it.
class OverlayComponentLookAndFeel : public CommonLookAndFeel
{
public:
    OverlayComponentLookAndFeel() = default;
    ~OverlayComponentLookAndFeel() override = default;
};
