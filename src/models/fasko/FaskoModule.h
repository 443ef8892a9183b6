#pragma once

#include "models/controller/ControllerModule.h"

// The Fasko's classes, for the device-environment factory.
extern const ControllerModule faskoModule;
