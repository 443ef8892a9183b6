#include "models/cadrel/CadrelModule.h"

#include "base/StringTable.h"
#include "models/cadrel/CadrelConnectionManager.h"
#include "models/cadrel/CadrelDataCenter.h"
#include "models/cadrel/CadrelFileAccessor.h"
#include "models/cadrel/CadrelGuiController.h"
#include "models/cadrel/CadrelSceneDataAccessor.h"
#include "models/cadrel/CadrelSysExGenerator.h"

const CadrelModule cadrelModule{};

int CadrelModule::getModelIndex() const
{
    return cadrel::modelIndex;
}

DataCenter* CadrelModule::createDataCenter() const
{
    return new CadrelDataCenter();
}

StringTable* CadrelModule::createStringTable() const
{
    return new StringTable("CadrelParameterStrings");
}

SceneDataAccessor* CadrelModule::createSceneDataAccessor(StringTable* strings) const
{
    return new CadrelSceneDataAccessor(strings);
}

FileAccessor* CadrelModule::createFileAccessor() const
{
    return new CadrelFileAccessor();
}

GuiController* CadrelModule::createGuiController(StringTable* strings) const
{
    return new CadrelGuiController(strings);
}

ConnectionManager* CadrelModule::createConnectionManager() const
{
    return new CadrelConnectionManager();
}

SysExGenerator* CadrelModule::createSysExGenerator() const
{
    return new CadrelSysExGenerator();
}
