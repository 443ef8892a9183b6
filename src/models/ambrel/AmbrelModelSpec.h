#pragma once

#include "models/controller/ControllerModelSpec.h"

// Identity, files, default scene and parameter layout of the Ambrel.
extern const ControllerModelSpec ambrelModelSpec;
