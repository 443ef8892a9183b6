#include "editor/TempDialogWithNoCloseButton.h"

#include "base/MessageLoop.h"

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
    // A quit stops the loop before the run has ended; the window must not
    // stay modal after it and keep every other window from input.
    if (!runMessageLoopUntil([&outcome] { return outcome->ended; }) && isCurrentlyModal(false))
        exitModalState(0);

    if (focusedBefore != nullptr && focusedBefore->isShowing())
        focusedBefore->grabKeyboardFocus();
    return outcome->result;
}
