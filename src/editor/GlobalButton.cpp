/*
 * Accepts a global-data file dropped from the desktop or from the file browser, and broadcasts its
 * path. Both kinds of drag go through findLoadable, which keeps only the first path that
 * SceneSelectButtonComponent accepts for the current model. A drag from the browser is first
 * turned into a list with one path. Painting uses palette colours 1 and 5, with fixed colours as a
 * fallback when there is no palette.
 */
#include "editor/GlobalButton.h"

#include "base/ColorTable.h"
#include "base/Message4Param.h"
#include "base/MessageEngine.h"
#include "editor/FileDragSource.h"
#include "editor/SceneSelectButtonComponent.h"
#include "framework/CurrentDeviceEnvironment.h"
#include "framework/EditorContext.h"

GlobalButton::GlobalButton() : juce::TextButton("Global") {}

void GlobalButton::paintButton(juce::Graphics& g, bool, bool shouldDrawButtonAsDown)
{
    auto* palette = ColorTable::getInstance();
    g.fillAll(palette != nullptr ? palette->getColour(1) : juce::Colour(0xff2d2d2d));
    g.setColour(shouldDrawButtonAsDown ? (palette != nullptr ? palette->getColour(5) : juce::Colours::white)
                                       : juce::Colour(0xff646464));
    g.drawText("Global", 0, 0, getWidth(), getHeight(), juce::Justification::centred, true);
}

juce::String GlobalButton::findLoadable(const juce::StringArray& paths)
{
    const auto model = getCurrentModelIndex();
    // Without an editor context or a current model, nothing counts as loadable, so the button
    // refuses every drag and every drop.
    if (EditorContext::get() == nullptr || !model.has_value())
        return {};
    for (const auto& path : paths)
        if (SceneSelectButtonComponent::isLoadableFile(path, 1, *model))
            return path;
    return {};
}

juce::String GlobalButton::browserFileOf(const SourceDetails& details)
{
    return FileDragSource::fileOf(details).getFullPathName();
}

bool GlobalButton::isInterestedInDragSource(const SourceDetails& details)
{
    return findLoadable(juce::StringArray(browserFileOf(details))).isNotEmpty();
}

void GlobalButton::itemDropped(const SourceDetails& details)
{
    // The drop position plays no part; filesDropped ignores the coordinates it is given.
    filesDropped(juce::StringArray(browserFileOf(details)), 0, 0);
}

bool GlobalButton::isInterestedInFileDrag(const juce::StringArray& files)
{
    return findLoadable(files).isNotEmpty();
}

void GlobalButton::filesDropped(const juce::StringArray& files, int, int)
{
    const auto path = findLoadable(files);
    // A drop with no loadable path is ignored silently and broadcasts nothing.
    if (path.isNotEmpty())
        postBroadcastMessage(Message4Param::globalFileDropped, 0, 0, new juce::String(path));
}
