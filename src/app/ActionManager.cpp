#include "app/ActionManager.h"

ActionManager::ActionManager() = default;
ActionManager::~ActionManager() = default;

juce::ApplicationCommandTarget* ActionManager::getNextCommandTarget()
{
    return juce::JUCEApplication::getInstance();
}

void ActionManager::getAllCommands(juce::Array<juce::CommandID>&) {}
void ActionManager::getCommandInfo(juce::CommandID, juce::ApplicationCommandInfo&) {}
bool ActionManager::perform(const InvocationInfo&)
{
    return false;
}

void ActionManager::setCommandInfo(juce::ApplicationCommandInfo& info, const juce::String& nameKey,
                                   const juce::String& categoryKey, int keyCode, juce::ModifierKeys modifiers)
{
    info.shortName = nameKey;
    info.description = {};
    info.categoryName = categoryKey;
    info.flags = 0;
    if (keyCode != 0)
        info.addDefaultKeypress(keyCode, modifiers);
}

void ActionManager::newSceneSet() {}
void ActionManager::openSceneSetFile() {}
void ActionManager::saveSceneSet() {}
void ActionManager::saveSceneSetAs() {}
void ActionManager::loadSceneDataFile() {}
void ActionManager::saveSceneDataFile() {}
void ActionManager::saveSceneDumpSysEx() {}
void ActionManager::saveGlobalDumpSysEx() {}
void ActionManager::showPreferences() {}
void ActionManager::quit() {}

std::function<void()> ActionManager::quitHandler;

bool ActionManager::isOneSceneModel()
{
    return false;
}

bool ActionManager::isBlocked() const
{
    return !editorShown;
}
