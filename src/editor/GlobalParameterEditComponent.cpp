/*
 * Same message pattern as the container, but for one page. Each write is addressed by the group
 * and element of the page's ParameterInformation. The static setter can write any group and
 * element; the member setter fills them in from the page. Each write marks the global data
 * modified and broadcasts data-changed, which brings every listening page back through refresh.
 */
#include "editor/GlobalParameterEditComponent.h"

#include "base/Message4Param.h"
#include "base/MessageEngine.h"
#include "framework/CurrentDeviceEnvironment.h"
#include "framework/DataCenter.h"
#include "framework/DeviceEnvironment.h"
#include "framework/GlobalParameterDataAccessor.h"
#include "framework/ParameterInformation.h"

GlobalParameterEditComponent::GlobalParameterEditComponent(const ParameterInformation* group)
    : information(group)
{
    setWantsKeyboardFocus(true);
    if (auto* engine = MessageEngine::getInstance())
        engine->addListener(this);
}

GlobalParameterEditComponent::~GlobalParameterEditComponent()
{
    if (auto* engine = MessageEngine::getInstance())
        engine->removeListener(this);
}

void GlobalParameterEditComponent::handleMessage(const juce::Message& message)
{
    auto* m = Message4Param::from(message);
    if (m != nullptr && m->id == Message4Param::dataChanged)
        refresh();
    else
        handleOtherMessage(message);
}

void GlobalParameterEditComponent::setGlobalParameter(int parameterId, int value)
{
    // Without page information, the value is discarded rather than written to some default group.
    if (information != nullptr)
        setGlobalParameterOf(information->group, information->element, parameterId, value);
}

void GlobalParameterEditComponent::setGlobalParameterOf(int group, int element, int parameterId, int value)
{
    auto* environment = getCurrentDeviceEnvironment();
    if (environment == nullptr)
        return;
    auto* accessor = environment->getGlobalParameterDataAccessor();
    auto* dataCenter = environment->getDataCenter();
    // Any missing piece drops the write silently, with no modified flag and no broadcast.
    if (accessor == nullptr || dataCenter == nullptr || dataCenter->getGlobalData() == nullptr)
        return;
    accessor->setValue(dataCenter->getGlobalData(), group, element, parameterId, value);
    // Marking the data before announcing the change means listeners that refresh on the message
    // see the modified state.
    dataCenter->setGlobalModified(true);
    postBroadcastMessage(Message4Param::dataChanged);
}
