#pragma once

#include "models/controller/ControllerModelSpec.h"

// Identity, files, default scene and parameter layout of the Elvint.
extern const ControllerModelSpec elvintModelSpec;
