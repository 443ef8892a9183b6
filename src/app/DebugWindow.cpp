/*
 * The debug window owns a DebugMainComponent as its content. Its close button posts a broadcast
 * asking for the pending component to be deleted, and does not delete itself. openForHost builds a
 * window and stores it as the host's pending component. It refuses while any pending component
 * exists.
 */
#include "app/DebugWindow.h"

#include "app/DebugMainComponent.h"
#include "app/Host.h"
#include "base/Message4Param.h"
#include "base/MessageEngine.h"

DebugWindow::DebugWindow()
    : juce::DocumentWindow("DebugWindow", juce::Colour(0xffd3d3d3),
                           juce::DocumentWindow::minimiseButton | juce::DocumentWindow::closeButton)
{
    setContentOwned(new DebugMainComponent(), true);
    // Resizable first: the border it adds is part of the 500 x 300.
    setResizable(true, false);
    setBounds(50, 50, 500, 300);
    setName("Debug Window");
    setVisible(true);
}

DebugWindow::~DebugWindow()
{
    clearContentComponent();
}

void DebugWindow::closeButtonPressed()
{
    // The window is neither hidden nor deleted here; whoever handles the broadcast does that.
    postBroadcastMessage(Message4Param::deletePendingComponent);
}

DebugWindow* DebugWindow::openForHost()
{
    auto* host = Host::getInstance();
    // Any pending component blocks a new window, not only a debug window.
    if (host == nullptr || host->getPendingComponent() != nullptr)
        return nullptr;
    auto window = std::make_unique<DebugWindow>();
    // The raw pointer is taken before ownership moves to the host, so it can still be returned.
    auto* pointer = window.get();
    host->setPendingComponent(std::move(window));
    return pointer;
}
