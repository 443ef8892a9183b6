/*
 * Builds the scene table over the Kavrin's scene groups and overrides the parameter count only for
 * the empty group 9.
 */
#include "models/kavrin/KavrinParameterTables.h"

#include "models/kavrin/KavrinModelSpec.h"

KavrinSceneDataParameterTable::KavrinSceneDataParameterTable() : StaticParameterTable(kavrin::sceneGroups()) {}

int KavrinSceneDataParameterTable::getParameterCount(int group) const
{
    if (group == kavrin::emptyGroup)
        return kavrin::emptyGroupParameterCount;
    return StaticParameterTable::getParameterCount(group);
}
