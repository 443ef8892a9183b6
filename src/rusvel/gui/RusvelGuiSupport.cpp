/*
 * Helpers shared by the Rusvel window: images decoded from embedded PNG resources, the check for
 * an open module dialog, table-cell drawing, and font choice. The font choice looks at a text's
 * characters and uses the application font when any of them lies outside the ranges the Latin
 * typeface covers.
 */
#include "rusvel/gui/RusvelGuiSupport.h"

#include "base/ApplicationTypeface.h"
#include "base/CZQBResource.h"
#include "rusvel/core/ModuleState.h"

#include <vector>

namespace tessary_editor::rusvel
{
juce::Image loadRusvelImage(const juce::String& name)
{
    // The first call only asks for the size; the second call copies the bytes into the buffer.
    const int size = getNamedResource(name, "png");
    // A missing resource gives an invalid image, and the drawable loader then returns null.
    if (size <= 0)
        return {};
    std::vector<char> bytes(static_cast<size_t>(size));
    getNamedResource(name, "png", bytes.data());
    return juce::ImageFileFormat::loadFrom(bytes.data(), bytes.size());
}

std::unique_ptr<juce::Drawable> loadRusvelDrawable(const juce::String& name)
{
    const auto image = loadRusvelImage(name);
    if (!image.isValid())
        return nullptr;
    auto drawable = std::make_unique<juce::DrawableImage>();
    drawable->setImage(image);
    return drawable;
}

bool isModuleDialogOpen()
{
    return ui::Rusvel_ModalDialogState::getInstance()->dialogOpen;
}

void drawListCell(juce::Graphics& g, const ListCell& cell, int width, int height)
{
    g.setColour(juce::Colour(cell.colour));
    g.setFont(rusvelFont(14.0f, cell.text));
    // The 12-pixel inset is taken from the width as well, so the text never runs past the right
    // edge.
    g.drawText(cell.text, 12, 0, width - 12, height, juce::Justification::centredLeft, false);
}

juce::Font rusvelFont(float height)
{
    return juce::Font(getLatinTypeface()).withHeight(height);
}

juce::Font rusvelFont(float height, const juce::String& text)
{
    for (auto p = text.getCharPointer(); !p.isEmpty(); ++p)
        if (*p >= 0x250)
            return getApplicationFont(height);
    return rusvelFont(height);
}
} // namespace tessary_editor::rusvel
