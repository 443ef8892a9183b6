#pragma once

#include "models/controller/ControllerModule.h"

// The Nembra's classes, for the device-environment factory.
extern const ControllerModule nembraModule;
