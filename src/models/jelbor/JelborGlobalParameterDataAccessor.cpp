/*
 * Binds the Jelbor's global table to the generic accessor and adds two model rules: how elements
 * are labelled and which controls carry blocks.
 */
#include "models/jelbor/JelborGlobalParameterDataAccessor.h"

#include "models/jelbor/JelborData.h"
#include "models/jelbor/JelborModelSpec.h"

#include <algorithm>
#include <iterator>

JelborGlobalParameterDataAccessor::JelborGlobalParameterDataAccessor(StringTable* stringTable,
                                                                     GlobalData* defaults)
    : GlobalParameterDataAccessor(jelbor::modelIndex, new JelborGlobalDataParameterTable(), stringTable,
                                  defaults, ValueTextWithoutData::ofValueZero)
{
}

juce::String JelborGlobalParameterDataAccessor::getElementLabel(const GlobalData*, int group, int element) const
{
    // Element 0 is labelled "1"; the other groups get no label.
    if (group == jelbor::favoriteGroup || group == jelbor::soundGroup)
        return juce::String(element + 1);
    return {};
}

bool JelborGlobalParameterDataAccessor::hasBlock(const ParameterInformation& control) const
{
    // A linear search over five edit types; type 17 is not among them, so it carries no block.
    return std::find(std::begin(jelbor::globalEditTypes), std::end(jelbor::globalEditTypes), control.editType) !=
           std::end(jelbor::globalEditTypes);
}
