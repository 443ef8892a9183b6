#pragma once

#include "models/controller/NoteCcSlider.h"

// The Bostin's CC/note numbers use the layer's slider as it is.
using BostinNoteCcSlider = NoteCcSlider;
