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

// The editable page title; shows a grey "Unset" while the title is empty.
class Orlisk_TitleLabel : public juce::Label
{
public:
    Orlisk_TitleLabel() = default;

    void paint(juce::Graphics& g) override;
    void resized() override;

    bool showUnset = false;
};

// The global page's scrolling list. Reports every change of its visible area
// and leaves the wheel to the parameter boxes it is over.
class Orlisk_Viewport : public juce::Viewport, public juce::ChangeBroadcaster
{
public:
    Orlisk_Viewport() = default;

    void mouseWheelMove(const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel) override;
    void visibleAreaChanged(const juce::Rectangle<int>&) override { sendChangeMessage(); }
};

// A text-only selector button: yellow text while selected.
class Orlisk_SlotButton : public juce::Button
{
public:
    explicit Orlisk_SlotButton(const juce::String& text);

    void paint(juce::Graphics& g) override;
    void resized() override {}
    void paintButton(juce::Graphics&, bool, bool) override {}

    void setSelected(bool shouldBeSelected);
    const juce::String& getCaption() const { return buttonText; }

    juce::uint32 textColour = 0xff404040;
    juce::String buttonText;
    bool selected = false;
};

// The title strip of the project and scale pages: a caption and the name,
// edited in place; the page decides what a new name means.
class Orlisk_TitleWithRenameComponent : public juce::Component, public juce::Label::Listener
{
public:
    Orlisk_TitleWithRenameComponent();
    ~Orlisk_TitleWithRenameComponent() override;

    void mouseDown(const juce::MouseEvent&) override {}
    void mouseUp(const juce::MouseEvent&) override {}
    // Shows the name; the component's own name stays.
    void setName(const juce::String& newName) override;
    void paint(juce::Graphics& g) override;
    void resized() override {}
    void labelTextChanged(juce::Label* label) override;

    std::function<void()> onRename;
    juce::Label titleLabel;
    Orlisk_TitleLabel nameLabel;
};

// A page of the Orlisk window, refreshed from the data as a whole.
class Orlisk_Page : public juce::Component
{
public:
    // Shows the data again; the global page sets its rows without notification.
    virtual void refresh() = 0;
};
} // namespace tessary_editor::orlisk
