/*
 * Copies scenes between sets index by index, and finds scenes by casting the set's generic items.
 */
#include "framework/SceneSet.h"

#include "framework/SceneData.h"

#include <algorithm>

void SceneSet::copyFrom(const SceneSet& other)
{
    if (&other == this)
        return;
    // With sets of 8 and 5 scenes, only scenes 0 to 4 are copied.
    const int count = std::min(getNumScenes(), other.getNumScenes());
    for (int i = 0; i < count; ++i)
        if (auto* target = getScene(i))
            if (auto* source = other.getScene(i))
                target->copyFrom(*source);
}

SceneData* SceneSet::getScene(int index) const
{
    return dynamic_cast<SceneData*>(getItem(index));
}
