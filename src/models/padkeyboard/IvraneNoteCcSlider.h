#pragma once

#include "models/controller/NoteCcSlider.h"

// The number slider of the Ivrane pads, buttons and pedal: note names while
// the control sends notes, "---" for 128 and above.
class IvraneNoteCcSlider : public NoteCcSlider
{
public:
    using NoteCcSlider::NoteCcSlider;
};
