/*
 * Answers every ModelInformation query from one row of the model table, which is looked up once at
 * construction and then held by reference. Text keys are localised and image names are loaded only
 * when the row's string is non-empty. Otherwise an empty String or Image comes back.
 */
#include "framework/TableModelInformation.h"

#include "base/CZQBResource.h"
#include "framework/ModelImages.h"

namespace
{
// With no row for the index, this asserts in debug builds and falls back to the table's first row,
// so a reference can still be returned.
const ModelTableRow& rowOf(int modelIndex)
{
    auto* row = ModelTable::findRow(modelIndex);
    jassert(row != nullptr);
    return row != nullptr ? *row : ModelTable::rows().front();
}

// An empty key gives an empty String instead of a lookup.
juce::String localised(const char* key)
{
    return *key != 0 ? getLocalisedText(key) : juce::String();
}
} // namespace

TableModelInformation::TableModelInformation(int modelIndex) : row(rowOf(modelIndex)) {}

int TableModelInformation::getModelIndex() const
{
    return row.index;
}

// A row with an empty display-name key uses its literal name as it is, without localisation.
juce::String TableModelInformation::getDisplayName() const
{
    if (*row.displayNameKey == 0)
        return row.displayNameLiteral;
    return getLocalisedText(row.displayNameKey);
}

juce::Image TableModelInformation::getSmallImage() const
{
    return *row.smallImage != 0 ? getModelImage(row.smallImage) : juce::Image();
}

juce::Image TableModelInformation::getListIcon() const
{
    return *row.listIcon != 0 ? getModelImage(row.listIcon) : juce::Image();
}

int TableModelInformation::getSceneCount() const
{
    return row.sceneCount;
}

bool TableModelInformation::hasGlobalData() const
{
    return row.hasGlobalData;
}

juce::String TableModelInformation::getSceneDataExtension() const
{
    return row.sceneDataExtension;
}

juce::String TableModelInformation::getSceneDataDescription() const
{
    return localised(row.sceneDataDescriptionKey);
}

juce::String TableModelInformation::getSceneSetExtension() const
{
    return row.sceneSetExtension;
}

juce::String TableModelInformation::getSceneSetDescription() const
{
    return localised(row.sceneSetDescriptionKey);
}

juce::String TableModelInformation::getGlobalDataExtension() const
{
    return row.globalDataExtension;
}

juce::String TableModelInformation::getGlobalDataDescription() const
{
    return localised(row.globalDataDescriptionKey);
}

unsigned int TableModelInformation::getFamilyId() const
{
    return row.familyId;
}
