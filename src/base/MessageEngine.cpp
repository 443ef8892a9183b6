/*
 * Keeps the bus's listener list and delivers each Message4Param on the message thread.
 * postMessageTo and postBroadcastMessage wrap the message in an InternalMessage for the framework
 * queue, handleMessage unwraps it and passes it to one target or to deliverToAll, and sendToAllNow
 * skips the queue. Each walk over the listeners registers a Walk, so removeListener can shift its
 * cursors.
 */
#include "base/MessageEngine.h"

#include <algorithm>

MessageEngine::~MessageEngine() = default;

void MessageEngine::addListener(juce::MessageListener* listener)
{
    // Duplicates are not checked: a listener added twice is called twice per broadcast, and
    // removeListener drops only its first entry.
    listeners.push_back(listener);
}

void MessageEngine::removeListener(juce::MessageListener* listener)
{
    const auto found = std::find(listeners.begin(), listeners.end(), listener);
    if (found == listeners.end())
        return;

    // The index is read before erasing so active walks can be adjusted. A walk at next 3, end 5
    // that loses position 1 moves to 2 and 4 and still reaches the same remaining listeners.
    const auto position = (size_t) (found - listeners.begin());
    listeners.erase(found);

    for (auto* walk : walks)
    {
        // Only removals before a cursor shift it. Removing the listener being called (position
        // next - 1) pulls next back, so the one after it is not skipped.
        if (position < walk->next)
            --walk->next;
        if (position < walk->end)
            --walk->end;
    }
}

void MessageEngine::deliverToAll(const Message4Param& message)
{
    // Listeners added during the walk are not called by it.
    Walk walk{0, listeners.size()};
    // A handler that broadcasts again pushes its own Walk, so nested walks are each adjusted on
    // their own.
    walks.push_back(&walk);

    while (walk.next < walk.end && walk.next < listeners.size())
    {
        auto* listener = listeners[walk.next++];
        listener->handleMessage(message);
    }

    // The Walk lives on this stack frame, so its pointer leaves the list before the function
    // returns.
    walks.erase(std::find(walks.begin(), walks.end(), &walk));
}

void MessageEngine::handleMessage(const juce::Message& message)
{
    auto* internal = dynamic_cast<const InternalMessage*>(&message);
    // Other message types, and wrappers whose payload was already taken, are ignored.
    if (internal == nullptr || internal->payload == nullptr)
        return;

    // Taken out first: the message object is shared and must not be delivered twice.
    std::unique_ptr<Message4Param> payload(internal->payload);
    // Clearing the pointer keeps InternalMessage's destructor from deleting the payload that the
    // unique_ptr now owns.
    const_cast<InternalMessage*>(internal)->payload = nullptr;

    if (internal->mode == InternalMessage::toTarget)
    {
        // A null target drops the message; the unique_ptr still frees it.
        if (internal->target != nullptr)
            internal->target->handleMessage(*payload);
    }
    else if (internal->mode == InternalMessage::toAll)
    {
        deliverToAll(*payload);
    }
}

void MessageEngine::postMessageTo(juce::MessageListener* target, Message4Param* message)
{
    if (message == nullptr)
        return;
    // With no engine nothing will deliver the message, so it is freed here.
    if (auto* engine = getInstance())
        engine->postMessage(new InternalMessage(InternalMessage::toTarget, target, message));
    else
        delete message;
}

void MessageEngine::sendToAllNow(Message4Param* message)
{
    // Owned from the start, so the message is freed on every path, including when no engine
    // exists.
    std::unique_ptr<Message4Param> owned(message);
    if (owned == nullptr)
        return;
    if (auto* engine = getInstance())
        engine->deliverToAll(*owned);
}

void postBroadcastMessage(Message4Param* message)
{
    if (message == nullptr)
        return;
    if (auto* engine = MessageEngine::getInstance())
        engine->postMessage(
            new MessageEngine::InternalMessage(MessageEngine::InternalMessage::toAll, nullptr, message));
    else
        delete message;
}

void postBroadcastMessage(int id, int a, int b, void* p)
{
    postBroadcastMessage(new Message4Param(id, a, b, p));
}
