#pragma once

#include <juce_core/juce_core.h>

#include <map>

class ModelInformation;

// Map from a file extension (leading dot, case-sensitive) to the model that
// claims it. The first claim of an extension wins.
class SupportedFileFormats
{
public:
    virtual ~SupportedFileFormats() = default;

    // Ignores an empty extension and one that is already claimed.
    void add(const juce::String& extension, const ModelInformation* model);

    const ModelInformation* findModel(const juce::String& extension) const;
    int getModelIndex(const juce::String& extension) const;

    bool isSceneDataFile(const juce::String& extension) const;
    bool isSceneSetFile(const juce::String& extension) const;
    bool isGlobalDataFile(const juce::String& extension) const;

private:
    // juce::String's ordering compares code points, so look-ups are case-sensitive.
    std::map<juce::String, const ModelInformation*> models;
};
