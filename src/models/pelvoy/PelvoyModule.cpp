#include "models/pelvoy/PelvoyModule.h"

#include "base/StringTable.h"
#include "models/pelvoy/PelvoyAccessors.h"
#include "models/pelvoy/PelvoyData.h"
#include "models/pelvoy/PelvoyGuiController.h"
#include "models/pelvoy/PelvoyTransfers.h"

const PelvoyModule pelvoyModule;

int PelvoyModule::getModelIndex() const
{
    return pelvoy::modelIndex;
}

DataCenter* PelvoyModule::createDataCenter() const
{
    return new PelvoyDataCenter();
}

StringTable* PelvoyModule::createStringTable() const
{
    return new StringTable("PelvoyParameterStrings");
}

SceneDataAccessor* PelvoyModule::createSceneDataAccessor(StringTable* strings) const
{
    return new PelvoySceneDataAccessor(strings);
}

GlobalParameterDataAccessor* PelvoyModule::createGlobalParameterDataAccessor(StringTable* strings) const
{
    return new PelvoyGlobalParameterDataAccessor(strings);
}

FileAccessor* PelvoyModule::createFileAccessor() const
{
    return new PelvoyFileAccessor();
}

GuiController* PelvoyModule::createGuiController(StringTable* strings) const
{
    return new PelvoyGuiController(strings);
}

ConnectionManager* PelvoyModule::createConnectionManager() const
{
    return new PelvoyConnectionManager();
}

SysExGenerator* PelvoyModule::createSysExGenerator() const
{
    return new PelvoySysExGenerator();
}
