#pragma once

#include "editor/AboutNotice.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

// The About page: the "AboutScreen" picture, the version text and the
// maker's notice. A click closes it (message 11); a double-click in its
// lower part with Ctrl and Shift held and the left button opens the debug window.
class AboutPageComponent : public juce::Component, public juce::MessageListener
{
public:
    AboutPageComponent();
    ~AboutPageComponent() override;

    void mouseDown(const juce::MouseEvent& event) override;
    void mouseDoubleClick(const juce::MouseEvent& event) override;
    void paint(juce::Graphics& g) override;
    bool keyPressed(const juce::KeyPress&) override { return false; }
    void resized() override;
    void handleMessage(const juce::Message&) override {}

    // True when exactly the hidden gesture's keys are held (the button is
    // not looked at, so a press can be told apart from the gesture).
    static bool hasGestureKeys(const juce::ModifierKeys& modifiers);
    // True when exactly the gesture's keys and mouse button are held.
    static bool isGesture(const juce::ModifierKeys& modifiers);

    juce::Label& getVersionLabel() { return *versionLabel; }
    juce::Label& getNoticeLabel() { return *noticeLabel; }

    static constexpr int pageWidth = 281;
    static constexpr int pageHeight = 414;
    static constexpr const char* noticeText = aboutNoticeText;

private:
    std::unique_ptr<juce::Label> versionLabel;
    std::unique_ptr<juce::Label> noticeLabel;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(AboutPageComponent)
};
