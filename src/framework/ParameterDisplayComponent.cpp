/*
 * Each cell stands for one panel control by controller index. It paints a highlight and up to two
 * text lines, which the display operator supplies for the current display type, and turns clicks
 * into selection changes. Selection is kept twice, as the holder's set of cells and as the GUI
 * controller's index set. publishSelection copies the first into the second.
 */
#include "framework/ParameterDisplayComponent.h"

#include "app/CZQBResource.h"
#include "app/Host.h"
#include "framework/CurrentDeviceEnvironment.h"
#include "framework/DeviceEnvironment.h"
#include "framework/GuiController.h"
#include "framework/ParameterDisplayComponentHolder.h"
#include "framework/ParameterDisplayOperator.h"

ParameterDisplayComponent::ParameterDisplayComponent(int x, int y, ParameterDisplayComponentHolder* owner,
                                                     ParameterDisplayOperator* textOperator, int controlIndex)
    : holder(owner), displayOperator(textOperator), index(controlIndex)
{
    setName("ParameterDisplayComponent " + juce::String(index));
    setBounds(x, y, cellWidth, cellHeight);
    startTimer(30);
}

ParameterDisplayComponent::~ParameterDisplayComponent()
{
    stopTimer();
}

void ParameterDisplayComponent::timerCallback() {}

ParameterInformation* ParameterDisplayComponent::getInformationOf(const ParameterDisplayComponent* cell)
{
    auto* environment = getCurrentDeviceEnvironment();
    // Null without a cell, a current environment or a GUI controller, and also for an index
    // outside the controller list.
    if (cell == nullptr || environment == nullptr || environment->getGuiController() == nullptr)
        return nullptr;
    return environment->getGuiController()->getController(cell->index);
}

juce::StringArray ParameterDisplayComponent::getDisplayStrings() const
{
    juce::StringArray lines;
    auto* environment = getCurrentDeviceEnvironment();
    // Without an environment or an operator, the list stays empty and paint draws no text.
    if (environment != nullptr && displayOperator != nullptr)
        displayOperator->getDisplayStrings(lines, environment->getDisplayType(), getInformationOf(this),
                                           environment);
    return lines;
}

void ParameterDisplayComponent::paint(juce::Graphics& g)
{
    // Without a host or a current environment, the cell paints nothing at all.
    if (Host::getInstance() == nullptr || getCurrentDeviceEnvironment() == nullptr)
        return;

    // The highlight follows the holder's selection of cells, not the controller's index set.
    const bool selected = holder != nullptr && holder->getSelection().isSelected(this);
    g.setColour(selected ? juce::Colour(0xffdce442) : juce::Colour(0xff8e8e8e));
    g.fillRoundedRectangle(getLocalBounds().toFloat(), 2.0f);

    g.setColour(juce::Colour(0xff000000));
    g.setFont(getLocalisedFont("Font_TargetSelectItem", juce::Font::plain, 14.0f));
    const auto lines = getDisplayStrings();
    // One line is centred in the whole cell. With two or more lines, the first fills the top half
    // and the second the rest, and any further lines are not drawn.
    if (lines.size() == 1)
    {
        g.drawText(lines[0], getLocalBounds(), juce::Justification::centred, true);
    }
    else if (lines.size() >= 2)
    {
        auto area = getLocalBounds();
        auto top = area.removeFromTop(area.getHeight() / 2);
        g.drawText(lines[0], top, juce::Justification::centred, true);
        g.drawText(lines[1], area, juce::Justification::centred, true);
    }
}

void ParameterDisplayComponent::mouseUp(const juce::MouseEvent& event)
{
    // A drag that ends here leaves the selection alone.
    if (holder == nullptr || event.mouseWasDraggedSinceMouseDown())
        return;
    auto& selection = holder->getSelection();
    if (event.mods.isShiftDown() || event.mods.isCommandDown())
    {
        if (selection.isSelected(this))
            selection.deselect(this);
        else
            selection.addToSelection(this);
    }
    else
    {
        selection.selectOnly(this);
    }
    // Published after every click, even when the selection did not change.
    publishSelection(holder, this);
}

void ParameterDisplayComponent::publishSelection(ParameterDisplayComponentHolder* cells,
                                                 juce::Component* sender)
{
    auto* environment = getCurrentDeviceEnvironment();
    if (cells == nullptr || environment == nullptr || environment->getGuiController() == nullptr)
        return;
    auto* controller = environment->getGuiController();
    auto& chosen = controller->getSelection();
    chosen.clear();
    for (auto* cell : cells->getSelection())
        chosen.insert(cell->getIndex());
    // The controller learns of the change before the cells repaint.
    controller->selectionChanged(sender);
    // Every cell is repainted, since any of them may have gained or lost its highlight.
    for (int i = 0; i < cells->getNumCells(); ++i)
        cells->getCell(i)->repaint();
}
