#pragma once

#include "models/controller/ControllerModule.h"

// The Hestra's classes, for the device-environment factory.
extern const ControllerModule hestraModule;
