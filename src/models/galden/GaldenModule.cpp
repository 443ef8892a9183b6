#include "models/galden/GaldenModule.h"

#include "base/StringTable.h"
#include "models/galden/GaldenData.h"
#include "models/galden/GaldenGuiController.h"
#include "models/galden/GaldenSceneDataAccessor.h"
#include "models/galden/GaldenTransfers.h"

const GaldenModule galdenModule{};

int GaldenModule::getModelIndex() const
{
    return galden::modelIndex;
}

DataCenter* GaldenModule::createDataCenter() const
{
    return new GaldenDataCenter();
}

StringTable* GaldenModule::createStringTable() const
{
    return new StringTable("GaldenParameterStrings");
}

SceneDataAccessor* GaldenModule::createSceneDataAccessor(StringTable* strings) const
{
    return new GaldenSceneDataAccessor(strings);
}

FileAccessor* GaldenModule::createFileAccessor() const
{
    return new GaldenFileAccessor();
}

GuiController* GaldenModule::createGuiController(StringTable* strings) const
{
    return new GaldenGuiController(strings);
}

ConnectionManager* GaldenModule::createConnectionManager() const
{
    return new GaldenConnectionManager();
}

SysExGenerator* GaldenModule::createSysExGenerator() const
{
    return new GaldenSysExGenerator();
}
