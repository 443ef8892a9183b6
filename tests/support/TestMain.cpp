#include "support/WindowManagerAtoms.h"

#include <gtest/gtest.h>
#include <juce_events/juce_events.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <cstdlib>

// Every suite runs on a real JUCE message thread, because the message bus,
// timers and async updaters are part of the behaviour under test.
#if JUCE_WEB_BROWSER
namespace juce
{
extern int juce_gtkWebkitMain(int argc, const char* argv[]);
}
#endif

int main(int argc, char** argv)
{
#if JUCE_WEB_BROWSER
    // A web view's helper process, started again from this test program by
    // tests that let the web view run as in the application.
    if (argc >= 2 && juce::String(argv[1]) == "--juce-gtkwebkitfork-child")
        return juce::juce_gtkWebkitMain(argc, (const char**) argv);
#endif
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
    juce::DeletedAtShutdown::deleteAll();
    return result;
}
