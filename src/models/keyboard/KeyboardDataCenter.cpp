/*
 * Reads the keyboard's scene count and global data from its row of the model table.
 */
#include "models/keyboard/KeyboardDataCenter.h"

#include "framework/DefaultImageGlobalData.h"
#include "midi/ModelTable.h"

int keyboardSceneCount(const KeyboardModelSpec& spec)
{
    const auto* row = ModelTable::findRow(spec.modelIndex);
    // A missing row, or a count of zero or less, gives one scene.
    return row != nullptr && row->sceneCount > 0 ? row->sceneCount : 1;
}

GlobalData* createKeyboardGlobalData(const KeyboardModelSpec& spec)
{
    const auto* row = ModelTable::findRow(spec.modelIndex);
    // Null means no global data: the row is missing, says there is none or gives no size.
    if (row == nullptr || !row->hasGlobalData || row->globalSize <= 0)
        return nullptr;
    return new DefaultImageGlobalData(spec.defaultGlobalImage, row->globalSize);
}
