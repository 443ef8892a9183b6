#pragma once

#include "framework/ControllerConnectionManager.h"
#include "models/bostin/BostinImages.h"

// The Bostin speaks the plain first-generation protocol with sub id 0 and
// no mode check: scene, set and global transfers.
class BostinConnectionManager final : public ControllerConnectionManager
{
public:
    BostinConnectionManager() : ControllerConnectionManager(bostin::modelIndex, {}) {}
};
