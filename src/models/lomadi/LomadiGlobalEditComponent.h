#pragma once

#include "models/kavrin/KavrinGlobalEditComponent.h"

// Global MIDI channel, controller mode, battery type, the scene button as
// scrub and the wireless device name.
class LomadiGlobalCommonEditComponent final : public KavrinDeviceNameTab
{
public:
    explicit LomadiGlobalCommonEditComponent(const ParameterInformation* tabInformation);
};

// LED and power settings for USB and battery operation.
class LomadiGlobalPowerManagementEditComponent final : public KavrinGlobalTab
{
public:
    explicit LomadiGlobalPowerManagementEditComponent(const ParameterInformation* tabInformation);
};

// The global page: the tabs "Common" and "Power Management", whatever keys
// are held while it is built.
class LomadiGlobalEditComponent final : public ControllerGlobalEditor
{
public:
    LomadiGlobalEditComponent();

private:
    ParameterInformation commonInformation{1, 0, 0};
    ParameterInformation powerInformation{4, 3, 0};
};
