/*
 * Lookup table from extension to the model that claims it, with tests that tell which of that
 * model's extensions a given one is.
 */
#include "framework/SupportedFileFormats.h"

#include "framework/ModelInformation.h"

void SupportedFileFormats::add(const juce::String& extension, const ModelInformation* model)
{
    if (extension.isEmpty() || model == nullptr)
        return;
    // std::map::emplace leaves an existing key unchanged, which is how the first claim wins.
    models.emplace(extension, model);
}

const ModelInformation* SupportedFileFormats::findModel(const juce::String& extension) const
{
    const auto found = models.find(extension);
    return found != models.end() ? found->second : nullptr;
}

int SupportedFileFormats::getModelIndex(const juce::String& extension) const
{
    auto* model = findModel(extension);
    return model != nullptr ? model->getModelIndex() : -1;
}

bool SupportedFileFormats::isSceneDataFile(const juce::String& extension) const
{
    auto* model = findModel(extension);
    // A model can claim an extension that is none of these three, such as its own document
    // extension, so all three tests can be false for a known extension.
    return model != nullptr && extension.isNotEmpty() && extension == model->getSceneDataExtension();
}

bool SupportedFileFormats::isSceneSetFile(const juce::String& extension) const
{
    auto* model = findModel(extension);
    return model != nullptr && extension.isNotEmpty() && extension == model->getSceneSetExtension();
}

bool SupportedFileFormats::isGlobalDataFile(const juce::String& extension) const
{
    auto* model = findModel(extension);
    return model != nullptr && extension.isNotEmpty() && extension == model->getGlobalDataExtension();
}
