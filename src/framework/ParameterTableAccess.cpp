/*
 * Resolves a (group, element, parameter) id to a row of a scene parameter table and uses that row
 * to read, write, limit, name and describe a parameter in a byte image. Every function goes
 * through lookUp first, so a null table or an id outside it gives a neutral answer: 0, empty text
 * or no write. Reads and writes also check that the row fits the image. The block helpers walk a
 * control's group parameter by parameter through reader and writer functions that the caller
 * supplies.
 */
#include "framework/ParameterTableAccess.h"

#include "framework/ParameterInformation.h"

#include "base/StringTable.h"
#include "framework/SceneParameterTable.h"
#include "midi/Data.h"

bool ParameterTableAccess::lookUp(const SceneParameterTable* table, ParameterRow& row, int group, int element,
                                  int parameter)
{
    // A null table counts as a failed look-up, so callers need no separate check.
    return table != nullptr && table->lookUp(row, group, element, parameter);
}

int ParameterTableAccess::getRawValue(const SceneParameterTable* table, const Data* image, int group,
                                      int element, int parameter)
{
    ParameterRow row;
    if (image == nullptr || image->getData() == nullptr || !lookUp(table, row, group, element, parameter) ||
        !row.fitsImage(image->getSize()))
        return 0;
    // Example: byte 0x5A with bitShift 4, bitMask 0x0F and valueOffset 1 gives (0x5A >> 4) & 0x0F
    // = 5, minus 1, so 4.
    return row.decode(image->getData()[row.byteOffset]);
}

void ParameterTableAccess::setRawValue(const SceneParameterTable* table, Data* image, int group, int element,
                                       int parameter, int value)
{
    ParameterRow row;
    if (image == nullptr || image->getData() == nullptr || !lookUp(table, row, group, element, parameter) ||
        !row.fitsImage(image->getSize()))
        return;
    // A reference, so encode sees the byte's other bits and the result is stored in place; with
    // the row above, value 2 turns 0x5A into 0x3A.
    auto& byte = image->getData()[row.byteOffset];
    byte = row.encode(byte, value);
}

int ParameterTableAccess::getMin(const SceneParameterTable* table, int group, int element, int parameter)
{
    ParameterRow row;
    // A failed look-up gives 0, which callers cannot tell from a real limit of 0.
    return lookUp(table, row, group, element, parameter) ? row.min : 0;
}

int ParameterTableAccess::getMax(const SceneParameterTable* table, int group, int element, int parameter)
{
    ParameterRow row;
    return lookUp(table, row, group, element, parameter) ? row.max : 0;
}

juce::String ParameterTableAccess::getParameterName(const SceneParameterTable* table,
                                                    const StringTable* strings, int group, int element,
                                                    int parameter)
{
    ParameterRow row;
    if (strings == nullptr || !lookUp(table, row, group, element, parameter))
        return {};
    return strings->getString("ParameterNames", row.id);
}

juce::String ParameterTableAccess::getValueTextOf(const SceneParameterTable* table,
                                                  const StringTable* strings, int group, int element,
                                                  int parameter, int value)
{
    ParameterRow row;
    if (strings == nullptr || !lookUp(table, row, group, element, parameter) || row.valueList == nullptr)
        return {};
    return strings->getString(row.valueList, value);
}

ParameterBlockData ParameterTableAccess::readBlock(const SceneParameterTable* table, int modelIndex,
                                                   const ParameterInformation& control, const RawReader& read)
{
    ParameterBlockData block;
    block.modelId = modelIndex;
    block.editType = control.editType;
    block.sourceControllerId = control.group;
    block.sourceControllerIndex = control.element;
    // The count depends on the group only; a null table gives no pairs and leaves the tag alone.
    const int count = table != nullptr ? table->getParameterCount(control.group) : 0;
    for (int parameter = 0; parameter < count; ++parameter)
        block.addPair(parameter, read(parameter));
    return block;
}

void ParameterTableAccess::copyBlock(const SceneParameterTable* table, const ParameterInformation& control,
                                     const RawReader& read, const RawWriter& write)
{
    const int count = table != nullptr ? table->getParameterCount(control.group) : 0;
    // Each parameter is read and then written before the next one is read.
    for (int parameter = 0; parameter < count; ++parameter)
        write(parameter, read(parameter));
}
