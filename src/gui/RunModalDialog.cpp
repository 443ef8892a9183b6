#include "gui/RunModalDialog.h"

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
    return options.runModal();
}
