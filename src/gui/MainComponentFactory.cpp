/*
 * Maps model indices to components through a fixed table, behind one shared instance that
 * FactorySingleton makes on first use and forgets on destruction. create returns a new component,
 * a module placeholder for a listed index lacking a creator, or null for an unlisted one;
 * setCreator fills only listed entries.
 */
#include "gui/MainComponentFactory.h"

#include "gui/FactorySingleton.h"
#include "gui/ModulePlaceholderComponent.h"

namespace tessary_editor::gui_core
{
MainComponentFactory* MainComponentFactory::getInstance()
{
    return FactorySingleton<MainComponentFactory>::shared().get([] { return new MainComponentFactory(); });
}

MainComponentFactory::~MainComponentFactory()
{
    FactorySingleton<MainComponentFactory>::shared().forget(this);
}

juce::Component* MainComponentFactory::create(int modelIndex) const
{
    for (const auto& entry : table)
        if (entry.modelIndex == modelIndex)
            return entry.creator ? entry.creator() : new ModulePlaceholderComponent(modelIndex);
    return nullptr;
}

bool MainComponentFactory::setCreator(int modelIndex, Creator creator)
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
