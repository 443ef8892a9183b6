#pragma once

#include <juce_core/juce_core.h>

#include <atomic>
#include <functional>
#include <mutex>

// One transfer between the editor and a controller, run once by execute() on
// the connection thread. Replies arrive on the MIDI thread in the concrete
// command's listener; the dialog reads progress and texts on the message
// thread whenever a status message (7) arrives.
class ConnectionCommandBase
{
public:
    enum ConnectionResultCode
    {
        resultSuccess = 0,
        resultFailure = 1,
    };

    // Reply states of one step.
    enum ReplyState
    {
        replyNone = 0,
        replyAwaited = 1,
        replyAccepted = 2,
        replyRejected = 3,
    };

    // How long one step waits for its reply.
    static constexpr int replyTimeoutMs = 3000;
    // How long the success text stays before the run ends.
    static constexpr int successPauseMs = 250;

    ConnectionCommandBase();
    virtual ~ConnectionCommandBase();

    // Runs the whole transfer on the calling thread.
    virtual ConnectionResultCode execute() = 0;
    virtual bool isSuccess(int resultCode) const { return resultCode == resultSuccess; }
    virtual int getProgress() const { return progress.load(); }
    virtual juce::String getStatusText() const;
    virtual juce::String getDetailText() const;

    // The thread that runs execute(); set by the runner before it starts.
    void setThread(juce::Thread* executingThread) { thread.store(executingThread); }
    juce::Thread* getThread() const { return thread.load(); }

    // Arms the reply handlers as a step does once its message is on its way:
    // a reply is awaited in `phase`. Steps call it; tests and the fuzzers use
    // it to hand replies to a command without running a transfer.
    void awaitReplyIn(int phase);
    // The reply state of the current step (ReplyState).
    int getReplyState() const { return replyState.load(); }

protected:
    // Thrown inside execute() to end the run with a failure.
    struct Failure
    {
    };

    // Localised text of `key`; posts a status message.
    void setStatusText(const juce::String& key);
    void setDetailText(const juce::String& key);
    // Sets a detail text that is already localised.
    void setDetailTextValue(const juce::String& text);
    void setProgress(int value);
    // Posts the status message (7) without changing anything.
    static void postStatusChanged();

    // One step: reply state awaited, phase set, the message sent, the reply
    // awaited. Throws Failure when the send fails or no reply is accepted.
    void runStep(int phase, const std::function<bool()>& send);
    // Waits at most replyTimeoutMs for the reply handler; a time-out sets the
    // time-out text. Returns the reply state.
    int waitForReply();

    // Called by reply handlers, under the reply lock, for a reply the current
    // step expects. Both wake the waiting thread.
    void acceptReply();
    void rejectReply(const juce::String& statusKey = {}, const juce::String& detailKey = {});

    // True while a step waits for a reply in `expectedPhase`. Reply handlers
    // hold the reply lock from this test until they accept or reject, so a
    // time-out and a late reply never both end the same step.
    bool isAwaitingReplyIn(int expectedPhase) const
    {
        return replyState.load() == replyAwaited && currentPhase.load() == expectedPhase;
    }
    std::recursive_mutex& getReplyLock() { return replyLock; }

    int getPhase() const { return currentPhase.load(); }
    void setPhase(int value) { currentPhase.store(value); }

    // Runs `apply` on the message thread and waits until it ran, so the
    // document and the undo manager are only touched there. False when it
    // could not run (no message loop, or the thread was asked to stop).
    bool applyOnMessageThread(std::function<void()> apply);

    // The shared skeleton: progress 0, message 7, processing text, the steps,
    // then on success the data effect, progress 100, success text and a
    // pause. Returns the result code.
    ConnectionResultCode runTransfer(const juce::String& processingKey, const std::function<void()>& steps,
                                     const std::function<bool()>& dataEffect, const juce::String& successKey);

    void pause(int milliseconds) const;

private:
    std::atomic<int> progress{0};
    mutable juce::CriticalSection textLock;
    juce::String statusText;
    juce::String detailText;
    std::atomic<juce::Thread*> thread{nullptr};
    std::atomic<int> replyState{replyNone};
    std::atomic<int> currentPhase{0};
    std::recursive_mutex replyLock;
    juce::WaitableEvent replySignal;

    JUCE_DECLARE_NON_COPYABLE(ConnectionCommandBase)
};
