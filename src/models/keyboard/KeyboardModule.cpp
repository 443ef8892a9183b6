#include "models/keyboard/KeyboardModule.h"

#include "base/StringTable.h"

// Creates a string table named by the spec's stringTableName; the caller owns it.
StringTable* KeyboardModule::createStringTable() const
{
    return new StringTable(juce::String(spec.stringTableName));
}
