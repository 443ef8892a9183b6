#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// A document window without title-bar buttons, for the modal transfer dialog.
class TempDialogWithNoCloseButton : public juce::DocumentWindow
{
public:
    TempDialogWithNoCloseButton(const juce::String& title, juce::Colour backgroundColour);
    ~TempDialogWithNoCloseButton() override;

    // Runs the window modally until its modal state ends and returns the
    // result. The toolkit's own loop looks for the end only every 20 ms and
    // for messages only every millisecond; this one sleeps until each next
    // event and looks after every message, so a transfer waits for none of
    // its messages and its window closes as soon as the transfer has ended.
    int runModalLoopUntilEnded();

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(TempDialogWithNoCloseButton)
};
