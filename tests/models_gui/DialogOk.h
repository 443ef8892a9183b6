#pragma once

#include "app/MasterGuiManager.h"
#include "editor/ConnectionDialog.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace tessary_test
{
// Presses OK on a transfer dialog that waits for it, noting the status it showed.
class DialogOk : public juce::Timer
{
public:
    explicit DialogOk(MasterGuiManager& gui) : guiManager(gui) { startTimer(10); }
    ~DialogOk() override { stopTimer(); }
    void timerCallback() override
    {
        if (auto* dialog = guiManager.getRunningDialog())
        {
            if (dialog->getOkButton().isVisible() && dialog->getOkButton().isEnabled())
            {
                statuses.add(dialog->getStatusText());
                dialog->getOkButton().triggerClick();
            }
        }
    }
    MasterGuiManager& guiManager;
    juce::StringArray statuses;
};
} // namespace tessary_test
