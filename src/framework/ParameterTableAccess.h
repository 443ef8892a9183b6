#pragma once

#include "framework/ParameterBlockData.h"
#include "framework/ParameterRow.h"

#include <juce_core/juce_core.h>

#include <functional>

class Data;
class ParameterInformation;
class SceneParameterTable;
class StringTable;

// The table-driven reads and writes shared by the scene and global accessors.
// A row is used only when the table has it and it lies inside the image, so
// an id outside a table is refused rather than indexed.
class ParameterTableAccess
{
public:
    static bool lookUp(const SceneParameterTable* table, ParameterRow& row, int group, int element,
                       int parameter);

    // 0 when the image is missing or the look-up fails.
    static int getRawValue(const SceneParameterTable* table, const Data* image, int group, int element,
                           int parameter);
    // Nothing happens when the image is missing or the look-up fails.
    static void setRawValue(const SceneParameterTable* table, Data* image, int group, int element,
                            int parameter, int value);

    static int getMin(const SceneParameterTable* table, int group, int element, int parameter);
    static int getMax(const SceneParameterTable* table, int group, int element, int parameter);

    static juce::String getParameterName(const SceneParameterTable* table, const StringTable* strings,
                                         int group, int element, int parameter);
    // Reads the raw values of one control, parameter by parameter, in table order.
    using RawReader = std::function<int(int parameter)>;
    using RawWriter = std::function<void(int parameter, int value)>;

    // The block of every parameter of the control's group; without a table,
    // the control's tag alone.
    static ParameterBlockData readBlock(const SceneParameterTable* table, int modelIndex,
                                        const ParameterInformation& control, const RawReader& read);
    // Writes every parameter of the control's group from another image of it.
    static void copyBlock(const SceneParameterTable* table, const ParameterInformation& control,
                          const RawReader& read, const RawWriter& write);

    static juce::String getValueTextOf(const SceneParameterTable* table, const StringTable* strings,
                                       int group, int element, int parameter, int value);
};
