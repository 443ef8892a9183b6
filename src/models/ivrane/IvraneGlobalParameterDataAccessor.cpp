/*
 * Builds the Ivrane global accessor on GlobalParameterDataAccessor with model index 8, a fresh
 * global table and ValueTextWithoutData::empty, and adds element labels and which edit types carry
 * blocks.
 */
#include "models/ivrane/IvraneGlobalParameterDataAccessor.h"

IvraneGlobalParameterDataAccessor::IvraneGlobalParameterDataAccessor(StringTable* stringTable,
                                                                     GlobalData* defaults)
    : GlobalParameterDataAccessor(modelIndex, new IvraneGlobalDataParameterTable(), stringTable, defaults,
                                  ValueTextWithoutData::empty)
{
}

juce::String IvraneGlobalParameterDataAccessor::getElementLabel(const GlobalData*, int group, int element) const
{
    // Element 0 shows "1", element 1 shows "2"; every other group gets an empty label.
    if (group == 3 || group == 4)
        return juce::String(element + 1);
    return {};
}

bool IvraneGlobalParameterDataAccessor::hasBlock(const ParameterInformation& control) const
{
    // Inclusive range: edit types 14, 15 and 16 carry blocks, while 13 and 17 do not.
    return control.editType >= ivrane::firstGlobalEditType && control.editType <= ivrane::lastGlobalEditType;
}
