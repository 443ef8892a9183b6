/*
 * Scene table whose look-ups map any element of a one-element group to element 0 before the base
 * table checks the rows.
 */
#include "models/padkeyboard/IvraneSceneDataParameterTable.h"

#include "models/padkeyboard/IvraneModelSpec.h"

IvraneSceneDataParameterTable::IvraneSceneDataParameterTable() : StaticParameterTable(ivrane::sceneGroups()) {}

bool IvraneSceneDataParameterTable::lookUp(ParameterRow& row, int group, int element, int parameter) const
{
    auto* found = findGroup(group);
    // Element 7 of such a group is read as element 0.
    if (found != nullptr && found->elementCount == 1)
        element = 0;
    return StaticParameterTable::lookUp(row, group, element, parameter);
}
