/*
 * Builds the panel view from the current device environment. The GUI controller creates one
 * parameter-display cell per control into a holder, and the cells are shifted by the cell offset
 * and added as children over the panel image. Selection runs both ways. A background click clears
 * the holder's selection and publishes it. controlSelectionChanged or deselectAllControls messages
 * bring the holder's selection in line with the controller's set. dataChanged repaints every cell
 * and shows only those whose control is selectable.
 */
#include "framework/TargetSelectComponent.h"

#include "app/Host.h"
#include "app/Message4Param.h"
#include "app/MessageEngine.h"
#include "framework/CurrentDeviceEnvironment.h"
#include "framework/DeviceEnvironment.h"
#include "framework/GuiController.h"
#include "framework/ParameterDisplayComponent.h"
#include "framework/ParameterDisplayComponentHolder.h"

TargetSelectComponent::TargetSelectComponent()
{
    setName("TargetSelectComponent");
    if (auto* environment = getCurrentDeviceEnvironment())
    {
        // The holder is made whenever there is an environment, even one without a controller, so
        // it can exist with zero cells.
        holder = std::make_unique<ParameterDisplayComponentHolder>();
        if (auto* controller = environment->getGuiController())
        {
            juce::Array<ParameterDisplayComponent*> cells;
            controller->createParameterDisplays(cells, holder.get());
            for (auto* cell : cells)
                holder->addCell(cell);
            panelImage = controller->getPanelImage();
        }
        for (int i = 0; i < holder->getNumCells(); ++i)
        {
            auto* cell = holder->getCell(i);
            // Moves each cell from panel coordinates to component coordinates. For example, (10,
            // 5) becomes (11, 25), matching the image, which paint draws at (1, 20) when the size
            // comes from the image.
            cell->setTopLeftPosition(cell->getPosition().translated(cellOffsetX, cellOffsetY));
            addAndMakeVisible(cell);
        }
    }
    // The component is two pixels wider and 35 taller than the picture, which leaves 1 pixel on
    // each side, 20 above and 15 below. Without a picture it uses a fixed 672 by 245.
    if (panelImage.isValid())
        setSize(panelImage.getWidth() + 2, panelImage.getHeight() + 35);
    else
        setSize(672, 245);
    if (auto* engine = MessageEngine::getInstance())
        engine->addListener(this);
}

TargetSelectComponent::~TargetSelectComponent()
{
    if (auto* engine = MessageEngine::getInstance())
        engine->removeListener(this);
    // Removes the cells as children here, while the holder member is still alive; members are
    // destroyed only after this body runs.
    if (holder != nullptr)
        for (int i = 0; i < holder->getNumCells(); ++i)
            removeChildComponent(holder->getCell(i));
}

void TargetSelectComponent::paint(juce::Graphics& g)
{
    if (panelImage.isValid())
        g.drawImageAt(panelImage, (getWidth() - panelImage.getWidth()) / 2, 20);
}

void TargetSelectComponent::mouseUp(const juce::MouseEvent& event)
{
    // A click on the picture between the cells deselects everything.
    if (holder == nullptr || event.mouseWasDraggedSinceMouseDown())
        return;
    holder->getSelection().deselectAll();
    ParameterDisplayComponent::publishSelection(holder.get(), this);
}

void TargetSelectComponent::handleMessage(const juce::Message& message)
{
    auto* m = Message4Param::from(message);
    if (m == nullptr || holder == nullptr)
        return;
    auto* environment = getCurrentDeviceEnvironment();
    auto* controller = environment != nullptr ? environment->getGuiController() : nullptr;

    if (m->id == Message4Param::controlSelectionChanged && controller != nullptr)
    {
        // Walks the controller's indexes and pairs holder cell i with control i; only cells whose
        // selected state differs are changed.
        for (int i = 0; i < controller->getNumControllers(); ++i)
            if (auto* cell = holder->getCell(i))
            {
                const bool wanted = controller->getSelection().contains(i);
                if (wanted != holder->getSelection().isSelected(cell))
                {
                    if (wanted)
                        holder->getSelection().addToSelection(cell);
                    else
                        holder->getSelection().deselect(cell);
                }
            }
    }
    else if (m->id == Message4Param::deselectAllControls)
    {
        holder->getSelection().deselectAll();
    }
    else if (m->id != Message4Param::dataChanged)
    {
        // Any other message is ignored and causes no repaint.
        return;
    }

    for (int i = 0; i < holder->getNumCells(); ++i)
    {
        auto* cell = holder->getCell(i);
        cell->repaint();
        // Visibility is updated only on data changes, and cells for unselectable controls are
        // hidden.
        if (m->id == Message4Param::dataChanged && controller != nullptr)
            if (auto* control = controller->getController(i))
                cell->setVisible(controller->isSelectable(*control));
    }
}
