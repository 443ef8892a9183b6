#include <gtest/gtest.h>

#include <X11/Xlib.h>

namespace
{
// A bare Xvfb has no window manager to intern WM_PROTOCOLS and its friends;
// the toolkit only looks them up, then sets a property named by atom 0 and the
// server refuses. Start-up opens the main window, so the suite interns them
// before it and keeps its connection open so the server does not forget them.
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

[[maybe_unused]] testing::Environment* const atoms =
    testing::AddGlobalTestEnvironment(new WindowManagerAtoms());
} // namespace
