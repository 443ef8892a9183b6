#pragma once

#include "models/controller/ControllerModule.h"

// The Kavrin's classes, for the device-environment factory.
extern const ControllerModule kavrinModule;
