/*
 * Shared machinery for a connection command: status and detail texts under textLock and an atomic
 * progress, each change followed by a broadcast so the dialog rereads them. A step arms the reply
 * state, sends its message and blocks in waitForReply. A reply handler on another thread ends the
 * wait through acceptReply or rejectReply under replyLock, and a time-out takes the same lock, so
 * only one of them decides the step. runTransfer turns anything thrown by the steps into a failure
 * result. Waits and pauses run in 50 ms slices, so a stop request on the executing thread ends
 * them early.
 */
#include "midi/ConnectionCommandBase.h"

#include "base/CZQBResource.h"
#include "base/Message4Param.h"
#include "base/MessageEngine.h"

#include <juce_events/juce_events.h>

#include <cmath>
#include <memory>

// replySignal resets itself, so each signal releases one wait and is then used up.
ConnectionCommandBase::ConnectionCommandBase() : replySignal(false) {}

ConnectionCommandBase::~ConnectionCommandBase() = default;

juce::String ConnectionCommandBase::getStatusText() const
{
    const juce::ScopedLock guard(textLock);
    return statusText;
}

juce::String ConnectionCommandBase::getDetailText() const
{
    const juce::ScopedLock guard(textLock);
    return detailText;
}

void ConnectionCommandBase::setStatusText(const juce::String& key)
{
    {
        // The text is set under the lock, and the broadcast is posted only after the lock is
        // released.
        const juce::ScopedLock guard(textLock);
        statusText = getLocalisedText(key);
    }
    postStatusChanged();
}

void ConnectionCommandBase::setDetailText(const juce::String& key)
{
    setDetailTextValue(key.isEmpty() ? juce::String() : getLocalisedText(key));
}

void ConnectionCommandBase::setDetailTextValue(const juce::String& text)
{
    {
        const juce::ScopedLock guard(textLock);
        detailText = text;
    }
    postStatusChanged();
}

void ConnectionCommandBase::setProgress(int value)
{
    // Clamped to 0..100, so 150 is stored as 100 and -5 as 0.
    progress.store(juce::jlimit(0, 100, value));
    postStatusChanged();
}

void ConnectionCommandBase::postStatusChanged()
{
    postBroadcastMessage(Message4Param::transferStatusChanged);
}

void ConnectionCommandBase::awaitReplyIn(int stepPhase)
{
    std::scoped_lock guard(replyLock);
    // A signal left over from an earlier step is cleared before the new step is armed; otherwise
    // it would end this step's wait at once.
    replySignal.reset();
    currentPhase.store(stepPhase);
    replyState.store(replyAwaited);
}

void ConnectionCommandBase::runStep(int stepPhase, const std::function<bool()>& send)
{
    awaitReplyIn(stepPhase);
    if (!send())
    {
        // Marked rejected under the reply lock, so a handler that tests isAwaitingReplyIn
        // afterwards ignores a late reply.
        std::scoped_lock guard(replyLock);
        replyState.store(replyRejected);
        setStatusText("Connection_Error_SendFailed");
        throw Failure();
    }
    if (waitForReply() != replyAccepted)
        throw Failure();
}

int ConnectionCommandBase::waitForReply()
{
    // Waits in slices so that a stop request (the application closing during
    // a run) ends the run instead of leaving a thread behind.
    const auto deadline = juce::Time::getMillisecondCounter() + (juce::uint32) replyTimeoutMs;
    for (;;)
    {
        const auto now = juce::Time::getMillisecondCounter();
        // For example, with 3000 ms left each wait lasts 50 ms, and the loop keeps going until at
        // most 50 ms remain and that last slice expires too.
        const int remaining = now >= deadline ? 0 : (int) (deadline - now);
        if (replySignal.wait(juce::jmin(remaining, 50)))
            return replyState.load();

        auto* executing = thread.load();
        const bool stopRequested = executing != nullptr && executing->threadShouldExit();
        if (remaining > 50 && !stopRequested)
            continue;

        // A handler may have decided between the expired wait and this lock; its decision wins
        // over the time-out.
        std::scoped_lock guard(replyLock);
        if (replyState.load() != replyAwaited)
            return replyState.load();
        replyState.store(replyRejected);
        // A stop request ends the step without setting the time-out text.
        if (!stopRequested)
            setStatusText("Connection_Error_Timeout");
        return replyRejected;
    }
}

void ConnectionCommandBase::acceptReply()
{
    std::scoped_lock guard(replyLock);
    replyState.store(replyAccepted);
    replySignal.signal();
}

void ConnectionCommandBase::rejectReply(const juce::String& statusKey, const juce::String& detailKey)
{
    std::scoped_lock guard(replyLock);
    // Texts are set before the state and the signal, so the woken thread already sees them.
    if (statusKey.isNotEmpty())
        setStatusText(statusKey);
    if (detailKey.isNotEmpty())
        setDetailText(detailKey);
    replyState.store(replyRejected);
    replySignal.signal();
}

bool ConnectionCommandBase::applyOnMessageThread(std::function<void()> apply)
{
    auto* messageManager = juce::MessageManager::getInstanceWithoutCreating();
    if (messageManager == nullptr)
        return false;
    // On the message thread the function runs at once, since waiting there for a posted call would
    // never finish.
    if (messageManager->isThisTheMessageThread())
    {
        apply();
        return true;
    }

    // Shared with the posted callback, which may outlive this call when the
    // thread gives up waiting; it then finds the hand-over cancelled.
    struct Handover
    {
        std::mutex lock;
        bool cancelled = false;
        bool done = false;
        std::function<void()> apply;
        juce::WaitableEvent finished;
    };
    auto handover = std::make_shared<Handover>();
    handover->apply = std::move(apply);

    const bool posted = juce::MessageManager::callAsync(
        [handover]
        {
            std::scoped_lock guard(handover->lock);
            if (handover->cancelled)
                return;
            handover->apply();
            handover->done = true;
            handover->finished.signal();
        });
    // If the call cannot be posted, nothing runs.
    if (!posted)
        return false;

    while (!handover->finished.wait(50))
    {
        auto* executing = thread.load();
        if (executing != nullptr && executing->threadShouldExit())
        {
            // Under the hand-over lock the callback has either finished, or will find cancelled
            // set and skip apply, so apply never runs after a false return.
            std::scoped_lock guard(handover->lock);
            handover->cancelled = !handover->done;
            return handover->done;
        }
    }
    return true;
}

ConnectionCommandBase::ConnectionResultCode
ConnectionCommandBase::runTransfer(const juce::String& processingKey, const std::function<void()>& steps,
                                   const std::function<bool()>& dataEffect, const juce::String& successKey)
{
    try
    {
        setProgress(0);
        setStatusText(processingKey);
        // The steps end the run by throwing. No status text is set here on failure; the failing
        // step sets its own, and a rejected data effect leaves the text unchanged.
        steps();
        // The data effect runs only after every step succeeded, and false from it makes the run
        // fail.
        if (dataEffect && !dataEffect())
            throw Failure();
        setProgress(100);
        setStatusText(successKey);
        pause(successPauseMs);
        return resultSuccess;
    }
    catch (const Failure&)
    {
        return resultFailure;
    }
    catch (...)
    {
        return resultFailure;
    }
}

void ConnectionCommandBase::pause(int milliseconds) const
{
    // Ends early when the thread is asked to stop: an owner that stops it must
    // not wait out the pause, and one that waits too long cancels the thread,
    // which the toolkit's thread entry answers by aborting the process.
    auto* executing = thread.load();
    // Called from any other thread, or with no thread set, the pause is a plain sleep that a stop
    // request cannot cut short.
    if (executing == nullptr || executing != juce::Thread::getCurrentThread())
    {
        juce::Thread::sleep(milliseconds);
        return;
    }
    // In slices, as the reply waits, since a stop request alone wakes nothing.
    const auto end = juce::Time::getMillisecondCounterHiRes() + milliseconds;
    // For example, 250 ms becomes five waits of 50 ms; the last slice is cut to what remains,
    // rounded up.
    for (auto now = juce::Time::getMillisecondCounterHiRes(); now < end && !executing->threadShouldExit();
         now = juce::Time::getMillisecondCounterHiRes())
        executing->wait(juce::jmin(50, (int) std::ceil(end - now)));
}
