/*
 * Fills the window for a module that has no editor to show: a centred white line of localised text
 * on a dark background, sized to the module's window. Building it clears the window context's
 * document path.
 */
#include "gui/ModulePlaceholderComponent.h"

#include "base/ApplicationTypeface.h"
#include "base/CZQBResource.h"
#include "framework/SupportedModels.h"
#include "gui/WindowContext.h"

ModulePlaceholderComponent::ModulePlaceholderComponent(int modelIndex)
    : juce::Component("ModulePlaceholder"), message("message", messageFor(modelIndex))
{
    message.setJustificationType(juce::Justification::centred);
    message.setColour(juce::Label::textColourId, juce::Colours::white);
    message.setFont(getApplicationFont(18.0f));
    addAndMakeVisible(message);

    const auto size = moduleSize(modelIndex);
    setSize(size.x, size.y);

    // Clearing the document path makes the host show no file for this module.
    if (auto* context = WindowContext::get())
        context->setDocumentPath({});
}

juce::String ModulePlaceholderComponent::messageFor(int modelIndex)
{
    auto name = SupportedModels::getDisplayName(modelIndex);
    // When SupportedModels has no display name, a fixed name is chosen by index; every index other
    // than 0 and 1 gets the third name.
    if (name.isEmpty())
        name = modelIndex == 0 ? "Rusvel" : modelIndex == 1 ? "Quarro" : "Orlisk";
    // The localised text's {model} marker is replaced with the name.
    return getLocalisedText("Common_ModuleNotAvailable").replace("{model}", name);
}

juce::Point<int> ModulePlaceholderComponent::moduleSize(int modelIndex)
{
    switch (modelIndex)
    {
    case 0:
        return {1058, 790};
    case 1:
        return {1068, 790};
    case 2:
        return {1282, 702};
    default:
        return {};
    }
}

void ModulePlaceholderComponent::paint(juce::Graphics& g)
{
    g.fillAll(juce::Colour(0xff323232));
}

void ModulePlaceholderComponent::resized()
{
    // The label fills the component except for a 20-pixel margin, where the text stays centred.
    message.setBounds(getLocalBounds().reduced(20));
}
