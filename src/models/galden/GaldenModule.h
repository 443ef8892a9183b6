#pragma once

#include "models/controller/ControllerModule.h"

// The Galden's classes, for the device-environment factory.
extern const ControllerModule galdenModule;
