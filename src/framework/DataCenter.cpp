/*
 * Owns the scene set and the global data through unique pointers, and the setters delete the
 * previous object. Scene lookups go through the set's getScene and return null when there is no
 * set.
 */
#include "framework/DataCenter.h"

#include "framework/GlobalData.h"
#include "framework/SceneData.h"
#include "framework/SceneSet.h"

DataCenter::DataCenter() = default;

// Destroys the scene set before the global data. The implicit order would destroy globalData
// first, because it is declared later.
DataCenter::~DataCenter()
{
    sceneSet.reset();
    globalData.reset();
}

SceneData* DataCenter::getCurrentSceneData(const DataCenter* dataCenter)
{
    return dataCenter != nullptr ? dataCenter->getSceneData(dataCenter->currentScene) : nullptr;
}

SceneData* DataCenter::getSceneData(int index) const
{
    return sceneSet != nullptr ? sceneSet->getScene(index) : nullptr;
}

void DataCenter::setSceneSet(SceneSet* newSet)
{
    sceneSet.reset(newSet);
}

void DataCenter::setGlobalData(GlobalData* newData)
{
    globalData.reset(newData);
}
