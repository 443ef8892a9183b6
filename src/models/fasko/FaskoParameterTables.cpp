/*
 * Builds both Fasko parameter tables from the model spec's scene and global group lists.
 */
#include "models/fasko/FaskoParameterTables.h"

#include "models/fasko/FaskoModelSpec.h"

FaskoSceneDataParameterTable::FaskoSceneDataParameterTable() : StaticParameterTable(fasko::sceneGroups()) {}

FaskoGlobalDataParameterTable::FaskoGlobalDataParameterTable() : StaticParameterTable(fasko::globalGroups()) {}
