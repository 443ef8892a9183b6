/*
 * Gives one shared menu-bar model factory through FactorySingleton. The destructor tells the
 * singleton to forget the instance, so a later getInstance builds a new one. Both create and
 * setCreator scan the three fixed table entries for the matching model index.
 */
#include "gui/MenuBarModelFactory.h"

#include "gui/FactorySingleton.h"

namespace tessary_editor::gui_core
{
MenuBarModelFactory* MenuBarModelFactory::getInstance()
{
    return FactorySingleton<MenuBarModelFactory>::shared().get([] { return new MenuBarModelFactory(); });
}

MenuBarModelFactory::~MenuBarModelFactory()
{
    FactorySingleton<MenuBarModelFactory>::shared().forget(this);
}

juce::MenuBarModel* MenuBarModelFactory::create(int modelIndex) const
{
    for (const auto& entry : table)
        if (entry.modelIndex == modelIndex)
            return entry.creator ? entry.creator() : nullptr;
    return nullptr;
}

// Only the preset indexes 2, 1 and 0 can be set; setCreator(4, f) returns false.
bool MenuBarModelFactory::setCreator(int modelIndex, Creator creator)
{
    for (auto& entry : table)
        if (entry.modelIndex == modelIndex)
        {
            entry.creator = std::move(creator);
            return true;
        }
    return false;
}
} // namespace tessary_editor::gui_core
