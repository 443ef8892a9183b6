#pragma once

#include "models/controller/ControllerModelClasses.h"
#include "models/hestra/HestraPages.h"
#include "models/keyboard/KeyboardFormLayouts.h"
#include "models/keyboard/KeyboardModelClasses.h"

// The Hestra's one scene of 256 bytes, its settings file and its dump, its
// parameter table and accessor (the joystick keyboards' rules), panel, pages
// and cells.
using HestraSceneData = ModelSceneData<hestra::spec>;
using HestraSceneSet = SceneSet;
using HestraDataCenter = ModelDataCenter<hestra::spec>;
using HestraFileAccessor = ModelFileAccessor<hestra::spec>;
using HestraSysExGenerator = ModelSysExGenerator<hestra::spec>;
using HestraConnectionManager = ModelConnectionManager<hestra::spec>;
using HestraSceneParameterTable = KeyboardModelParameterTable<hestra::spec>;
using HestraSceneDataAccessor = KeyboardJoystickModelAccessor<hestra::spec>;
using HestraGuiController = ModelGuiController<hestra::panel>;

// The MIDI channel of the scene, laid out as the Dovra's.
using HestraCommonEditComponent = ModelPage<ControllerFormPage, keyboard_pages::midiChannelPage>;
using HestraKeyboardEditComponent = ModelPage<KeyboardKeyboardEditPage, hestra::keyboardPage>;
using HestraJoystickUpperEditComponent = ModelPage<ControllerFormPage, hestra::joystickUpperPage>;
using HestraJoystickLowerEditComponent = ModelPage<ControllerFormPage, hestra::joystickLowerPage>;
using HestraJoystickButtonEditComponent = ModelPage<ControllerFormPage, hestra::joystickButtonPage>;
using HestraSustainButtonEditComponent = ModelPage<ControllerFormPage, hestra::sustainButtonPage>;
using HestraArpeggiatorEditComponent = ModelPage<KeyboardArpeggiatorEditPage, hestra::arpeggiatorPage>;

using HestraCommonParameterDisplayOperator = KeyboardPlaceholderCell<hestra::numDisplayTypes>;
using HestraKeyboardParameterDisplayOperator = KeyboardPlaceholderCell<hestra::numDisplayTypes>;
using HestraJoystickUpperParameterDisplayOperator = KeyboardJoystickDirectionCell<JoystickDirection::upper>;
using HestraJoystickLowerParameterDisplayOperator = KeyboardJoystickDirectionCell<JoystickDirection::lower>;
using HestraJoystickButtonParameterDisplayOperator = KeyboardButtonCell<true>;
using HestraSustainButtonParameterDisplayOperator = KeyboardButtonCell<true>;
using HestraArpeggiatorParameterDisplayOperator = KeyboardPlaceholderCell<hestra::numDisplayTypes>;
