/*
 * Interns the window-manager atoms that a bare X server lacks, on a display connection kept open
 * for the object's life, and offers a gtest global environment that holds one such object for the
 * whole test run.
 */
#include "support/WindowManagerAtoms.h"

#include <gtest/gtest.h>

#include <X11/Xlib.h>

#include <cstdlib>
#include <memory>

namespace tessary_test
{
WindowManagerAtoms::WindowManagerAtoms()
{
    if (std::getenv("DISPLAY") == nullptr)
        return;
    auto* connection = XOpenDisplay(nullptr);
    if (connection == nullptr)
        return;
    for (const char* name :
         {"WM_PROTOCOLS", "WM_TAKE_FOCUS", "WM_DELETE_WINDOW", "_NET_WM_PING", "WM_CHANGE_STATE", "WM_STATE",
          "_NET_WM_WINDOW_TYPE", "_NET_WM_STATE", "_NET_WM_STATE_HIDDEN"})
        XInternAtom(connection, name, False);
    // Waits until the server has handled every intern request before the connection is kept.
    XSync(connection, False);
    display = connection;
}

WindowManagerAtoms::~WindowManagerAtoms()
{
    if (display != nullptr)
        XCloseDisplay(static_cast<Display*>(display));
}

namespace
{
class WindowManagerAtomsEnvironment : public testing::Environment
{
public:
    void SetUp() override { atoms = std::make_unique<WindowManagerAtoms>(); }
    void TearDown() override { atoms.reset(); }

private:
    std::unique_ptr<WindowManagerAtoms> atoms;
};
} // namespace

void registerWindowManagerAtoms()
{
    // Without DISPLAY no environment is added, so the run goes on without X.
    if (std::getenv("DISPLAY") != nullptr)
        testing::AddGlobalTestEnvironment(new WindowManagerAtomsEnvironment());
}
} // namespace tessary_test
