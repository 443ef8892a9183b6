#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

class ParameterDisplayComponentHolder;

// The panel picture: the device image with one cell per control over it.
// Built on the current device environment; follows data and selection
// changes.
class TargetSelectComponent : public juce::Component, public juce::MessageListener
{
public:
    // Where the cells' coordinates start within the panel.
    static constexpr int cellOffsetX = 1;
    static constexpr int cellOffsetY = 20;

    TargetSelectComponent();
    ~TargetSelectComponent() override;

    void paint(juce::Graphics&) override;
    void mouseUp(const juce::MouseEvent&) override;
    void handleMessage(const juce::Message&) override;

    ParameterDisplayComponentHolder* getHolder() const { return holder.get(); }
    const juce::Image& getPanelImage() const { return panelImage; }

private:
    std::unique_ptr<ParameterDisplayComponentHolder> holder;
    juce::Image panelImage;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(TargetSelectComponent)
};
