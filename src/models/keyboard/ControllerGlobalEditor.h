#pragma once

#include "editor/GlobalEditComponent.h"

#include <memory>
#include <vector>

class OverlayComponentLookAndFeel;

// A model's global page shown over the editor: tabs of global settings above
// the Receive, Write, Open, Save and Close buttons. A model's page adds its
// tabs; the buttons act on the current device's global data.
class ControllerGlobalEditor : public GlobalEditComponent, public juce::Button::Listener
{
public:
    // outline: the colour of the one-pixel frame around the page.
    explicit ControllerGlobalEditor(juce::Colour outline);
    ~ControllerGlobalEditor() override;

    void paint(juce::Graphics&) override;
    void resized() override;
    void refresh() override {}
    void buttonClicked(juce::Button*) override;

    juce::TabbedComponent& getTabs() { return *tabs; }
    juce::Button* getButton(const juce::String& name) const;

    static constexpr int width = 600;
    static constexpr int height = 400;

protected:
    // The tabbed component owns and deletes the page.
    void addTab(const juce::String& name, juce::Component* page);
    // Shows the first tab; the last step of a page's constructor.
    void finishConstruction();

private:
    const juce::Colour outline;
    std::unique_ptr<OverlayComponentLookAndFeel> lookAndFeel;
    std::unique_ptr<juce::TabbedComponent> tabs;
    std::vector<std::unique_ptr<juce::TextButton>> buttons;
};
