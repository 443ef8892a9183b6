#pragma once

#include "framework/ControllerConnectionManager.h"
#include "models/keyboard/KeyboardModelSpec.h"

// The transfers of a controller model in the protocol its module gives (the
// keyboard controllers: plain first generation), with the sub id it gives;
// scene count and global data as its row of the model table says.
class KeyboardConnectionManager : public ControllerConnectionManager
{
public:
    explicit KeyboardConnectionManager(const KeyboardModelSpec& spec);
};
