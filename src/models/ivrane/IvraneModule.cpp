/*
 * Implements the Ivrane module as one constant object whose create methods each return a newly
 * allocated Ivrane class as a raw framework pointer. The caller receives each new object. The
 * string table is always loaded from "IvraneParameterStrings", and the scene accessor and GUI
 * controller get whichever table the caller passes in.
 */
#include "models/ivrane/IvraneModule.h"

#include "base/StringTable.h"
#include "models/ivrane/IvraneGlobalParameterDataAccessor.h"
#include "models/padkeyboard/IvraneData.h"
#include "models/padkeyboard/IvraneGuiController.h"
#include "models/padkeyboard/IvraneSceneDataAccessor.h"
#include "models/padkeyboard/IvraneTransfers.h"

// The single instance the factory reads.
const IvraneModule ivraneModule;

int IvraneModule::getModelIndex() const
{
    return ivrane::modelIndex;
}

DataCenter* IvraneModule::createDataCenter() const
{
    return new IvraneDataCenter();
}

StringTable* IvraneModule::createStringTable() const
{
    return new StringTable("IvraneParameterStrings");
}

SceneDataAccessor* IvraneModule::createSceneDataAccessor(StringTable* strings) const
{
    return new IvraneSceneDataAccessor(strings);
}

GlobalParameterDataAccessor* IvraneModule::createGlobalParameterDataAccessor(StringTable* strings) const
{
    // Each call makes a new IvraneGlobalData for the defaults, and the accessor owns it.
    return new IvraneGlobalParameterDataAccessor(strings, new IvraneGlobalData());
}

FileAccessor* IvraneModule::createFileAccessor() const
{
    return new IvraneFileAccessor();
}

GuiController* IvraneModule::createGuiController(StringTable* strings) const
{
    return new IvraneGuiController(strings);
}

ConnectionManager* IvraneModule::createConnectionManager() const
{
    return new IvraneConnectionManager();
}

SysExGenerator* IvraneModule::createSysExGenerator() const
{
    return new IvraneSysExGenerator();
}
