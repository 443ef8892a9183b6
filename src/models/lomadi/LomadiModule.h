#pragma once

#include "models/controller/ControllerModule.h"

// The Lomadi's classes, for the device-environment factory.
extern const ControllerModule lomadiModule;
