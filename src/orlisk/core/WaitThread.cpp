#include "orlisk/core/TransferEngine.h"

#include <juce_core/juce_core.h>
#include <juce_events/juce_events.h>

#include <atomic>

namespace tessary_editor::orlisk::device_communicator
{
namespace
{
int defaultTick()
{
    // About 1 ms; the ticks count the milliseconds that really passed, so a
    // late wake-up on a busy machine does not stretch the time-out.
    const auto before = juce::Time::getMillisecondCounter();
    juce::Thread::sleep(1);
    return juce::jmax(1, (int) (juce::Time::getMillisecondCounter() - before));
}

// Counts ticks while armed and, at the limit, posts the time-out to the
// message thread. One thread for the life of the module: starting only arms
// it, stopping only disarms it, so neither waits.
class WaitThread : public juce::Thread, public juce::DeletedAtShutdown
{
public:
    WaitThread() : juce::Thread({}) {}

    ~WaitThread() override
    {
        current = nullptr;
        signalThreadShouldExit();
        wake.signal();
        stopThread(2000);
    }

    static WaitThread& get()
    {
        if (current == nullptr)
            current = new WaitThread();
        return *current;
    }

    void arm()
    {
        count = 0;
        ++generation;
        armed = true;
        if (!isThreadRunning())
            startThread();
        wake.signal();
    }

    void disarm() { armed = false; }
    bool isArmed() const { return armed; }

    void run() override
    {
        while (!threadShouldExit())
        {
            if (!armed)
            {
                wake.wait(100);
                continue;
            }
            const auto started = generation.load();
            watchdog::Tick tick;
            {
                const juce::SpinLock::ScopedLockType guard(tickLock);
                tick = tickFunction;
            }
            const int passed = tick ? tick() : defaultTick();
            if (!armed || started != generation.load())
                continue;
            if ((count += passed) >= watchdog::tickLimit)
            {
                armed = false;
                juce::MessageManager::callAsync([started] { timedOutOnMessageThread(started); });
            }
        }
    }

    static void timedOutOnMessageThread(std::uint32_t started)
    {
        // A reply handled meanwhile has restarted or stopped the watchdog.
        if (current == nullptr || started != current->generation.load() || current->armed || !engine().running)
            return;
        detail::endTransferQuietly();
        if (current->timeoutCallback)
            current->timeoutCallback(timedOut);
    }

    std::function<void(int)> timeoutCallback;
    juce::SpinLock tickLock;
    watchdog::Tick tickFunction;
    static inline WaitThread* current = nullptr;

private:
    std::atomic<int> count{0};
    std::atomic<std::uint32_t> generation{0};
    std::atomic<bool> armed{false};
    juce::WaitableEvent wake;
};
} // namespace

namespace watchdog
{
void start()
{
    WaitThread::get().arm();
}

void stop()
{
    if (WaitThread::current != nullptr)
        WaitThread::current->disarm();
}

bool isArmed()
{
    return WaitThread::current != nullptr && WaitThread::current->isArmed();
}

void setTimeoutCallback(std::function<void(int)> callback)
{
    WaitThread::get().timeoutCallback = std::move(callback);
}

void setTick(Tick tick)
{
    auto& thread = WaitThread::get();
    const juce::SpinLock::ScopedLockType guard(thread.tickLock);
    thread.tickFunction = std::move(tick);
}
} // namespace watchdog
} // namespace tessary_editor::orlisk::device_communicator
