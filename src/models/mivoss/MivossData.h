#pragma once

#include "models/controller/ControllerModelClasses.h"
#include "models/keyboard/KeyboardModelClasses.h"
#include "models/keyboard/KeyboardWheelDisplayOperator.h"
#include "models/mivoss/MivossPages.h"
#include "models/mivoss/MivossPedalParameterDisplayOperator.h"
#include "models/mivoss/MivossSceneDataAccessor.h"

// The Mivoss's one scene of 256 bytes, its settings file and its dump, its
// parameter table, panel, pages and cells.
using MivossSceneData = ModelSceneData<mivoss::spec>;
using MivossSceneSet = SceneSet;
using MivossDataCenter = ModelDataCenter<mivoss::spec>;
using MivossFileAccessor = ModelFileAccessor<mivoss::spec>;
using MivossSysExGenerator = ModelSysExGenerator<mivoss::spec>;
using MivossConnectionManager = ModelConnectionManager<mivoss::spec>;
using MivossSceneParameterTable = KeyboardModelParameterTable<mivoss::spec>;
using MivossGuiController = ModelGuiController<mivoss::panel>;

using MivossCommonEditComponent = ModelPage<ControllerFormPage, mivoss::commonPage>;
using MivossKeyboardEditComponent = ModelPage<KeyboardKeyboardEditPage, mivoss::keyboardPage>;
using MivossModWheelEditComponent = ModelPage<ControllerFormPage, mivoss::modWheelPage>;
using MivossPedalEditComponent = ModelPage<ControllerFormPage, mivoss::pedalPage>;
using MivossBatteryEditComponent = ModelPage<KeyboardBatteryEditPage, mivoss::batteryPage>;

using MivossCommonParameterDisplayOperator = KeyboardPlaceholderCell<mivoss::numDisplayTypes>;
using MivossKeyboardParameterDisplayOperator = KeyboardPlaceholderCell<mivoss::numDisplayTypes>;
using MivossModWheelParameterDisplayOperator = KeyboardWheelDisplayOperator;
using MivossBatteryParameterDisplayOperator = KeyboardPlaceholderCell<mivoss::numDisplayTypes>;
