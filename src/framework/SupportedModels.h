#pragma once

#include "base/CZQBSingleton.h"
#include "framework/ModelInformation.h"

#include <memory>
#include <vector>

class SupportedFileFormats;

// The eighteen model descriptions, created once by the host and never
// changed. The list order is fixed and is not the model-index order.
class SupportedModels : public CZQBSingleton<SupportedModels>
{
public:
    using ModelList = std::vector<std::unique_ptr<ModelInformation>>;

    SupportedModels();
    ~SupportedModels();

    ModelList::const_iterator begin() const { return models.begin(); }
    ModelList::const_iterator end() const { return models.end(); }
    int size() const { return (int) models.size(); }

    // The first entry whose model index equals `modelIndex`, or nullptr.
    const ModelInformation* findModel(int modelIndex) const;

    // The display name of a model; empty when the service or the model is missing.
    static juce::String getDisplayName(int modelIndex);

    // A fresh extension map; the caller owns it.
    std::unique_ptr<SupportedFileFormats> createFileFormats() const;

private:
    ModelList models;

    JUCE_DECLARE_NON_COPYABLE(SupportedModels)
};
