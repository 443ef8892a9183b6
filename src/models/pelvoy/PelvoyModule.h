#pragma once

#include "models/controller/ControllerModule.h"

// The Pelvoy's classes, for the device-environment factory.
extern const ControllerModule pelvoyModule;
