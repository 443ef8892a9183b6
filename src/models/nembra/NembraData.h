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
using NembraGuiController = ModelGuiController<nembra::panel>;

using NembraCommonEditComponent = ModelPage<ControllerFormPage, nembra::commonPage>;
using NembraKeyboardEditComponent = ModelPage<KeyboardKeyboardEditPage, nembra::keyboardPage>;
using NembraJoystickUpperEditComponent = ModelPage<ControllerFormPage, nembra::joystickUpperPage>;
using NembraJoystickLowerEditComponent = ModelPage<ControllerFormPage, nembra::joystickLowerPage>;
using NembraJoystickButtonEditComponent = ModelPage<ControllerFormPage, nembra::joystickButtonPage>;
using NembraSustainButtonEditComponent = NembraJoystickButtonEditComponent;
using NembraArpeggiatorEditComponent = ModelPage<KeyboardArpeggiatorEditPage, nembra::arpeggiatorPage>;
using NembraBatteryEditComponent = ModelPage<KeyboardBatteryEditPage, nembra::batteryPage>;

using NembraCommonParameterDisplayOperator = KeyboardPlaceholderCell<nembra::numDisplayTypes>;
using NembraKeyboardParameterDisplayOperator = KeyboardPlaceholderCell<nembra::numDisplayTypes>;
using NembraJoystickUpperParameterDisplayOperator = KeyboardJoystickDirectionCell<JoystickDirection::upper>;
using NembraJoystickLowerParameterDisplayOperator = KeyboardJoystickDirectionCell<JoystickDirection::lower>;
using NembraJoystickButtonParameterDisplayOperator = KeyboardButtonCell<true>;
using NembraSustainButtonParameterDisplayOperator = KeyboardButtonCell<true>;
using NembraArpeggiatorParameterDisplayOperator = KeyboardPlaceholderCell<nembra::numDisplayTypes>;
using NembraBatteryParameterDisplayOperator = KeyboardPlaceholderCell<nembra::numDisplayTypes>;
