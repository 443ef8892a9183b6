/*
 * Keeps the application's model list as a span that is not copied, and finds models by index with
 * a linear scan. Null entries are skipped, and the first match wins when indexes repeat.
 */
#include "framework/ControllerModel.h"

namespace
{
std::span<const ControllerModel* const> registered;
} // namespace

void ControllerModelRegistry::setModels(std::span<const ControllerModel* const> models)
{
    registered = models;
}

const ControllerModel* ControllerModelRegistry::find(int modelIndex)
{
    for (const auto* model : registered)
        if (model != nullptr && model->getModelIndex() == modelIndex)
            return model;
    return nullptr;
}

std::span<const ControllerModel* const> ControllerModelRegistry::getModels()
{
    return registered;
}
