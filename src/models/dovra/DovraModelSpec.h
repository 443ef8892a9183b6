#pragma once

#include "models/keyboard/KeyboardModelSpec.h"

// Identity, files, default scene and parameter layout of the Dovra.
extern const KeyboardModelSpec dovraModelSpec;
