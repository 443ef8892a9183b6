#include "platform/WebViewHelper.h"

#include <juce_core/juce_core.h>

#include <cstdio>

#include <unistd.h>

#if JUCE_WEB_BROWSER
namespace juce
{
extern int juce_gtkWebkitMain(int argc, const char* argv[]);
}
#endif

namespace tessary_editor::platform
{
void runWebViewHelperIfAsked(int argc, char* argv[])
{
#if JUCE_WEB_BROWSER
    // It ends at once, without the program's shutdown: the toolkit gives it
    // 1.5 s before it signals it, then waits for an exit code a signalled
    // process never gives, and the program that opened the page would hang.
    if (argc >= 2 && juce::String(argv[1]) == "--juce-gtkwebkitfork-child")
    {
        const int result = juce::juce_gtkWebkitMain(argc, (const char**) argv);
        std::fflush(nullptr);
        _exit(result);
    }
#else
    (void) argc;
    (void) argv;
#endif
}
} // namespace tessary_editor::platform
