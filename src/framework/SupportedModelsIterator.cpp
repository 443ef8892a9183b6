/*
 * Steps the model index from 0 up to ModelTable::numModels and asks the list for each index,
 * skipping any index it has no model for.
 */
#include "framework/SupportedModelsIterator.h"

#include "framework/SupportedModels.h"
#include "midi/ModelTable.h"

SupportedModelsIterator::SupportedModelsIterator(const SupportedModels& modelList) : models(modelList) {}

const ModelInformation* SupportedModelsIterator::next()
{
    while (nextIndex < ModelTable::numModels)
        if (auto* model = models.findModel(nextIndex++))
            return model;
    return nullptr;
}
