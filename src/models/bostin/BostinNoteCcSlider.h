#pragma once

#include "models/keyboard/NoteCcSlider.h"

// The Bostin's CC/note numbers use the layer's slider as it is.
using BostinNoteCcSlider = NoteCcSlider;
