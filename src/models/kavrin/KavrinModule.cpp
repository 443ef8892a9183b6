#include "models/kavrin/KavrinModule.h"

#include "base/StringTable.h"
#include "models/kavrin/KavrinData.h"
#include "models/kavrin/KavrinGlobalParameterDataAccessor.h"
#include "models/kavrin/KavrinGuiController.h"
#include "models/kavrin/KavrinSceneDataAccessor.h"
#include "models/kavrin/KavrinTransfers.h"

const KavrinModule kavrinModule;

int KavrinModule::getModelIndex() const
{
    return kavrin::modelIndex;
}

DataCenter* KavrinModule::createDataCenter() const
{
    return new KavrinDataCenter();
}

StringTable* KavrinModule::createStringTable() const
{
    return new StringTable("KavrinParameterStrings");
}

SceneDataAccessor* KavrinModule::createSceneDataAccessor(StringTable* strings) const
{
    return new KavrinSceneDataAccessor(strings);
}

GlobalParameterDataAccessor* KavrinModule::createGlobalParameterDataAccessor(StringTable* strings) const
{
    return new KavrinGlobalParameterDataAccessor(strings);
}

FileAccessor* KavrinModule::createFileAccessor() const
{
    return new KavrinFileAccessor();
}

GuiController* KavrinModule::createGuiController(StringTable* strings) const
{
    return new KavrinGuiController(strings);
}

ConnectionManager* KavrinModule::createConnectionManager() const
{
    return new KavrinConnectionManager();
}

SysExGenerator* KavrinModule::createSysExGenerator() const
{
    return new KavrinSysExGenerator();
}
