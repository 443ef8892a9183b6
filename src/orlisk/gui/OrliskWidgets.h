#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

namespace tessary_editor::orlisk
{
// A page tab: a lit tab widening into the page below while selected, a dark
// strip otherwise.
class Orlisk_TabButton : public juce::TextButton
{
public:
    static constexpr int capWidth = 9;

    explicit Orlisk_TabButton(const juce::String& name);

    void resized() override {}
    void paintButton(juce::Graphics& g, bool highlighted, bool down) override;

    bool selected = false;
};

// The About panel laid over the whole main component: the about picture,
// the version and a notice; a click anywhere closes it.
class Orlisk_AboutComponent : public juce::Component
{
public:
    Orlisk_AboutComponent();

    void mouseDown(const juce::MouseEvent&) override;
    void paint(juce::Graphics& g) override;
    void resized() override;

    std::function<void()> onClick;

private:
    juce::Label versionLabel;
    juce::Label noticeLabel;
    juce::Image aboutImage;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(Orlisk_AboutComponent)
};

// A page of the Orlisk window. The pages themselves fill it; until then
// each is an empty frame that refreshes to nothing.
class Orlisk_Page : public juce::Component
{
public:
    explicit Orlisk_Page(const juce::String& name) : juce::Component(name) {}
    // Shows the data again; the global page sets its rows without notification.
    virtual void refresh() {}
};
} // namespace tessary_editor::orlisk
