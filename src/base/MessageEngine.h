#pragma once

#include "base/CZQBSingleton.h"
#include "base/Message4Param.h"

#include <juce_events/juce_events.h>

#include <memory>
#include <vector>

// The application-wide message bus. Messages are delivered on the message
// thread, to every registered listener in registration order or to one target.
// Posting is safe from any thread; registration, removal and delivery happen on
// the message thread only.
class MessageEngine : public CZQBSingleton<MessageEngine>, public juce::MessageListener
{
public:
    // Carries one Message4Param through the framework's queue. The engine takes
    // the payload out when it delivers it; a message dropped undelivered (engine
    // gone, queue flushed at exit) frees its payload here so nothing leaks.
    class InternalMessage : public juce::Message
    {
    public:
        enum Mode
        {
            toAll = 0,
            toTarget = 1,
        };

        InternalMessage(int deliveryMode, juce::MessageListener* targetListener, Message4Param* message)
            : mode(deliveryMode), target(targetListener), payload(message)
        {
        }
        ~InternalMessage() override { delete payload; }

        int mode;
        juce::MessageListener* target;
        Message4Param* payload;

    private:
        JUCE_LEAK_DETECTOR(InternalMessage)
    };

    MessageEngine() = default;
    ~MessageEngine() override;

    void addListener(juce::MessageListener* listener);
    void removeListener(juce::MessageListener* listener);
    int getNumListeners() const { return (int) listeners.size(); }
    // The listener at a position of the registration order; null when out of range.
    juce::MessageListener* getListener(int index) const
    {
        return index >= 0 && index < (int) listeners.size() ? listeners[(size_t) index] : nullptr;
    }

    // Posts to one listener (mode 1). Any thread; dropped (and freed) when no
    // engine exists. The caller keeps the target alive until delivery.
    static void postMessageTo(juce::MessageListener* target, Message4Param* message);

    // Delivers to every listener at once on the calling (message) thread, then
    // destroys the message (not its payload).
    static void sendToAllNow(Message4Param* message);

    void handleMessage(const juce::Message& message) override;

private:
    void deliverToAll(const Message4Param& message);

    std::vector<juce::MessageListener*> listeners;

    // Positions of the broadcasts being walked, so a handler may remove
    // listeners (itself included) without a listener being skipped or called
    // after its removal.
    struct Walk
    {
        size_t next;
        size_t end;
    };
    std::vector<Walk*> walks;

    JUCE_LEAK_DETECTOR(MessageEngine)
};

// Posts to every registered listener (mode 0). Any thread; dropped (and freed)
// when no engine exists.
void postBroadcastMessage(Message4Param* message);

// Shorthand for postBroadcastMessage(new Message4Param(id, a, b, p)).
void postBroadcastMessage(int id, int a = 0, int b = 0, void* p = nullptr);
