#pragma once

#include "models/controller/NoteCcSlider.h"

// Pad numbers and user-scale offsets: the layer's slider, with its note mode
// on note pads and its plus sign on offsets.
using FaskoNoteCcSlider = NoteCcSlider;
