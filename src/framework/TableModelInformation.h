/*
 * Declares a ModelInformation that reads all its answers from the model-table row chosen by model
 * index at construction.
 */
#pragma once

#include "framework/ModelInformation.h"
#include "midi/ModelTable.h"

// A model description that answers from its row of the model table.
class TableModelInformation : public ModelInformation
{
public:
    explicit TableModelInformation(int modelIndex);

    int getModelIndex() const override;
    juce::String getDisplayName() const override;
    juce::Image getSmallImage() const override;
    juce::Image getListIcon() const override;
    int getSceneCount() const override;
    bool hasGlobalData() const override;
    juce::String getSceneDataExtension() const override;
    juce::String getSceneDataDescription() const override;
    juce::String getSceneSetExtension() const override;
    juce::String getSceneSetDescription() const override;
    juce::String getGlobalDataExtension() const override;
    juce::String getGlobalDataDescription() const override;
    unsigned int getFamilyId() const override;

    const ModelTableRow& getRow() const { return row; }

private:
    // Refers into the table's own row storage and holds no copy, so the table's rows must outlive
    // this object.
    const ModelTableRow& row;
};
