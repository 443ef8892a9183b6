#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <functional>
#include <mutex>
#include <vector>

// The pads of the FX slot editor: a thumb the user drags inside a rounded
// area. A pad turns the thumb's position into the values of the sliders it
// drives while it is dragged, and a slider's value back into a position
// when its owner asks. Message thread only.

// What both thumbs share: a square, round-drawn thumb kept inside its pad.
class Quarro_PadThumb : public juce::Component
{
public:
    Quarro_PadThumb();

    void mouseDown(const juce::MouseEvent& e) override;
    void mouseDrag(const juce::MouseEvent& e) override;
    void paint(juce::Graphics& g) override;

    void setThumbSize(int size);
    int getThumbSize() const { return thumbSize; }
    void setThumbColours(juce::Colour enabled, juce::Colour disabled);

    std::function<void(juce::Point<double>)> onMove;

protected:
    juce::ComponentBoundsConstrainer constrainer;
    juce::ComponentDragger dragger;
    std::array<juce::Colour, 2> thumbColours{juce::Colours::white, juce::Colours::white};
    int thumbSize = 20;
};

// Drives any number of X and Y sliders; reports presses and releases of its
// thumb as change messages.
class Quarro_XyPad : public juce::Component,
                     public juce::Slider::Listener,
                     public juce::ChangeListener,
                     public juce::ChangeBroadcaster
{
public:
    class Thumb : public Quarro_PadThumb, public juce::ChangeBroadcaster
    {
    public:
        void mouseDown(const juce::MouseEvent& e) override;
        void mouseUp(const juce::MouseEvent& e) override;

        bool dragging = false;
    };

    Quarro_XyPad();
    ~Quarro_XyPad() override;

    void paint(juce::Graphics& g) override;
    void resized() override;
    void changeListenerCallback(juce::ChangeBroadcaster* source) override;
    void sliderValueChanged(juce::Slider*) override {}

    // Axis 0 X, 1 Y; any other axis only listens.
    void attachSlider(juce::Slider* slider, int axis);
    void updateThumbPosition(juce::Slider* changed);
    bool isThumbDragging() const { return thumb->dragging; }

    void setThumbSize(int size);
    void setThumbColours(juce::Colour enabled, juce::Colour disabled) { thumb->setThumbColours(enabled, disabled); }
    void setBackgroundColour(juce::Colour colour) { backgroundColour = colour; }
    Thumb& getThumb() { return *thumb; }

private:
    void thumbMoved(juce::Point<double> position);

    std::unique_ptr<Thumb> thumb;
    // Safe pointers: a slider may go before the pad.
    std::vector<juce::Component::SafePointer<juce::Slider>> xSliders;
    std::vector<juce::Component::SafePointer<juce::Slider>> ySliders;
    std::mutex sliderLock;
    juce::Colour backgroundColour{juce::Colours::black};
};

// Drives one slider with the thumb's height.
class Quarro_VerticalPad : public juce::Component, public juce::Slider::Listener
{
public:
    Quarro_VerticalPad();
    ~Quarro_VerticalPad() override;

    void paint(juce::Graphics& g) override;
    void resized() override;
    void sliderValueChanged(juce::Slider*) override {}

    void setSlider(juce::Slider* s);
    void updateThumbPosition(juce::Slider* changed);

    void setThumbSize(int size);
    void setThumbColours(juce::Colour enabled, juce::Colour disabled) { thumb.setThumbColours(enabled, disabled); }
    void setBackgroundColour(juce::Colour colour) { backgroundColour = colour; }
    Quarro_PadThumb& getThumb() { return thumb; }

private:
    void thumbMoved(juce::Point<double> position);

    Quarro_PadThumb thumb;
    juce::Component::SafePointer<juce::Slider> slider;
    std::mutex sliderLock;
    juce::Colour backgroundColour{juce::Colours::black};
};
