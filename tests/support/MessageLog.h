/*
 * Records, in arrival order, the ids of the Message4Param messages that the message engine
 * delivers, so tests can check which messages were sent and how often.
 */
#pragma once

#include "base/Message4Param.h"
#include "base/MessageEngine.h"

#include <juce_events/juce_events.h>

#include <algorithm>
#include <vector>

namespace tessary_test
{
// Message ids as they are delivered.
struct MessageLog : public juce::MessageListener
{
    MessageLog()
    {
        // If no engine exists when the log is made, the log never registers and stays empty.
        if (auto* engine = MessageEngine::getInstance())
            engine->addListener(this);
    }
    ~MessageLog() override
    {
        if (auto* engine = MessageEngine::getInstance())
            engine->removeListener(this);
    }
    void handleMessage(const juce::Message& message) override
    {
        // Messages of any other kind are ignored.
        if (auto* m = Message4Param::from(message))
            ids.push_back(m->id);
    }
    int count(int id) const { return (int) std::count(ids.begin(), ids.end(), id); }
    std::vector<int> ids;
};
} // namespace tessary_test
