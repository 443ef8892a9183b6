#pragma once

#include "models/controller/ControllerModelClasses.h"
#include "models/elvint/ElvintPages.h"
#include "models/elvint/ElvintParameterDisplayOperators.h"
#include "models/elvint/ElvintSceneDataAccessor.h"
#include "models/keyboard/KeyboardModelClasses.h"

// The Elvint's one scene of 64 bytes, its settings file and its dump, its
// parameter table, panel, pages and cells.
using ElvintSceneData = ModelSceneData<elvint::spec>;
using ElvintSceneSet = SceneSet;
using ElvintDataCenter = ModelDataCenter<elvint::spec>;
using ElvintFileAccessor = ModelFileAccessor<elvint::spec>;
using ElvintSysExGenerator = ModelSysExGenerator<elvint::spec>;
using ElvintConnectionManager = ModelConnectionManager<elvint::spec>;
using ElvintSceneParameterTable = KeyboardModelParameterTable<elvint::spec>;
using ElvintGuiController = ModelGuiController<elvint::panel>;

using ElvintCommonEditComponent = ModelPage<ControllerFormPage, elvint::commonPage>;
using ElvintKeyboardEditComponent = ModelPage<KeyboardKeyboardEditPage, elvint::keyboardPage>;
using ElvintCcKeyEditComponent = ModelPage<ControllerFormPage, elvint::ccKeyPage>;
using ElvintPitchEditComponent = ModelPage<ControllerFormPage, elvint::pitchPage>;

using ElvintCommonParameterDisplayOperator = KeyboardPlaceholderCell<elvint::numDisplayTypes>;
using ElvintKeyboardParameterDisplayOperator = KeyboardPlaceholderCell<elvint::numDisplayTypes>;
