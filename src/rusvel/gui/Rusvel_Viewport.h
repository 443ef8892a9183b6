#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace tessary_editor::rusvel
{
// The scrolling frame of the GLOBAL page: tells its listeners of every scroll
// and leaves the mouse wheel to the combo boxes it shows.
class Rusvel_Viewport : public juce::Viewport, public juce::ChangeBroadcaster
{
public:
    Rusvel_Viewport() = default;

    void mouseWheelMove(const juce::MouseEvent&, const juce::MouseWheelDetails&) override;
    void visibleAreaChanged(const juce::Rectangle<int>&) override { sendChangeMessage(); }
};
} // namespace tessary_editor::rusvel
