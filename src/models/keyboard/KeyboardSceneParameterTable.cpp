/*
 * Answers parameter look-ups for a keyboard controller's spec groups. The element is passed
 * through only for groups that place elements by a base or a stride.
 */
#include "models/keyboard/KeyboardSceneParameterTable.h"

KeyboardSceneParameterTable::KeyboardSceneParameterTable(const ControllerModelSpec& spec)
    : StaticParameterTable(spec.groups)
{
}

bool KeyboardSceneParameterTable::lookUp(ParameterRow& row, int group, int element, int parameter) const
{
    const auto* found = findGroup(group);
    // An unknown group gives false before any look-up.
    if (found == nullptr)
        return false;
    const bool placesElements = found->baseOffset != 0 || found->elementStride != 0;
    return StaticParameterTable::lookUp(row, group, placesElements ? element : 0, parameter);
}
