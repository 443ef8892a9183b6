#pragma once

#include "models/controller/ControllerModelClasses.h"
#include "models/dovra/DovraPages.h"
#include "models/dovra/DovraSceneDataAccessor.h"
#include "models/keyboard/KeyboardFormLayouts.h"
#include "models/keyboard/KeyboardModelClasses.h"
#include "models/keyboard/KeyboardWheelDisplayOperator.h"

// The Dovra's one scene of 256 bytes, its settings file and its dump, its
// parameter table, panel, pages and cells.
using DovraSceneData = ModelSceneData<dovra::spec>;
using DovraSceneSet = SceneSet;
using DovraDataCenter = ModelDataCenter<dovra::spec>;
using DovraFileAccessor = ModelFileAccessor<dovra::spec>;
using DovraSysExGenerator = ModelSysExGenerator<dovra::spec>;
using DovraConnectionManager = ModelConnectionManager<dovra::spec>;
using DovraSceneParameterTable = KeyboardModelParameterTable<dovra::spec>;
using DovraGuiController = ModelGuiController<dovra::panel>;

// The MIDI channel of the scene.
using DovraCommonEditComponent = ModelPage<ControllerFormPage, keyboard_pages::midiChannelPage>;
using DovraKeyboardEditComponent = ModelPage<KeyboardKeyboardEditPage, dovra::keyboardPage>;
using DovraModWheelEditComponent = ModelPage<ControllerFormPage, dovra::modWheelPage>;

using DovraCommonParameterDisplayOperator = KeyboardPlaceholderCell<dovra::numDisplayTypes>;
using DovraKeyboardParameterDisplayOperator = KeyboardPlaceholderCell<dovra::numDisplayTypes>;
using DovraModWheelParameterDisplayOperator = KeyboardWheelDisplayOperator;
