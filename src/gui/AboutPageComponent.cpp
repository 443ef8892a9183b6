/*
 * Builds the About page from two labels over a painted resource picture and turns mouse input into
 * actions. A plain press broadcasts closeAboutPage. A double-click low on the page with exactly
 * Ctrl, Shift and the left button opens the debug window through the window context. The gesture
 * checks compare masked modifier flags for equality, so any extra key or button makes them fail.
 */
#include "gui/AboutPageComponent.h"

#include "base/ImageResourceManager.h"
#include "base/Message4Param.h"
#include "base/MessageEngine.h"
#include "gui/WindowContext.h"

namespace
{
// Ctrl and Shift alone; the masks below strip everything else before comparing, so Ctrl+Shift+Alt
// fails because Alt survives the key mask.
constexpr int gestureKeys = juce::ModifierKeys::ctrlModifier | juce::ModifierKeys::shiftModifier;
constexpr int keyMask = juce::ModifierKeys::allKeyboardModifiers;
constexpr int buttonMask = juce::ModifierKeys::allMouseButtonModifiers;
} // namespace

AboutPageComponent::AboutPageComponent()
{
    versionLabel = std::make_unique<juce::Label>("VersionLabel", "Version 0.0.0");
    versionLabel->setFont(juce::Font(17.0f, juce::Font::plain));
    versionLabel->setJustificationType(juce::Justification::centred);
    versionLabel->setEditable(false, false, false);
    versionLabel->setColour(juce::Label::textColourId, juce::Colour(0xffffffff));
    versionLabel->setColour(juce::TextEditor::textColourId, juce::Colour(0xff000000));
    versionLabel->setColour(juce::TextEditor::backgroundColourId, juce::Colour(0x00000000));
    addAndMakeVisible(*versionLabel);

    if (auto* engine = MessageEngine::getInstance())
        engine->addListener(this);

    // Replaces the placeholder version text when an application object exists; otherwise "Version
    // 0.0.0" stays.
    if (auto* application = juce::JUCEApplicationBase::getInstance())
        versionLabel->setText(application->getApplicationVersion(), juce::dontSendNotification);

    noticeLabel = std::make_unique<juce::Label>("foo", noticeText);
    noticeLabel->setJustificationType(juce::Justification::centred);
    addAndMakeVisible(*noticeLabel);

    setSize(pageWidth, pageHeight);
}

AboutPageComponent::~AboutPageComponent()
{
    if (auto* engine = MessageEngine::getInstance())
        engine->removeListener(this);
    versionLabel.reset();
    noticeLabel.reset();
}

bool AboutPageComponent::hasGestureKeys(const juce::ModifierKeys& modifiers)
{
    return (modifiers.getRawFlags() & keyMask) == gestureKeys;
}

bool AboutPageComponent::isGesture(const juce::ModifierKeys& modifiers)
{
    return hasGestureKeys(modifiers) &&
           (modifiers.getRawFlags() & buttonMask) == juce::ModifierKeys::leftButtonModifier;
}

void AboutPageComponent::mouseDown(const juce::MouseEvent& event)
{
    // The gesture's own presses must not close the page.
    if (hasGestureKeys(event.mods))
        return;
    postBroadcastMessage(Message4Param::closeAboutPage);
}

void AboutPageComponent::mouseDoubleClick(const juce::MouseEvent& event)
{
    // Only the lower 30 percent counts. With height 414, 414 * 7 / 10 is 289 in integer
    // arithmetic, so y must be 290 or more.
    if (event.y <= getHeight() * 7 / 10 || !isGesture(event.mods))
        return;
    if (auto* context = WindowContext::get())
        context->openDebugWindow();
}

void AboutPageComponent::paint(juce::Graphics& g)
{
    g.fillAll(juce::Colour(0xff000000));
    if (auto image = getResourceImage("AboutScreen"); image.isValid())
        g.drawImageAt(image, 0, 0);
}

void AboutPageComponent::resized()
{
    // The version sits at a fixed y of 258 over the picture, and the notice is kept 40 pixels
    // above the bottom, which is y 374 at the page height of 414.
    versionLabel->setBounds(0, 258, getWidth(), 24);
    noticeLabel->setBounds(0, getHeight() - 40, getWidth(), 24);
}
