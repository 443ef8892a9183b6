/*
 * Fills a command's description from localised text keys. Finds the command context by casting the
 * current EditorContext, which returns null when the context does not implement it or none exists.
 */
#include "editor/EditorCommands.h"

#include "base/CZQBResource.h"
#include "framework/EditorContext.h"

void EditCommands::setCommandInfo(juce::ApplicationCommandInfo& info, const juce::String& nameKey,
                                  const juce::String& categoryKey, int keyCode, juce::ModifierKeys modifiers)
{
    info.shortName = getLocalisedText(nameKey);
    info.description = {};
    info.categoryName = getLocalisedText(categoryKey);
    info.flags = 0;
    if (keyCode != 0)
        info.addDefaultKeypress(keyCode, modifiers);
}

EditorCommandContext* EditorCommandContext::get()
{
    return dynamic_cast<EditorCommandContext*>(EditorContext::get());
}
