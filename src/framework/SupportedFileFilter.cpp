/*
 * File-browser filter that maps a path's extension to a model through a freshly built format map,
 * then compares that model with the current device environment's model.
 */
#include "framework/SupportedFileFilter.h"

#include "framework/CurrentDeviceEnvironment.h"
#include "framework/SupportedFileFormats.h"
#include "framework/SupportedModels.h"

SupportedFileFilter::SupportedFileFilter(const juce::String& filterDescription)
    : juce::FileFilter(filterDescription)
{
}

juce::String SupportedFileFilter::extensionOf(const juce::String& path)
{
    const int lastSlash = path.lastIndexOfChar('/');
    const int lastDot = path.lastIndexOfChar('.');
    // A dot before the last slash belongs to a directory: "/a.b/c" has no extension, while
    // "x.tar.gz" gives ".gz".
    if (lastDot < 0 || lastDot < lastSlash)
        return {};
    return path.substring(lastDot);
}

bool SupportedFileFilter::isSuitable(const juce::String& path, const SupportedModels* models,
                                     bool hasEnvironment, int currentModelIndex)
{
    if (models == nullptr || !hasEnvironment)
        return false;

    const auto extension = extensionOf(path);
    const auto formats = models->createFileFormats();
    const int modelIndex = formats->getModelIndex(extension);
    if (modelIndex < 0)
        return false;
    // Scene-set files pass for any model. Every other known extension must belong to the current
    // model, as index 3 does when the current model is 3.
    if (formats->isSceneSetFile(extension))
        return true;
    return modelIndex == currentModelIndex;
}

bool SupportedFileFilter::isFileSuitable(const juce::File& file) const
{
    const auto current = getCurrentModelIndex();
    return isSuitable(file.getFullPathName(), SupportedModels::getInstance(), current.has_value(),
                      current.value_or(-1));
}
