#pragma once

#include "framework/ControllerConnectionManager.h"
#include "models/cadrel/CadrelImages.h"

// The Cadrel speaks the plain first-generation protocol with sub id 0 and
// no mode check: scene and set transfers only, as it has no global data.
class CadrelConnectionManager final : public ControllerConnectionManager
{
public:
    CadrelConnectionManager() : ControllerConnectionManager(cadrel::modelIndex, {}) {}
};
