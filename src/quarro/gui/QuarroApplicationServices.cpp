/*
 * get() returns the services installed through set(), or a built-in default when none is
 * installed; set(nullptr) falls back to it. The default's undo manager and yes/no box serve as
 * fallbacks.
 */
#include "quarro/gui/QuarroApplicationServices.h"

#include "platform/Dialogs.h"

namespace tessary_editor::quarro
{
namespace
{
ApplicationServices* installedApplicationServices = nullptr;
}

juce::UndoManager& ApplicationServices::getUndoManager()
{
    // Keeps up to 30000 units and at least 30 transactions.
    static juce::UndoManager spare(30000, 30);
    return spare;
}

int ApplicationServices::showYesNoBox(const juce::String& title, const juce::String& message)
{
    // Returns -1 while another dialog is open; otherwise 1 for yes and 0 for no, with the open
    // flag held during the question.
    if (isDialogOpen())
        return -1;
    setDialogOpen(true);
    const bool yes = platform::Dialogs::get().askYesNo(platform::Dialogs::Icon::question, title, message,
                                                       TRANS("Yes"), TRANS("No"));
    setDialogOpen(false);
    return yes ? 1 : 0;
}

void ApplicationServices::set(ApplicationServices* services)
{
    installedApplicationServices = services;
}

ApplicationServices& ApplicationServices::get()
{
    static ApplicationServices standalone;
    return installedApplicationServices != nullptr ? *installedApplicationServices : standalone;
}
} // namespace tessary_editor::quarro
