#include "platform/WindowTitle.h"

#include <X11/Xlib.h>

#include <cstring>

namespace tessary_editor::platform
{
namespace
{
// A connection of our own, kept for the life of the process: the toolkit's is
// not reachable from here, and a property set on any connection is seen by all.
Display* titleDisplay()
{
    static Display* const display = XOpenDisplay(nullptr);
    return display;
}

int ignoreError(Display*, XErrorEvent*)
{
    return 0;
}

void writeTitle(void* nativeWindowHandle, const juce::String& title)
{
    auto* display = titleDisplay();
    if (display == nullptr || nativeWindowHandle == nullptr)
        return;
    const auto window = (::Window) (juce::pointer_sized_uint) nativeWindowHandle;
    const auto utf8String = XInternAtom(display, "UTF8_STRING", False);
    const char* bytes = title.toRawUTF8();
    const auto length = (int) std::strlen(bytes);
    // A window the toolkit is closing may already be gone: the error of that
    // request is ignored rather than ending the process.
    const auto previousHandler = XSetErrorHandler(ignoreError);
    for (const char* property : {"_NET_WM_NAME", "_NET_WM_ICON_NAME"})
        XChangeProperty(display, window, XInternAtom(display, property, False), utf8String, 8, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(bytes), length);
    XSync(display, False);
    XSetErrorHandler(previousHandler);
}
} // namespace

void publishWindowTitle(juce::Component& window)
{
    juce::Component::SafePointer<juce::Component> target(&window);
    juce::MessageManager::callAsync(
        [target]
        {
            if (target != nullptr)
                if (auto* peer = target->getPeer())
                    writeTitle(peer->getNativeHandle(), target->getName());
        });
}
} // namespace tessary_editor::platform
