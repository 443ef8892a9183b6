#pragma once

#include "models/keyboard/KeyboardModelSpec.h"

// Identity, files, default scene and parameter layout of the Hestra.
extern const KeyboardModelSpec hestraModelSpec;
