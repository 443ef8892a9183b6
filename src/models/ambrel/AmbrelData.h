#pragma once

#include "models/ambrel/AmbrelPages.h"
#include "models/ambrel/AmbrelSceneDataAccessor.h"
#include "models/controller/ControllerModelClasses.h"
#include "models/keyboard/KeyboardModelClasses.h"

// The Ambrel's one scene of 256 bytes, its settings file and its dump, its
// parameter table, panel, pages and cells.
using AmbrelSceneData = ModelSceneData<ambrel::spec>;
using AmbrelSceneSet = SceneSet;
using AmbrelDataCenter = ModelDataCenter<ambrel::spec>;
using AmbrelFileAccessor = ModelFileAccessor<ambrel::spec>;
using AmbrelSysExGenerator = ModelSysExGenerator<ambrel::spec>;
using AmbrelConnectionManager = ModelConnectionManager<ambrel::spec>;
using AmbrelSceneParameterTable = KeyboardModelParameterTable<ambrel::spec>;
using AmbrelGuiController = ModelGuiController<ambrel::panel>;

using AmbrelCommonEditComponent = ModelPage<ControllerFormPage, ambrel::commonPage>;
using AmbrelKeyboardEditComponent = ModelPage<KeyboardKeyboardEditPage, ambrel::keyboardPage>;
using AmbrelCcKeyEditComponent = ModelPage<ControllerFormPage, ambrel::ccKeyPage>;

// Common and Keyboard show "---"; the keys' five display types are all the key's own.
using AmbrelCommonParameterDisplayOperator = KeyboardPlaceholderCell<ambrel::numDisplayTypes>;
using AmbrelKeyboardParameterDisplayOperator = KeyboardPlaceholderCell<ambrel::numDisplayTypes>;
using AmbrelCcKeysParameterDisplayOperator = KeyboardButtonCell<false>;
