/*
 * Listens on the message bus for as long as the component exists, and refreshes on each
 * data-changed message. setGlobalValue writes through the environment's global accessor and then
 * broadcasts that same message. A write through it therefore comes back to every listening global
 * component as a refresh.
 */
#include "editor/GlobalEditComponent.h"

#include "base/Message4Param.h"
#include "base/MessageEngine.h"
#include "framework/CurrentDeviceEnvironment.h"
#include "framework/DataCenter.h"
#include "framework/DeviceEnvironment.h"
#include "framework/GlobalDataAccessor.h"

GlobalEditComponent::GlobalEditComponent()
{
    // Registration and removal both allow the engine to be missing, so the component can also
    // exist without a message bus.
    if (auto* engine = MessageEngine::getInstance())
        engine->addListener(this);
}

GlobalEditComponent::~GlobalEditComponent()
{
    if (auto* engine = MessageEngine::getInstance())
        engine->removeListener(this);
}

void GlobalEditComponent::handleMessage(const juce::Message& message)
{
    auto* m = Message4Param::from(message);
    if (m != nullptr && m->id == Message4Param::dataChanged)
        refresh();
    else
        handleOtherMessage(message);
}

void GlobalEditComponent::setGlobalValue(int parameterId, int value)
{
    auto* environment = getCurrentDeviceEnvironment();
    if (environment == nullptr)
        return;
    auto* accessor = environment->getGlobalDataAccessor();
    auto* dataCenter = environment->getDataCenter();
    // If the environment, accessor, data centre or global data is missing, the write is dropped:
    // nothing is marked modified and nothing is announced.
    if (accessor == nullptr || dataCenter == nullptr || dataCenter->getGlobalData() == nullptr)
        return;
    accessor->setValue(dataCenter->getGlobalData(), parameterId, value);
    // The modified flag is set before the broadcast, so components that refresh on the message
    // already see the data as modified.
    dataCenter->setGlobalModified(true);
    postBroadcastMessage(Message4Param::dataChanged);
}
