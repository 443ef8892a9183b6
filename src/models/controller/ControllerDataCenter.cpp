/*
 * Derives a controller model's scene count and global data from its model-table row.
 */
#include "models/controller/ControllerDataCenter.h"

#include "framework/DefaultImageGlobalData.h"
#include "midi/ModelTable.h"

int controllerSceneCount(const ControllerModelSpec& spec)
{
    const auto* row = ModelTable::findRow(spec.modelIndex);
    // A missing row, or a count of 0 or less, still gives one scene.
    return row != nullptr && row->sceneCount > 0 ? row->sceneCount : 1;
}

GlobalData* createControllerGlobalData(const ControllerModelSpec& spec)
{
    const auto* row = ModelTable::findRow(spec.modelIndex);
    // The image is read for globalSize bytes, so it must be at least that long.
    if (row == nullptr || !row->hasGlobalData || row->globalSize <= 0)
        return nullptr;
    return new DefaultImageGlobalData(spec.defaultGlobalImage, row->globalSize);
}
