/*
 * Fills the static table from the five global groups that JelborModelSpec defines.
 */
#include "models/jelbor/JelborGlobalParameterTable.h"

#include "models/jelbor/JelborModelSpec.h"

JelborGlobalDataParameterTable::JelborGlobalDataParameterTable() : StaticParameterTable(jelbor::globalGroups()) {}
