/*
 * Each function re-fetches the editor context singleton on every call, so callers always get the
 * current editor. getCurrentModelIndex goes through getCurrentDeviceEnvironment and yields nullopt
 * when either the context or the environment is missing.
 */
#include "framework/CurrentDeviceEnvironment.h"

#include "framework/DeviceEnvironment.h"
#include "framework/EditorContext.h"

DeviceEnvironment* getCurrentDeviceEnvironment()
{
    auto* context = EditorContext::get();
    return context != nullptr ? context->getCurrentEnvironment() : nullptr;
}

juce::UndoManager* getEditorUndoManager()
{
    auto* context = EditorContext::get();
    return context != nullptr ? context->getUndoManager() : nullptr;
}

std::optional<int> getCurrentModelIndex()
{
    if (auto* environment = getCurrentDeviceEnvironment())
        return environment->getModelIndex();
    return std::nullopt;
}
