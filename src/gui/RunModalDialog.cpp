#include "gui/RunModalDialog.h"

#include "platform/WindowTitle.h"

int runModalDialog(const juce::String& title, juce::Component* content,
                   juce::Component* componentToCentreAround, juce::Colour backgroundColour)
{
    juce::DialogWindow::LaunchOptions options;
    options.content.setNonOwned(content);
    options.dialogTitle = title;
    options.dialogBackgroundColour = backgroundColour;
    options.componentToCentreAround = componentToCentreAround;
    options.escapeKeyTriggersCloseButton = false;
    options.useNativeTitleBar = true;
    options.resizable = false;
    options.useBottomRightCornerResizer = false;
    // As LaunchOptions::runModal, but the dialog opens with its first control
    // focused, so that Tab and the keys of that control work at once.
    auto* window = options.launchAsync();
    // When the platform later hands the window its focus, a control inside
    // keeps it instead of the window taking it back.
    window->setWantsKeyboardFocus(false);
    tessary_editor::platform::publishWindowTitle(*window);
    if (content != nullptr)
        content->grabKeyboardFocus();
    return window->runModalLoop();
}
