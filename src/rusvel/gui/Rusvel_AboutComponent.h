#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

namespace tessary_editor::rusvel
{
// The About area that covers the whole Rusvel window; a click closes it.
class Rusvel_AboutComponent : public juce::Component
{
public:
    Rusvel_AboutComponent();

    void mouseDown(const juce::MouseEvent&) override;
    void paint(juce::Graphics&) override;
    void resized() override;

    std::function<void()> onClick;
    juce::Label versionLabel;
    juce::Label makerLabel;
    juce::Image picture;
};
} // namespace tessary_editor::rusvel
