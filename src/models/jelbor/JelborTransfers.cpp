/*
 * Binds the Ivrane family's connection manager and SysEx generator to the Jelbor's model index.
 */
#include "models/jelbor/JelborTransfers.h"

#include "models/jelbor/JelborModelSpec.h"

JelborConnectionManager::JelborConnectionManager() : IvraneFamilyConnectionManager(jelbor::modelIndex) {}

JelborSysExGenerator::JelborSysExGenerator() : IvraneFamilySysExGenerator(jelbor::modelIndex) {}
