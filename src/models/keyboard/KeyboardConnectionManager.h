#pragma once

#include "framework/ControllerConnectionManager.h"
#include "models/keyboard/KeyboardModelSpec.h"

// The transfers of a keyboard controller: the plain first-generation receive
// and write of its one scene, with the sub id of its spec. A scene-set
// transfer is the scene transfer of scene 0; there is no global data.
class KeyboardConnectionManager : public ControllerConnectionManager
{
public:
    explicit KeyboardConnectionManager(const KeyboardModelSpec& spec);
};
