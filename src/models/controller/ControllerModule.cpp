#include "models/controller/ControllerModule.h"

#include "base/StringTable.h"

// Makes a new string table, named by the spec's stringTableName, on each call.
StringTable* ControllerModule::createStringTable() const
{
    return new StringTable(juce::String(spec.stringTableName));
}
