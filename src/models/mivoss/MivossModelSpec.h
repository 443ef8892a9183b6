#pragma once

#include "models/keyboard/KeyboardModelSpec.h"

// Identity, files, default scene and parameter layout of the Mivoss.
extern const KeyboardModelSpec mivossModelSpec;
