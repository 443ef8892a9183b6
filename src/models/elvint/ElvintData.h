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
using ElvintGuiController = KeyboardModelGuiController<elvint::panel>;

using ElvintCommonEditComponent = KeyboardModelPage<KeyboardFormPage, elvint::commonPage>;
using ElvintKeyboardEditComponent = KeyboardModelPage<KeyboardKeyboardEditPage, elvint::keyboardPage>;
using ElvintCcKeyEditComponent = KeyboardModelPage<KeyboardFormPage, elvint::ccKeyPage>;
using ElvintPitchEditComponent = KeyboardModelPage<KeyboardFormPage, elvint::pitchPage>;

using ElvintCommonParameterDisplayOperator = KeyboardPlaceholderCell<elvint::numDisplayTypes>;
using ElvintKeyboardParameterDisplayOperator = KeyboardPlaceholderCell<elvint::numDisplayTypes>;
