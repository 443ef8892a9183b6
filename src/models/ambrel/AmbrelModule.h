#pragma once

#include "models/controller/ControllerModule.h"

// The Ambrel's classes, for the device-environment factory.
extern const ControllerModule ambrelModule;
