#pragma once

#include "models/controller/ControllerModule.h"

// The Dovra's classes, for the device-environment factory.
extern const ControllerModule dovraModule;
