#pragma once

#include "models/controller/ControllerModelClasses.h"
#include "models/keyboard/KeyboardAssignableButtonDisplayOperator.h"
#include "models/keyboard/KeyboardJoystickDirectionDisplayOperator.h"
#include "models/keyboard/KeyboardJoystickRules.h"
#include "models/keyboard/KeyboardPlaceholderDisplayOperator.h"
#include "models/keyboard/KeyboardSceneDataAccessor.h"
#include "models/keyboard/KeyboardSceneParameterTable.h"

// The keyboard models' classes that are a model's tables and nothing else,
// for a model to name by alias in its one header, the way the controller
// layer's ModelSceneData<spec> and the like are named.

// The parameter table over the model's groups.
template <const ControllerModelSpec& Spec>
class KeyboardModelParameterTable final : public KeyboardSceneParameterTable
{
public:
    KeyboardModelParameterTable() : KeyboardSceneParameterTable(Spec) {}
};

// The accessor of the joystick keyboards, whose rules are the shared joystick ones.
template <const ControllerModelSpec& Spec>
class KeyboardJoystickModelAccessor final : public KeyboardSceneDataAccessor
{
public:
    explicit KeyboardJoystickModelAccessor(StringTable* stringTable)
        : KeyboardSceneDataAccessor(Spec, stringTable)
    {
    }

    bool isEnabled(const SceneData* scene, int group, int element, int parameter) const override
    {
        return KeyboardJoystickRules::isEnabled(*this, scene, group, element, parameter);
    }
    bool getWheelParameter(int& parameter, const SceneData*, int group, int, int displayType) const override
    {
        return KeyboardJoystickRules::getWheelParameter(parameter, group, displayType);
    }
};

// A cell of a control whose settings live on its page only.
template <int ModelDisplayTypes>
class KeyboardPlaceholderCell final : public KeyboardPlaceholderDisplayOperator
{
public:
    KeyboardPlaceholderCell() : KeyboardPlaceholderDisplayOperator(ModelDisplayTypes) {}
};

// An assignable key or button; models with more display types than the
// button's five show "---" under the others when DashBeyondButtonTypes.
template <bool DashBeyondButtonTypes>
class KeyboardButtonCell final : public KeyboardAssignableButtonDisplayOperator
{
public:
    KeyboardButtonCell() : KeyboardAssignableButtonDisplayOperator(DashBeyondButtonTypes) {}
};

// One direction of the joystick, pushed up (its end is "Top") or down ("Bottom").
enum class JoystickDirection
{
    upper,
    lower
};

template <JoystickDirection Direction>
class KeyboardJoystickDirectionCell final : public KeyboardJoystickDirectionDisplayOperator
{
public:
    KeyboardJoystickDirectionCell()
        : KeyboardJoystickDirectionDisplayOperator(Direction == JoystickDirection::upper ? "Top" : "Bottom")
    {
    }
};
