#pragma once

#include "models/controller/ControllerModelClasses.h"
#include "models/keyboard/KeyboardModelClasses.h"
#include "models/nembra/NembraPages.h"

// The Nembra's one scene of 256 bytes, its settings file and its dump, its
// parameter table and accessor (the joystick keyboards' rules), panel, pages
// and cells.
using NembraSceneData = ModelSceneData<nembra::spec>;
using NembraSceneSet = SceneSet;
using NembraDataCenter = ModelDataCenter<nembra::spec>;
using NembraFileAccessor = ModelFileAccessor<nembra::spec>;
using NembraSysExGenerator = ModelSysExGenerator<nembra::spec>;
using NembraConnectionManager = ModelConnectionManager<nembra::spec>;
using NembraSceneParameterTable = KeyboardModelParameterTable<nembra::spec>;
using NembraSceneDataAccessor = KeyboardJoystickModelAccessor<nembra::spec>;
using NembraGuiController = KeyboardModelGuiController<nembra::panel>;

using NembraCommonEditComponent = KeyboardModelPage<KeyboardFormPage, nembra::commonPage>;
using NembraKeyboardEditComponent = KeyboardModelPage<KeyboardKeyboardEditPage, nembra::keyboardPage>;
using NembraJoystickUpperEditComponent = KeyboardModelPage<KeyboardFormPage, nembra::joystickUpperPage>;
using NembraJoystickLowerEditComponent = KeyboardModelPage<KeyboardFormPage, nembra::joystickLowerPage>;
using NembraJoystickButtonEditComponent = KeyboardModelPage<KeyboardFormPage, nembra::joystickButtonPage>;
using NembraSustainButtonEditComponent = NembraJoystickButtonEditComponent;
using NembraArpeggiatorEditComponent =
    KeyboardModelPage<KeyboardArpeggiatorEditPage, nembra::arpeggiatorPage>;
using NembraBatteryEditComponent = KeyboardModelPage<KeyboardBatteryEditPage, nembra::batteryPage>;

using NembraCommonParameterDisplayOperator = KeyboardPlaceholderCell<nembra::numDisplayTypes>;
using NembraKeyboardParameterDisplayOperator = KeyboardPlaceholderCell<nembra::numDisplayTypes>;
using NembraJoystickUpperParameterDisplayOperator = KeyboardJoystickDirectionCell<JoystickDirection::upper>;
using NembraJoystickLowerParameterDisplayOperator = KeyboardJoystickDirectionCell<JoystickDirection::lower>;
using NembraJoystickButtonParameterDisplayOperator = KeyboardButtonCell<true>;
using NembraSustainButtonParameterDisplayOperator = KeyboardButtonCell<true>;
using NembraArpeggiatorParameterDisplayOperator = KeyboardPlaceholderCell<nembra::numDisplayTypes>;
using NembraBatteryParameterDisplayOperator = KeyboardPlaceholderCell<nembra::numDisplayTypes>;
