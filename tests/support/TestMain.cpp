#include "support/WindowManagerAtoms.h"

#include "platform/WebViewHelper.h"

#include <gtest/gtest.h>
#include <juce_events/juce_events.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <chrono>
#include <csignal>
#include <execinfo.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <unistd.h>

// Every suite runs on a real JUCE message thread, because the message bus,
// timers and async updaters are part of the behaviour under test.

namespace
{
// A crash names where it happened: a crash seen once on a loaded machine is
// otherwise only "Segmentation fault" in the run's output.
void reportCrash(int signal)
{
    static const char text[] = "test program: crashed; its stack:\n";
    [[maybe_unused]] auto written = ::write(2, text, sizeof text - 1);
    void* frames[64];
    backtrace_symbols_fd(frames, backtrace(frames, 64), 2);
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void reportCrashes()
{
    void* frame = nullptr;
    backtrace(&frame, 1); // loads what it needs now, not in a crash
    for (const int signal : {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT})
        std::signal(signal, reportCrash);
}

// A program that hangs while it shuts down would sit out CTest's timeout with
// every test passed and nothing to go on: it fails instead, and says where
// each of its threads waits.
void failIfExitHangs()
{
    std::thread(
        []
        {
            std::this_thread::sleep_for(std::chrono::seconds(120));
            std::fprintf(stderr, "test program: shutting down took over 120 s; its threads:\n");
            std::error_code error;
            for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", error))
            {
                std::string name, wchan;
                std::getline(std::ifstream(task.path() / "comm"), name);
                std::getline(std::ifstream(task.path() / "wchan"), wchan);
                std::fprintf(stderr, "  %s %s waits in %s\n", task.path().filename().c_str(), name.c_str(),
                             wchan.c_str());
            }
            const auto gdb = "gdb -p " + std::to_string(getpid()) +
                             " -batch -ex 'thread apply all bt 20' 1>&2 2>/dev/null";
            if (std::filesystem::exists("/usr/bin/gdb"))
            {
                [[maybe_unused]] const auto status = std::system(gdb.c_str());
            }
            std::abort();
        })
        .detach();
}
} // namespace

int main(int argc, char** argv)
{
    // A web view's helper process, started again from this test program by
    // tests that let the web view run as in the application.
    tessary_editor::platform::runWebViewHelperIfAsked(argc, argv);
    reportCrashes();
    testing::InitGoogleTest(&argc, argv);
    tessary_test::registerWindowManagerAtoms();
    juce::ScopedJuceInitialiser_GUI juceInit;
    // Without DISPLAY the toolkit would try ":0.0", which on a shared machine
    // is another program's X server that may go away mid-run. Suites without
    // X get no server at all: the display is looked up once, here, under a
    // name no server answers to.
    const char* display = std::getenv("DISPLAY");
    if (display == nullptr || *display == 0)
    {
        setenv("DISPLAY", "no-display", 1);
        juce::Desktop::getInstance();
        unsetenv("DISPLAY");
    }
    const int result = RUN_ALL_TESTS();
    failIfExitHangs();
    juce::DeletedAtShutdown::deleteAll();
    return result;
}
