#pragma once

#include "models/controller/ControllerModelClasses.h"
#include "models/ivrane/IvraneModelSpec.h"

// The Ivrane's scenes of 640 bytes, its 88 bytes of global settings, its
// document of sixteen default scenes and the default global data, its files,
// and its first-generation dumps (sub id 0; the global dump is the one the
// global write sends) and transfers.
using IvraneSceneData = ModelSceneData<ivrane::spec>;
using IvraneGlobalData = ModelGlobalData<ivrane::spec>;
using IvraneDataCenter = ModelDataCenter<ivrane::spec>;
using IvraneFileAccessor = ModelFileAccessor<ivrane::spec>;
using IvraneSysExGenerator = ModelSysExGenerator<ivrane::spec>;
using IvraneConnectionManager = ModelConnectionManager<ivrane::spec>;
using IvraneGlobalDataParameterTable = ModelParameterTable<ivrane::globalGroups>;
