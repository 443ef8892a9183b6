/*
 * Tests the message bus that delivers Message4Param values to registered juce::MessageListener
 * objects. Posted broadcasts and targeted posts arrive later, on the message thread and in posting
 * order, while sendToAllNow delivers before it returns. Each Recorder appends what it receives to
 * a shared log, which the tests read after pumping the message loop. Further cases cover duplicate
 * registrations, removal during a broadcast, posting from other threads, and calls made with no
 * engine.
 */
#include "base/MessageEngine.h"

#include "support/MessagePump.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace
{
// Records (listener name, id, a, p) of every Message4Param it receives.
struct Record
{
    // The number given to the Recorder, which tells listeners apart in the log.
    int who;
    int id;
    int a;
    void* p;
    // Taken at delivery, to show that messages posted from other threads are still handled on the
    // message thread.
    bool onMessageThread;
};

struct Recorder : public juce::MessageListener
{
    Recorder(int name, std::vector<Record>& records) : who(name), log(records) {}
    void handleMessage(const juce::Message& message) override
    {
        if (auto* m = Message4Param::from(message))
        {
            log.push_back(
                {who, m->id, m->a, m->p, juce::MessageManager::getInstance()->isThisTheMessageThread()});
            // The handler runs after the record is appended, so its own entry is already logged
            // when it removes listeners.
            if (onReceive)
                onReceive(*m);
        }
    }
    int who;
    // A reference, so a Recorder must not outlive its vector; recorders in one test share one log,
    // which keeps their order of arrival.
    std::vector<Record>& log;
    std::function<void(const Message4Param&)> onReceive;
};

class MessageEngineTest : public ::testing::Test
{
protected:
    void SetUp() override { engine = MessageEngine::acquire(); }
    void TearDown() override
    {
        // Pumping first lets messages still queued be handled while the engine exists; the
        // lifetime test shows that messages still queued at release are never delivered.
        tessary_test::pumpMessages(20);
        MessageEngine::release();
    }
    MessageEngine* engine = nullptr;
    std::vector<Record> log;
};

std::vector<int> whoReceived(const std::vector<Record>& log)
{
    std::vector<int> who;
    for (auto& r : log)
        who.push_back(r.who);
    return who;
}
} // namespace

TEST_F(MessageEngineTest, BroadcastReachesListenersInRegistrationOrder)
{
    Recorder first(1, log), second(2, log), third(3, log);
    engine->addListener(&second);
    engine->addListener(&first);
    engine->addListener(&third);

    // The last argument travels as p and comes back unchanged; delivery happens while pumpUntil
    // runs the loop.
    postBroadcastMessage(22, 4, 0, &log);
    EXPECT_TRUE(log.empty()) << "posting returns before delivery";
    ASSERT_TRUE(tessary_test::pumpUntil([&] { return log.size() == 3; }));

    // Delivery follows the order of the addListener calls (second, first, third), not the
    // recorders' numbers.
    EXPECT_EQ(whoReceived(log), (std::vector<int>{2, 1, 3}));
    for (auto& r : log)
    {
        EXPECT_EQ(r.id, 22);
        EXPECT_EQ(r.a, 4);
        EXPECT_EQ(r.p, &log);
    }
    engine->removeListener(&first);
    engine->removeListener(&second);
    engine->removeListener(&third);
}

// A listener added twice is called twice per broadcast, and each removeListener takes away one
// registration; removing one that is not registered changes nothing. So after the first removal of
// one it still receives once, and after the second the engine has no listeners.
TEST_F(MessageEngineTest, DuplicatesAndRemoval)
{
    Recorder one(1, log), two(2, log);
    engine->addListener(&one);
    engine->addListener(&two);
    engine->addListener(&one);

    engine->removeListener(&two);
    engine->removeListener(&two); // not registered any more: no effect
    Recorder stranger(9, log);
    engine->removeListener(&stranger);

    postBroadcastMessage(1);
    ASSERT_TRUE(tessary_test::pumpUntil([&] { return log.size() == 2; }));
    EXPECT_EQ(whoReceived(log), (std::vector<int>{1, 1}));

    log.clear();
    engine->removeListener(&one);
    postBroadcastMessage(1);
    ASSERT_TRUE(tessary_test::pumpUntil([&] { return log.size() == 1; }));
    engine->removeListener(&one);
    EXPECT_EQ(engine->getNumListeners(), 0);
}

TEST_F(MessageEngineTest, TargetedMessageReachesOnlyItsTarget)
{
    Recorder one(1, log), dialog(2, log), three(3, log);
    engine->addListener(&one);
    engine->addListener(&dialog);
    engine->addListener(&three);

    // postMessageTo reaches only its target. Pumping a fixed 50 ms instead of waiting for a count
    // gives a wrongly reached listener time to show up. The tests never delete a Message4Param
    // they hand to the bus.
    MessageEngine::postMessageTo(&dialog, new Message4Param(8));
    tessary_test::pumpMessages(50);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].who, 2);
    EXPECT_EQ(log[0].id, 8);

    for (auto* l : {&one, &dialog, &three})
        engine->removeListener(l);
}

TEST_F(MessageEngineTest, MessagesKeepPostingOrderAcrossKinds)
{
    Recorder one(1, log), two(2, log);
    engine->addListener(&one);
    engine->addListener(&two);

    postBroadcastMessage(5);
    MessageEngine::postMessageTo(&two, new Message4Param(6));
    postBroadcastMessage(7);
    ASSERT_TRUE(tessary_test::pumpUntil([&] { return log.size() == 5; }));
    std::vector<int> ids;
    for (auto& r : log)
        ids.push_back(r.id);
    // The broadcast of 5 reaches both listeners before the targeted 6, and 7 comes after it, so
    // posting order holds across both kinds of post.
    EXPECT_EQ(ids, (std::vector<int>{5, 5, 6, 7, 7}));

    engine->removeListener(&one);
    engine->removeListener(&two);
}

TEST_F(MessageEngineTest, SendToAllNowDeliversBeforeReturningAndKeepsPayload)
{
    Recorder one(1, log), two(2, log);
    engine->addListener(&one);
    engine->addListener(&two);

    auto* payload = new int(42);
    // Delivery is synchronous, so both entries are in the log when the call returns; the payload
    // pointer arrives untouched and the caller deletes it.
    MessageEngine::sendToAllNow(new Message4Param(14, 0, 0, payload));
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[1].p, payload);
    EXPECT_EQ(*payload, 42) << "the bus never frees a payload";
    delete payload;

    engine->removeListener(&one);
    engine->removeListener(&two);
}

TEST_F(MessageEngineTest, PostingFromOtherThreadsIsDeliveredOnTheMessageThreadInOrder)
{
    Recorder one(1, log);
    engine->addListener(&one);

    // The thread is joined before any pumping, so all 100 messages are queued before the first is
    // delivered and must arrive in posting order.
    std::thread poster(
        []
        {
            for (int i = 0; i < 100; ++i)
                postBroadcastMessage(10, i);
        });
    poster.join();
    ASSERT_TRUE(tessary_test::pumpUntil([&] { return log.size() == 100; }));
    for (int i = 0; i < 100; ++i)
    {
        EXPECT_EQ(log[(size_t) i].a, i);
        EXPECT_TRUE(log[(size_t) i].onMessageThread);
    }

    // Several threads at once: every message arrives exactly once.
    log.clear();
    std::vector<std::thread> posters;
    for (int t = 0; t < 4; ++t)
        posters.emplace_back(
            [t]
            {
                for (int i = 0; i < 50; ++i)
                    postBroadcastMessage(10, t * 1000 + i);
            });
    for (auto& p : posters)
        p.join();
    ASSERT_TRUE(tessary_test::pumpUntil([&] { return log.size() == 200; }));
    std::vector<int> lastPerThread(4, -1);
    for (auto& r : log)
    {
        // Each value is t*1000 + i, so 2049 is thread 2, message 49. Within one thread the index
        // must rise by one, but threads may interleave.
        const int t = r.a / 1000, i = r.a % 1000;
        EXPECT_EQ(i, lastPerThread[(size_t) t] + 1) << "each thread's messages stay in order";
        lastPerThread[(size_t) t] = i;
    }
    engine->removeListener(&one);
}

TEST_F(MessageEngineTest, HandlerMayRemoveListenersDuringABroadcast)
{
    Recorder one(1, log), two(2, log), three(3, log), four(4, log);
    engine->addListener(&one);
    engine->addListener(&two);
    engine->addListener(&three);
    engine->addListener(&four);

    // Two removes itself and the listener before it; four is removed by three
    // before its turn and must not be called.
    two.onReceive = [&](const Message4Param&)
    {
        engine->removeListener(&two);
        engine->removeListener(&one);
    };
    three.onReceive = [&](const Message4Param&) { engine->removeListener(&four); };

    // The log 1, 2, 3 shows that the walk goes on after two removed itself and one ahead of it,
    // and that four, removed by three, is skipped; the second send finds only three registered.
    MessageEngine::sendToAllNow(new Message4Param(1));
    EXPECT_EQ(whoReceived(log), (std::vector<int>{1, 2, 3}));

    log.clear();
    three.onReceive = nullptr;
    MessageEngine::sendToAllNow(new Message4Param(1));
    EXPECT_EQ(whoReceived(log), (std::vector<int>{3}));
    engine->removeListener(&three);
}

TEST_F(MessageEngineTest, NonBusMessagesAndUnknownKindsAreIgnored)
{
    Recorder one(1, log);
    engine->addListener(&one);
    // This queues a message for the engine as a plain MessageListener, so no Recorder is ever its
    // target.
    engine->postMessage(new Message4Param(1)); // not wrapped: ignored by the engine
    tessary_test::pumpMessages(30);
    EXPECT_TRUE(log.empty());
    engine->removeListener(&one);
}

// With no engine, a broadcast, a post to a null target and a synchronous send are all accepted and
// deliver nothing.
TEST(MessageEngineLifetime, MessagesWithoutEngineAreDroppedAndFreed)
{
    ASSERT_EQ(MessageEngine::getInstance(), nullptr);
    postBroadcastMessage(1);
    MessageEngine::postMessageTo(nullptr, new Message4Param(8));
    MessageEngine::sendToAllNow(new Message4Param(12));

    // Queued when the engine goes: never delivered, freed with the queue entry.
    std::vector<Record> log;
    Recorder one(1, log);
    MessageEngine::acquire()->addListener(&one);
    postBroadcastMessage(1);
    MessageEngine::release();
    tessary_test::pumpMessages(30);
    EXPECT_TRUE(log.empty());
}
