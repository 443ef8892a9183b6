#include "editor/TempDialogWithNoCloseButton.h"

#include <memory>

TempDialogWithNoCloseButton::TempDialogWithNoCloseButton(const juce::String& title,
                                                         juce::Colour backgroundColour)
    : juce::DocumentWindow(title, backgroundColour, 0)
{
    // When the platform hands the window its focus, the control inside that
    // has it (the result's OK button) keeps it.
    setWantsKeyboardFocus(false);
}

TempDialogWithNoCloseButton::~TempDialogWithNoCloseButton() = default;

int TempDialogWithNoCloseButton::runModalLoopUntilEnded()
{
    struct Outcome
    {
        bool ended = false;
        int result = 0;
    };
    // Shared with the callback, which may outlive this call when the loop
    // stops for a quit.
    auto outcome = std::make_shared<Outcome>();
    juce::Component::SafePointer<juce::Component> focusedBefore(
        juce::Component::getCurrentlyFocusedComponent());

    enterModalState(true, juce::ModalCallbackFunction::create(
                              [outcome](int result)
                              {
                                  outcome->result = result;
                                  outcome->ended = true;
                              }));
    auto* messageManager = juce::MessageManager::getInstance();
    while (!outcome->ended)
        if (!messageManager->runDispatchLoopUntil(0))
            break;

    if (focusedBefore != nullptr && focusedBefore->isShowing())
        focusedBefore->grabKeyboardFocus();
    return outcome->result;
}
