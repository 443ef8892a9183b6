#pragma once

#include "framework/ControllerConnectionManager.h"
#include "models/controller/ControllerModelSpec.h"

// The transfers of a controller model in the protocol its module gives (by
// default plain first generation), with the sub id it gives;
// scene count and global data as its row of the model table says.
class ControllerSpecConnectionManager : public ControllerConnectionManager
{
public:
    explicit ControllerSpecConnectionManager(const ControllerModelSpec& spec);
};
