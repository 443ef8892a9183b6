#pragma once

#include "orlisk/gui/OrliskLookAndFeels.h"
#include "orlisk/gui/OrliskWidgets.h"

#include <array>
#include <memory>

namespace tessary_editor::orlisk
{
// One degree of the selected user scale: a click toggles it, a vertical drag,
// the wheel or typing sets its offset.
class Orlisk_ScaleComponent : public juce::Component
{
public:
    static constexpr int minimumOffset = -50;
    static constexpr int maximumOffset = 49;

    Orlisk_ScaleComponent(int degree, const juce::String& name);
    ~Orlisk_ScaleComponent() override;

    void mouseDown(const juce::MouseEvent& e) override;
    void mouseDrag(const juce::MouseEvent& e) override;
    void mouseUp(const juce::MouseEvent& e) override;
    void mouseWheelMove(const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel) override;
    void paint(juce::Graphics& g) override;
    void resized() override;

    // Shows the degree's stored offset without notification.
    void showValue();
    // The colour the caption is drawn in now.
    juce::Colour captionColour() const;

    juce::Label& getValueLabel() { return valueLabel; }

private:
    void valueTyped();

    int degree;
    juce::String name;
    bool pressed = false;
    bool dragging = false;
    int lastY = 0;
    ScaleLabelLookAndFeel lookAndFeel;
    juce::Label valueLabel;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(Orlisk_ScaleComponent)
};

// A user-scale slot in the bottom bar: selects its scale on a click.
class LabelLike : public juce::Component
{
public:
    void mouseDown(const juce::MouseEvent&) override;
    void paint(juce::Graphics& g) override;
    juce::Colour textColour() const;

    int slot = -1;
    bool selected = false;
    bool hasData = false;
    juce::String text;
};

// The scale page's bottom bar: the "TEMPLATE" button and the six slots.
class Orlisk_ScaleBottomComponent : public juce::Component
{
public:
    Orlisk_ScaleBottomComponent();
    ~Orlisk_ScaleBottomComponent() override;

    void paint(juce::Graphics& g) override;
    void resized() override {}

    // Applies template item r (1-29) of the menu as one undo step; 0 does nothing.
    static void templateChosen(int result);

    ScaleBottomComponentLookAndFeel lookAndFeel;
    juce::TextButton templateButton{"TEMPLATE"};
    std::array<LabelLike, 6> slots;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(Orlisk_ScaleBottomComponent)
};

// The second page: the selected user scale's name, its twelve degrees and the
// six slots.
class Orlisk_ScalePage : public Orlisk_Page
{
public:
    Orlisk_ScalePage();
    ~Orlisk_ScalePage() override;

    void paint(juce::Graphics& g) override;
    void resized() override;
    void refresh() override;
    void onScaleSelected(int) { refresh(); }

    Orlisk_TitleWithRenameComponent& getTitle() { return *title; }
    Orlisk_ScaleComponent& getRow(int degree) { return *rows[(std::size_t) degree]; }
    Orlisk_ScaleBottomComponent& getBottom() { return *bottom; }

private:
    void rename();

    std::unique_ptr<Orlisk_TitleWithRenameComponent> title;
    std::array<std::unique_ptr<Orlisk_ScaleComponent>, 12> rows;
    std::unique_ptr<Orlisk_ScaleBottomComponent> bottom;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(Orlisk_ScalePage)
};
} // namespace tessary_editor::orlisk
