#pragma once

namespace tessary_test
{
// A bare Xvfb without a window manager has never heard of WM_PROTOCOLS and
// its friends; the toolkit only looks them up and then sets a property named
// by atom 0, which the server refuses. A window manager interns them on a
// real desktop; here they are interned before the first window, on a
// connection kept open so the server does not reset and forget them.
class WindowManagerAtoms
{
public:
    // Does nothing without a display.
    WindowManagerAtoms();
    ~WindowManagerAtoms();
    WindowManagerAtoms(const WindowManagerAtoms&) = delete;
    WindowManagerAtoms& operator=(const WindowManagerAtoms&) = delete;

private:
    void* display = nullptr;
};

// For a test program: the atoms for the whole run, when there is a display.
void registerWindowManagerAtoms();
} // namespace tessary_test
