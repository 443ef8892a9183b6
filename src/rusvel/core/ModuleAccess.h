#pragma once

#include "rusvel/core/ApplicationHost.h"
#include "rusvel/core/Container.h"

// Short ways to the module's singletons for the core's own sources.

namespace tessary_editor::rusvel
{
inline ApplicationHost* host()
{
    return ApplicationHost::getInstance();
}

inline MainView* mainView()
{
    auto* h = host();
    return h != nullptr ? h->getMainComponent() : nullptr;
}

inline data::Document* currentDocument()
{
    auto* container = data::Container::getInstance();
    return container != nullptr ? &container->document : nullptr;
}

inline juce::UndoManager* hostUndoManager()
{
    auto* h = host();
    return h != nullptr ? h->getUndoManager() : nullptr;
}

// The window title follows asynchronously, as the main component's title message does.
void postWindowTitleRefresh();
} // namespace tessary_editor::rusvel
