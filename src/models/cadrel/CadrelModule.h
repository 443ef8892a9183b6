#pragma once

#include "models/controller/ControllerModule.h"

// The Cadrel's classes, for the device-environment factory.
extern const ControllerModule cadrelModule;
