#include "support/WindowManagerAtoms.h"

#include <gtest/gtest.h>
#include <juce_events/juce_events.h>
#include <juce_gui_basics/juce_gui_basics.h>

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
    const int result = RUN_ALL_TESTS();
    juce::DeletedAtShutdown::deleteAll();
    return result;
}
