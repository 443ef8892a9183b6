#pragma once

#include <juce_core/juce_core.h>

class SupportedModels;

// The file browser's filter: settings files of the current model and the
// scene-set files of every model.
class SupportedFileFilter : public juce::FileFilter
{
public:
    explicit SupportedFileFilter(const juce::String& filterDescription);

    bool isFileSuitable(const juce::File& file) const override;
    bool isDirectorySuitable(const juce::File&) const override { return true; }

    // The text from the last "." after the last "/", dot included; empty
    // when the file name has no dot.
    static juce::String extensionOf(const juce::String& path);

    // The rule itself. currentModelIndex is the model of the current device
    // environment; hasEnvironment is false before a device is chosen.
    static bool isSuitable(const juce::String& path, const SupportedModels* models, bool hasEnvironment,
                           int currentModelIndex);
};
