#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <memory>

// A page tab of the Quarro window and of its FX editor: while selected it
// joins the page below it (end pictures and a fill), otherwise a strip in the
// header colour. Its owner sets both flags and repaints it.
class Quarro_TabButton : public juce::TextButton
{
public:
    explicit Quarro_TabButton(const juce::String& name);
    ~Quarro_TabButton() override;

    void resized() override {}
    void paintButton(juce::Graphics& g, bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;

    juce::Image leftCapNormal;
    juce::Image rightCapNormal;
    juce::Image leftCapGlobal;
    juce::Image rightCapGlobal;
    bool selected = false;
    bool normalHeader = false;
};

// The About panel laid over the whole Quarro window; a click anywhere closes it.
class Quarro_AboutComponent : public juce::Component
{
public:
    Quarro_AboutComponent();
    ~Quarro_AboutComponent() override;

    void mouseDown(const juce::MouseEvent&) override;
    void paint(juce::Graphics& g) override;
    void resized() override;

    std::function<void()> onClose;
    std::unique_ptr<juce::Label> versionLabel;
    std::unique_ptr<juce::Label> rightsLabel;
    juce::Image aboutImage;

private:
    int imageTop() const;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(Quarro_AboutComponent)
};
