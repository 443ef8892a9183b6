#include "models/fasko/FaskoModule.h"

#include "base/StringTable.h"
#include "models/fasko/FaskoData.h"
#include "models/fasko/FaskoGuiController.h"
#include "models/fasko/FaskoAccessors.h"
#include "models/fasko/FaskoTransfers.h"

const FaskoModule faskoModule{};

int FaskoModule::getModelIndex() const
{
    return fasko::modelIndex;
}

DataCenter* FaskoModule::createDataCenter() const
{
    return new FaskoDataCenter();
}

StringTable* FaskoModule::createStringTable() const
{
    return new StringTable("FaskoParameterStrings");
}

SceneDataAccessor* FaskoModule::createSceneDataAccessor(StringTable* strings) const
{
    return new FaskoSceneDataAccessor(strings);
}

GlobalParameterDataAccessor* FaskoModule::createGlobalParameterDataAccessor(StringTable* strings) const
{
    return new FaskoGlobalParameterDataAccessor(strings);
}

FileAccessor* FaskoModule::createFileAccessor() const
{
    return new FaskoFileAccessor();
}

GuiController* FaskoModule::createGuiController(StringTable* strings) const
{
    return new FaskoGuiController(strings);
}

ConnectionManager* FaskoModule::createConnectionManager() const
{
    return new FaskoConnectionManager();
}

SysExGenerator* FaskoModule::createSysExGenerator() const
{
    return new FaskoSysExGenerator();
}
