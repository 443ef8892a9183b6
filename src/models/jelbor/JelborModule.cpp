#include "models/jelbor/JelborModule.h"

#include "base/StringTable.h"
#include "models/jelbor/JelborData.h"
#include "models/jelbor/JelborGlobalParameterDataAccessor.h"
#include "models/jelbor/JelborGuiController.h"
#include "models/jelbor/JelborTransfers.h"
#include "models/padkeyboard/IvraneSceneDataAccessor.h"
#include "models/padkeyboard/IvraneTransfers.h"

const JelborModule jelborModule;

int JelborModule::getModelIndex() const
{
    return jelbor::modelIndex;
}

DataCenter* JelborModule::createDataCenter() const
{
    return new JelborDataCenter();
}

StringTable* JelborModule::createStringTable() const
{
    return new StringTable("IvraneParameterStrings");
}

SceneDataAccessor* JelborModule::createSceneDataAccessor(StringTable* strings) const
{
    // Cut and clear reset a control to the Jelbor's own defaults.
    return new IvraneSceneDataAccessor(strings, new JelborSceneData());
}

GlobalParameterDataAccessor* JelborModule::createGlobalParameterDataAccessor(StringTable* strings) const
{
    return new JelborGlobalParameterDataAccessor(strings, new JelborGlobalData());
}

FileAccessor* JelborModule::createFileAccessor() const
{
    return new IvraneFileAccessor();
}

GuiController* JelborModule::createGuiController(StringTable* strings) const
{
    return new JelborGuiController(strings);
}

ConnectionManager* JelborModule::createConnectionManager() const
{
    return new JelborConnectionManager();
}

SysExGenerator* JelborModule::createSysExGenerator() const
{
    return new JelborSysExGenerator();
}
