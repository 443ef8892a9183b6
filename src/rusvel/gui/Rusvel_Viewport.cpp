/*
 * Wheel events over any of the GLOBAL page's combo boxes leave the page unscrolled; elsewhere the
 * viewport scrolls if it can, or else hands the event to the default Component handling.
 */
#include "rusvel/gui/Rusvel_Viewport.h"

#include "rusvel/gui/Rusvel_GlobalPage.h"

namespace tessary_editor::rusvel
{
void Rusvel_Viewport::mouseWheelMove(const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel)
{
    if (auto* global = dynamic_cast<Rusvel_GlobalComponent*>(getViewedComponent()))
    {
        const juce::Point<int> p(int(e.position.x), int(e.position.y) + getViewPositionY());
        for (int row = 0; row < Rusvel_GlobalComponent::rowCount; ++row)
            if (global->getComboBox(row).getBounds().contains(p))
                return;
    }
    if (useMouseWheelMoveIfNeeded(e, wheel))
        return;
    juce::Component::mouseWheelMove(e, wheel);
}
} // namespace tessary_editor::rusvel
