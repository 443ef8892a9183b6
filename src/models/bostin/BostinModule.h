#pragma once

#include "models/controller/ControllerModule.h"

// The Bostin's classes, for the device-environment factory.
extern const ControllerModule bostinModule;
