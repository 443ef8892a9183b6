#include "support/WindowProperties.h"

// Kept out of the unity batches: Xlib's macros would clash with JUCE's names.
#include <X11/Xlib.h>

namespace tessary_test
{
namespace
{
int ignoreError(Display*, XErrorEvent*)
{
    return 0;
}
} // namespace

juce::String readPublishedWindowTitle(void* nativeWindowHandle)
{
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr)
        return {};
    Atom type = 0;
    int format = 0;
    unsigned long items = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    juce::String title;
    // A window that is gone gives no title rather than ending the program.
    const auto previousHandler = XSetErrorHandler(ignoreError);
    if (nativeWindowHandle != nullptr &&
        XGetWindowProperty(display, (Window) (juce::pointer_sized_uint) nativeWindowHandle,
                           XInternAtom(display, "_NET_WM_NAME", False), 0, 1024, False,
                           XInternAtom(display, "UTF8_STRING", False), &type, &format, &items, &remaining,
                           &data) == 0 &&
        data != nullptr)
        title = juce::String::fromUTF8(reinterpret_cast<const char*>(data), (int) items);
    if (data != nullptr)
        XFree(data);
    XSync(display, False);
    XSetErrorHandler(previousHandler);
    XCloseDisplay(display);
    return title;
}
} // namespace tessary_test
