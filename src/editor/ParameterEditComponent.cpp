/*
 * Lets the scene edit pages read and write parameters of their selected controls in the current
 * scene. Writes go through the editor undo manager as SetParameterAction steps. Reads go through
 * readValue, which gives nothing when the environment, scene, accessor or control is missing. The
 * page listens to the message engine for its whole lifetime, and each dataChanged message becomes
 * a refresh call.
 */
#include "editor/ParameterEditComponent.h"

#include "base/Message4Param.h"
#include "base/MessageEngine.h"
#include "framework/CurrentDeviceEnvironment.h"
#include "framework/DataCenter.h"
#include "framework/DeviceEnvironment.h"
#include "framework/ParameterInformation.h"
#include "framework/SceneData.h"
#include "framework/SceneDataAccessor.h"
#include "framework/SetParameterAction.h"

#include <optional>

namespace
{
// The value of the parameter on one control, or nothing for want of data.
std::optional<int> readValue(const ParameterInformation* control, int parameterId)
{
    auto* environment = getCurrentDeviceEnvironment();
    if (environment == nullptr || control == nullptr)
        return std::nullopt;
    auto* scene = DataCenter::getCurrentSceneData(environment->getDataCenter());
    auto* accessor = environment->getSceneDataAccessor();
    if (scene == nullptr || accessor == nullptr)
        return std::nullopt;
    return accessor->getValue(scene, control->group, control->element, parameterId);
}
} // namespace

ParameterEditComponent::ParameterEditComponent(const juce::Array<ParameterInformation*>& controls)
    : selected(controls)
{
    setWantsKeyboardFocus(true);
    // A missing engine skips registration, and the destructor checks again before removing.
    if (auto* engine = MessageEngine::getInstance())
        engine->addListener(this);
}

ParameterEditComponent::~ParameterEditComponent()
{
    if (auto* engine = MessageEngine::getInstance())
        engine->removeListener(this);
}

void ParameterEditComponent::handleMessage(const juce::Message& message)
{
    // A null result from Message4Param::from, or any other id, goes to handleOtherMessage.
    auto* m = Message4Param::from(message);
    if (m != nullptr && m->id == Message4Param::dataChanged)
        refresh();
    else
        handleOtherMessage(message);
}

void ParameterEditComponent::setParameter(int parameterId, int value)
{
    setParameters({{parameterId, value}});
}

void ParameterEditComponent::setParameters(std::initializer_list<std::pair<int, int>> values)
{
    auto* environment = getCurrentDeviceEnvironment();
    auto* undo = getEditorUndoManager();
    // An empty list returns before a transaction is opened, so no empty undo step is made.
    if (environment == nullptr || undo == nullptr || values.size() == 0)
        return;
    const int sceneIndex =
        environment->getDataCenter() != nullptr ? environment->getDataCenter()->getCurrentScene() : 0;
    // The transaction opens before both loops, so every pair on every control undoes together; for
    // example, two pairs on three controls give six actions in one step. Each parameter reaches
    // all controls before the next one.
    undo->beginNewTransaction("SetParameterByEditPage");
    for (const auto& [parameterId, value] : values)
        for (auto* control : selected)
            if (control != nullptr)
                undo->perform(
                    new SetParameterAction(environment, sceneIndex, control->group, control->element, parameterId, value),
                    "SetParameterByEditPage");
}

int ParameterEditComponent::getParameter(int parameterId) const
{
    // Only the first selected control is read; an empty selection or missing data gives 0.
    return selected.isEmpty() ? 0 : readValue(selected.getFirst(), parameterId).value_or(0);
}

bool ParameterEditComponent::isParameterCommon(int parameterId) const
{
    if (selected.isEmpty())
        return true;
    const auto first = readValue(selected.getFirst(), parameterId);
    if (!first.has_value())
        return true;
    for (auto* control : selected)
        if (readValue(control, parameterId) != first)
            return false;
    return true;
}
