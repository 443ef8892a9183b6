#pragma once

#include "models/controller/ControllerModule.h"

// The Ivrane's classes, for the device-environment factory.
extern const ControllerModule ivraneModule;
