/*
 * Builds the Kavrin global accessor on the device-name base, with model index 4, a new global
 * table, new reference global data and the ofValueZero choice for text without data.
 */
#include "models/kavrin/KavrinGlobalParameterDataAccessor.h"

#include "models/kavrin/KavrinData.h"
#include "models/kavrin/KavrinParameterTables.h"

KavrinGlobalParameterDataAccessor::KavrinGlobalParameterDataAccessor(StringTable* stringTable)
    : DeviceNameGlobalDataAccessor(kavrin::modelIndex, new KavrinGlobalDataParameterTable(), stringTable,
                                   new KavrinGlobalData(), ValueTextWithoutData::ofValueZero)
{
}
