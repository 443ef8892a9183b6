#pragma once

// What the fuzz targets share: messages cut from the input, dialogs that
// answer as the input says, quiet readers and an emptied message queue.

#include "platform/Dialogs.h"

#include <juce_events/juce_events.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>

namespace juce
{
// The message loop's single step (the toolkit's, declared only in its sources).
bool dispatchNextMessageOnSystemQueue(bool returnIfNoPendingMessages);
} // namespace juce

// libFuzzer's entry points, declared before a target defines them.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace tessary_test::fuzz
{
// One past the F7 that ends the message starting at `at`, or `size` when
// the input ends first.
inline size_t messageEnd(const uint8_t* data, size_t size, size_t at)
{
    while (at < size && data[at] != 0xF7)
        ++at;
    return at < size ? at + 1 : size;
}

// Answers every question with the button the input chose: OK and Yes for
// even numbers; Yes, No and Cancel in turn for a three-button question.
struct AnsweringDialogs : tessary_editor::platform::Dialogs
{
    int button = 0;

    void showMessageBox(Icon, const juce::String&, const juce::String&, const juce::String&) override {}
    bool askOkCancel(Icon, const juce::String&, const juce::String&, const juce::String&,
                     const juce::String&) override
    {
        return button % 2 == 0;
    }
    bool askYesNo(Icon, const juce::String&, const juce::String&, const juce::String&,
                  const juce::String&) override
    {
        return button % 2 == 0;
    }
    int askYesNoCancel(Icon, const juce::String&, const juce::String&, const juce::String&, const juce::String&,
                       const juce::String&) override
    {
        return button % 3 == 0 ? yes : button % 3 == 1 ? no : cancel;
    }
    juce::File chooseFileToOpen(const juce::String&, const juce::File&, const juce::String&) override { return {}; }
    juce::File chooseFileToSave(const juce::String&, const juce::File&, const juce::String&) override { return {}; }
    juce::File chooseFolder(const juce::String&, const juce::File&) override { return {}; }
};
// The modules print a trace line for many replies and for every refused
// library, and the toolkit logs each of its assertions (a reader handed a
// strange name trips some of them); at fuzzing speed that is gigabytes.
// libFuzzer reports on the standard error stream, which stays.
inline void muteReaders()
{
    std::fflush(stdout);
    if (std::freopen("/dev/null", "w", stdout) == nullptr)
        std::fclose(stdout);
    struct Silent : juce::Logger
    {
        void logMessage(const juce::String&) override {}
    };
    // Never deleted: assertions at exit still find it.
    juce::Logger::setCurrentLogger(new Silent());
}

// Delivers everything posted to the message loop so far (and what that
// posts in turn, within a bound), so that no queue grows from input to input.
// The toolkit's own dispatch step returns at once when nothing is pending,
// where its timed loop would sleep a millisecond: no marker message needed.
inline void deliverPostedMessages()
{
    juce::MessageManager::getInstance();
    for (int round = 0; round < 1000 && juce::dispatchNextMessageOnSystemQueue(true); ++round)
    {
    }
}
} // namespace tessary_test::fuzz
