#pragma once

#include "models/controller/ControllerGlobalEditor.h"
#include "models/controller/SecondGenerationGlobalTabs.h"

// Global MIDI channel, controller mode, battery type, the scene button as
// scrub and the wireless device name.
class LomadiGlobalCommonEditComponent final : public DeviceNameGlobalTab
{
public:
    explicit LomadiGlobalCommonEditComponent(const ParameterInformation* tabInformation);
};

// LED and power settings for USB and battery operation.
class LomadiGlobalPowerManagementEditComponent final : public SecondGenerationGlobalTab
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
