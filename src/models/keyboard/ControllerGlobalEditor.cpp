/*
 * Lays out a fixed 600 by 400 global page: a tab area above one row of five text buttons, all
 * drawn with one shared look-and-feel. A model's page adds its tabs through addTab and then calls
 * finishConstruction, which selects the first tab and sizes the component; the resize places the
 * tabs. buttonClicked matches the clicked button by name. It either broadcasts the close message
 * or forwards the click to the editor command context.
 */
#include "models/keyboard/ControllerGlobalEditor.h"

#include "base/Message4Param.h"
#include "base/MessageEngine.h"
#include "editor/EditorCommands.h"
#include "editor/OverlayComponentLookAndFeel.h"

namespace
{
const juce::Colour tabColour(0xff2d2d2d);
const juce::Colour background(0xff646464);
} // namespace

ControllerGlobalEditor::ControllerGlobalEditor(juce::Colour outlineColour) : outline(outlineColour)
{
    const struct
    {
        const char* name;
        int x;
    } buttonPlaces[] = {{"Receive", 74}, {"Write", 162}, {"Open", 266}, {"Save", 354}, {"Close", 441}};
    // Each button's name and text are the same string, which getButton later matches; all sit on
    // one row at y 350, each 80 by 24.
    for (const auto& place : buttonPlaces)
    {
        auto button = std::make_unique<juce::TextButton>(place.name);
        button->setButtonText(place.name);
        addAndMakeVisible(*button);
        button->addListener(this);
        button->setBounds(place.x, 350, 80, 24);
        buttons.push_back(std::move(button));
    }
    lookAndFeel = std::make_unique<OverlayComponentLookAndFeel>();
    for (auto& button : buttons)
        button->setLookAndFeel(lookAndFeel.get());
    tabs = std::make_unique<juce::TabbedComponent>(juce::TabbedButtonBar::TabsAtTop);
    addAndMakeVisible(*tabs);
}

ControllerGlobalEditor::~ControllerGlobalEditor()
{
    // The buttons are detached from the look-and-feel before it is reset, because JUCE asserts
    // when a look-and-feel is deleted while a component still uses it.
    tabs.reset();
    for (auto& button : buttons)
        button->setLookAndFeel(nullptr);
    buttons.clear();
    lookAndFeel.reset();
}

void ControllerGlobalEditor::addTab(const juce::String& name, juce::Component* page)
{
    tabs->addTab(name, tabColour, page, true);
}

void ControllerGlobalEditor::finishConstruction()
{
    tabs->setCurrentTabIndex(0);
    tabs->setOutline(0);
    tabs->setColour(juce::TabbedComponent::outlineColourId, juce::Colours::white);
    setSize(width, height);
    refresh();
}

juce::Button* ControllerGlobalEditor::getButton(const juce::String& name) const
{
    for (const auto& button : buttons)
        if (button->getName() == name)
            return button.get();
    return nullptr;
}

void ControllerGlobalEditor::paint(juce::Graphics& g)
{
    g.fillAll(background);
    g.setColour(outline);
    g.drawRect(getLocalBounds(), 1);
}

void ControllerGlobalEditor::resized()
{
    if (tabs != nullptr)
        tabs->setBounds(20, 20, 550, 300);
}

void ControllerGlobalEditor::buttonClicked(juce::Button* button)
{
    // Close needs no editor: it only asks the overlay to go.
    if (button == getButton("Close"))
    {
        postBroadcastMessage(Message4Param::closeGlobalOverlay);
        return;
    }
    // Without a command context, the four data buttons do nothing.
    auto* context = EditorCommandContext::get();
    if (context == nullptr)
        return;
    if (button == getButton("Receive"))
        context->receiveGlobalData();
    else if (button == getButton("Write"))
        context->writeGlobalData();
    else if (button == getButton("Open"))
        context->openGlobalDataFile();
    else if (button == getButton("Save"))
        context->saveGlobalDataFile();
}
