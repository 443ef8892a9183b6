#include "models/bostin/BostinModule.h"

#include "base/StringTable.h"
#include "models/bostin/BostinConnectionManager.h"
#include "models/bostin/BostinDataCenter.h"
#include "models/bostin/BostinFileAccessor.h"
#include "models/bostin/BostinGlobalDataAccessor.h"
#include "models/bostin/BostinGuiController.h"
#include "models/bostin/BostinSceneDataAccessor.h"
#include "models/bostin/BostinSysExGenerator.h"

const BostinModule bostinModule{};

int BostinModule::getModelIndex() const
{
    return bostin::modelIndex;
}

DataCenter* BostinModule::createDataCenter() const
{
    return new BostinDataCenter();
}

StringTable* BostinModule::createStringTable() const
{
    return new StringTable("BostinParameterStrings");
}

SceneDataAccessor* BostinModule::createSceneDataAccessor(StringTable* strings) const
{
    return new BostinSceneDataAccessor(strings);
}

GlobalDataAccessor* BostinModule::createGlobalDataAccessor(StringTable* strings) const
{
    return new BostinGlobalDataAccessor(strings);
}

FileAccessor* BostinModule::createFileAccessor() const
{
    return new BostinFileAccessor();
}

GuiController* BostinModule::createGuiController(StringTable* strings) const
{
    return new BostinGuiController(strings);
}

ConnectionManager* BostinModule::createConnectionManager() const
{
    return new BostinConnectionManager();
}

SysExGenerator* BostinModule::createSysExGenerator() const
{
    return new BostinSysExGenerator();
}
