/*
 * Hosts the global settings overlay: a row of command buttons above a tabbed area of pages. The
 * Page constructor builds the whole editor from its tab rows and finishes it. The colour-only
 * constructor leaves adding tabs and calling finishConstruction to its caller. Each button is
 * found again by its name when it is clicked.
 */
#include "models/controller/ControllerGlobalEditor.h"

#include "base/Message4Param.h"
#include "base/MessageEngine.h"
#include "editor/EditorCommands.h"
#include "editor/OverlayComponentLookAndFeel.h"

namespace
{
const juce::Colour tabColour(0xff2d2d2d);
const juce::Colour background(0xff646464);
} // namespace

ControllerGlobalEditor::ControllerGlobalEditor(const Page& page)
    : ControllerGlobalEditor(page.outline, page.layout)
{
    addTabs(page.tabs);
    finishConstruction();
}

ControllerGlobalEditor::ControllerGlobalEditor(juce::Colour outlineColour)
    : ControllerGlobalEditor(outlineColour, Layout{})
{
}

ControllerGlobalEditor::ControllerGlobalEditor(juce::Colour outlineColour, const Layout& pageLayout)
    : outline(outlineColour), layout(pageLayout)
{
    // Buttons take these names in order, one per buttonX entry, so buttonX must hold at most five.
    const char* const names[] = {"Receive", "Write", "Open", "Save", "Close"};
    for (size_t i = 0; i < layout.buttonX.size(); ++i)
    {
        auto button = std::make_unique<juce::TextButton>(names[i]);
        button->setButtonText(names[i]);
        addAndMakeVisible(*button);
        button->addListener(this);
        button->setBounds(layout.buttonX[i], layout.buttonY, 80, 24);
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
    // The tabs go first. Then every button drops the shared look and feel before that look and
    // feel is destroyed, because a JUCE LookAndFeel must outlive the components that use it.
    tabs.reset();
    for (auto& button : buttons)
        button->setLookAndFeel(nullptr);
    buttons.clear();
    lookAndFeel.reset();
}

void ControllerGlobalEditor::addTab(const juce::String& name, juce::Component* page)
{
    // Passing true hands ownership of the page to the tabbed component.
    tabs->addTab(name, tabColour, page, true);
}

void ControllerGlobalEditor::addTabs(std::span<const Tab> rows)
{
    for (const auto& row : rows)
    {
        // Each tab's ParameterInformation is held by a unique_ptr, so the pointer given to the
        // page stays valid as the vector grows.
        tabInformation.push_back(std::make_unique<ParameterInformation>(row.editType, row.group, 0));
        addTab(row.name, row.make(tabInformation.back().get()));
    }
}

void ControllerGlobalEditor::finishConstruction()
{
    tabs->setCurrentTabIndex(0);
    tabs->setOutline(0);
    tabs->setColour(juce::TabbedComponent::outlineColourId, juce::Colours::white);
    // setSize triggers resized, which places the tabs in the layout's tab area before the first
    // refresh.
    setSize(layout.width, layout.height);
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
        tabs->setBounds(layout.tabArea);
}

void ControllerGlobalEditor::buttonClicked(juce::Button* button)
{
    // Close needs no editor: it only asks the overlay to go.
    if (button == getButton("Close"))
    {
        postBroadcastMessage(Message4Param::closeGlobalOverlay);
        return;
    }
    // Without a command context, the buttons other than Close do nothing.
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
