#pragma once

#include "editor/GlobalEditComponent.h"
#include "framework/ParameterInformation.h"

#include <array>
#include <memory>
#include <span>
#include <vector>

class OverlayComponentLookAndFeel;

// A model's global page shown over the editor: tabs of global settings above
// the Receive, Write, Open, Save and Close buttons. A model's page adds its
// tabs; the buttons act on the current device's global data.
class ControllerGlobalEditor : public GlobalEditComponent, public juce::Button::Listener
{
public:
    // Where the page places its tabs and its row of buttons.
    struct Layout
    {
        int width = 600;
        int height = 400;
        juce::Rectangle<int> tabArea{20, 20, 550, 300};
        int buttonY = 350;
        // Receive, Write, Open, Save, Close.
        std::array<int, 5> buttonX{74, 162, 266, 354, 441};
    };

    // A tab of a page: its name, the information its page keeps for it, and
    // what makes it.
    struct Tab
    {
        const char* name;
        int editType;
        int group;
        juce::Component* (*make)(const ParameterInformation*);
    };

    // A page as data: its frame colour, its layout and its tabs in order.
    struct Page
    {
        juce::Colour outline;
        Layout layout;
        std::span<const Tab> tabs;
    };

    // Adds the page's tabs and shows the first.
    explicit ControllerGlobalEditor(const Page& page);
    // outline: the colour of the one-pixel frame around the page; without a
    // layout the page has the default one.
    explicit ControllerGlobalEditor(juce::Colour outline);
    ControllerGlobalEditor(juce::Colour outline, const Layout& layout);
    ~ControllerGlobalEditor() override;

    void paint(juce::Graphics&) override;
    void resized() override;
    void refresh() override {}
    void buttonClicked(juce::Button*) override;

    juce::TabbedComponent& getTabs() { return *tabs; }
    juce::Button* getButton(const juce::String& name) const;

protected:
    // The tabbed component owns and deletes the page.
    void addTab(const juce::String& name, juce::Component* page);
    // Adds the rows' tabs; the page keeps their information.
    void addTabs(std::span<const Tab> rows);
    // Shows the first tab; the last step of a page's constructor.
    void finishConstruction();

private:
    const juce::Colour outline;
    const Layout layout;
    // Kept past the tabs, which point to it.
    std::vector<std::unique_ptr<ParameterInformation>> tabInformation;
    std::unique_ptr<OverlayComponentLookAndFeel> lookAndFeel;
    std::unique_ptr<juce::TabbedComponent> tabs;
    std::vector<std::unique_ptr<juce::TextButton>> buttons;
};

template <class GlobalTab> juce::Component* makeGlobalTab(const ParameterInformation* information)
{
    return new GlobalTab(information);
}

// A model's global page made with its table.
template <const ControllerGlobalEditor::Page& PageTable>
class ModelGlobalEditor final : public ControllerGlobalEditor
{
public:
    ModelGlobalEditor() : ControllerGlobalEditor(PageTable) {}
};
