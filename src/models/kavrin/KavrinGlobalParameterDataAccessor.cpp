#include "models/kavrin/KavrinGlobalParameterDataAccessor.h"

#include "framework/GlobalData.h"
#include "framework/SceneNameBytes.h"
#include "models/kavrin/KavrinData.h"
#include "models/kavrin/KavrinParameterTables.h"

using namespace kavrin;

KavrinGlobalParameterDataAccessor::KavrinGlobalParameterDataAccessor(StringTable* stringTable)
    : GlobalParameterDataAccessor(kavrin::modelIndex, new KavrinGlobalDataParameterTable(), stringTable,
                                  new KavrinGlobalData())
{
}

KavrinGlobalParameterDataAccessor::KavrinGlobalParameterDataAccessor(int model, SceneParameterTable* parameterTable,
                                                                     StringTable* stringTable, GlobalData* reference)
    : GlobalParameterDataAccessor(model, parameterTable, stringTable, reference)
{
}

juce::String KavrinGlobalParameterDataAccessor::getDeviceName(const GlobalData* data) const
{
    if (data == nullptr || data->getSize() < deviceNameOffset + deviceNameSize)
        return {};
    return SceneNameBytes::read(data->getData() + deviceNameOffset, deviceNameSize);
}

void KavrinGlobalParameterDataAccessor::setDeviceName(GlobalData* data, const juce::String& name)
{
    if (data == nullptr || data->getSize() < deviceNameOffset + deviceNameSize)
        return;
    // One byte of the field stays free, so a stored name always ends in a blank.
    auto* bytes = data->getData() + deviceNameOffset;
    if (SceneNameBytes::write(bytes, deviceNameSize - 1, name))
        bytes[deviceNameSize - 1] = ' ';
}
