/*
 * Reads and writes global parameters through the row that the model's lookUp supplies. A row gives
 * the byte offset, range, name id and value list, and every read or write first checks that the
 * row exists and fits the image. getValue and setValue pass straight to the raw forms, so only
 * overrides can add a conversion.
 */
#include "framework/GlobalDataAccessor.h"

#include "base/StringTable.h"
#include "framework/GlobalData.h"

GlobalDataAccessor::GlobalDataAccessor(StringTable* stringTable) : strings(stringTable) {}

GlobalDataAccessor::~GlobalDataAccessor() = default;

juce::String GlobalDataAccessor::getParameterName(const GlobalData*, int parameter) const
{
    ParameterRow row;
    // An unknown parameter or a missing string table gives an empty name.
    if (strings == nullptr || !lookUp(row, parameter))
        return {};
    return strings->getString("ParameterNames", row.id);
}

int GlobalDataAccessor::getValue(const GlobalData* data, int parameter) const
{
    return getRawValue(data, parameter);
}

void GlobalDataAccessor::setValue(GlobalData* data, int parameter, int value)
{
    setRawValue(data, parameter, value);
}

int GlobalDataAccessor::getRawValue(const GlobalData* data, int parameter) const
{
    ParameterRow row;
    // A null image, an unknown parameter or a row past the end of the image reads as 0 rather than
    // failing.
    if (data == nullptr || data->getData() == nullptr || !lookUp(row, parameter) ||
        !row.fitsImage(data->getSize()))
        return 0;
    return row.decode(data->getData()[row.byteOffset]);
}

void GlobalDataAccessor::setRawValue(GlobalData* data, int parameter, int value)
{
    ParameterRow row;
    if (data == nullptr || data->getData() == nullptr || !lookUp(row, parameter) ||
        !row.fitsImage(data->getSize()))
        return;
    // encode receives the current byte, so the row decides how much of it survives the write.
    auto& byte = data->getData()[row.byteOffset];
    byte = row.encode(byte, value);
}

int GlobalDataAccessor::getMin(const GlobalData*, int parameter) const
{
    ParameterRow row;
    // Unknown parameters have the range 0 to 0.
    return lookUp(row, parameter) ? row.min : 0;
}

int GlobalDataAccessor::getMax(const GlobalData*, int parameter) const
{
    ParameterRow row;
    return lookUp(row, parameter) ? row.max : 0;
}

juce::String GlobalDataAccessor::getValueText(const GlobalData* data, int parameter) const
{
    ParameterRow row;
    // Only parameters with a value list have a text, and the current value is the index into that
    // list.
    if (strings == nullptr || !lookUp(row, parameter) || row.valueList == nullptr)
        return {};
    return strings->getString(row.valueList, getValue(data, parameter));
}
