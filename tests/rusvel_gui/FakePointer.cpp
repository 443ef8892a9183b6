/*
 * Opens its own X display connection only when the server offers the XTest extension, then sends
 * synthetic pointer motion, left-button and left-Alt key events through it; with no connection
 * every call returns without doing anything.
 */
#include "rusvel_gui/FakePointer.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace tessary_test
{
namespace
{
// The header keeps the display as an untyped pointer so no X types leak into it; this casts it
// back.
Display* xDisplay(void* d)
{
    return static_cast<Display*>(d);
}
} // namespace

FakePointer::FakePointer()
{
    int event = 0, error = 0, major = 0, minor = 0;
    auto* d = XOpenDisplay(nullptr);
    // Without XTest the connection is closed again and display stays null, which is what
    // isAvailable reports.
    if (d != nullptr && !XTestQueryExtension(d, &event, &error, &major, &minor))
    {
        XCloseDisplay(d);
        d = nullptr;
    }
    display = d;
}

FakePointer::~FakePointer()
{
    if (display != nullptr)
        XCloseDisplay(xDisplay(display));
}

void FakePointer::moveTo(juce::Point<int> p)
{
    if (display == nullptr)
        return;
    XTestFakeMotionEvent(xDisplay(display), -1, p.x, p.y, CurrentTime);
    // Flushed at once so the event goes to the server now instead of waiting in Xlib's output
    // buffer.
    XFlush(xDisplay(display));
}

void FakePointer::press()
{
    if (display == nullptr)
        return;
    XTestFakeButtonEvent(xDisplay(display), 1, True, CurrentTime);
    XFlush(xDisplay(display));
}

void FakePointer::release()
{
    if (display == nullptr)
        return;
    XTestFakeButtonEvent(xDisplay(display), 1, False, CurrentTime);
    XFlush(xDisplay(display));
}

void FakePointer::holdOption(bool down)
{
    if (display == nullptr)
        return;
    XTestFakeKeyEvent(xDisplay(display), XKeysymToKeycode(xDisplay(display), XK_Alt_L), down ? True : False,
                      CurrentTime);
    XFlush(xDisplay(display));
}
} // namespace tessary_test
