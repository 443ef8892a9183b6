#include <gtest/gtest.h>

#include <X11/Xlib.h>

#include <cstdlib>

namespace
{
// A bare Xvfb without a window manager has never heard of WM_PROTOCOLS and
// its friends; the toolkit only looks them up and then sets a property named
// by atom 0, which the server refuses. A window manager interns them on a
// real desktop; here every suite run under X does it before the first window, and
// keeps its connection open so the server does not reset and forget them.
class WindowManagerAtoms : public testing::Environment
{
public:
    void SetUp() override
    {
        display = XOpenDisplay(nullptr);
        if (display == nullptr)
            return;
        for (const char* name :
             {"WM_PROTOCOLS", "WM_TAKE_FOCUS", "WM_DELETE_WINDOW", "_NET_WM_PING", "WM_CHANGE_STATE",
              "WM_STATE", "_NET_WM_WINDOW_TYPE", "_NET_WM_STATE", "_NET_WM_STATE_HIDDEN"})
            XInternAtom(display, name, False);
        XSync(display, False);
    }

    void TearDown() override
    {
        if (display != nullptr)
            XCloseDisplay(display);
        display = nullptr;
    }

private:
    Display* display = nullptr;
};

} // namespace

namespace tessary_test
{
void registerWindowManagerAtoms()
{
    if (std::getenv("DISPLAY") != nullptr)
        testing::AddGlobalTestEnvironment(new WindowManagerAtoms());
}
} // namespace tessary_test
