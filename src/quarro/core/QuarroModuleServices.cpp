/*
 * Provides the default services the Quarro core uses when no application object is installed:
 * services() returns the installed object, or else a single default instance.
 */
#include "quarro/core/QuarroModuleServices.h"

#include "platform/Dialogs.h"

namespace tessary_editor::quarro
{
namespace
{
// Not owned; set by setModuleServices.
ModuleServices* installed = nullptr;

ModuleServices& defaults()
{
    static ModuleServices instance;
    return instance;
}
} // namespace

juce::UndoManager& ModuleServices::getUndoManager()
{
    // As the application makes its own: 30000 units, 30 transactions.
    static juce::UndoManager manager(30000, 30);
    return manager;
}

int ModuleServices::showYesNoBox(const juce::String& title, const juce::String& message)
{
    // Returns -1 without showing anything while a question is open. The flag stays set for as long
    // as the box is up, so a nested call also gets -1.
    if (isDialogOpen())
        return -1;
    setDialogOpen(true);
    const bool yes = platform::Dialogs::get().askYesNo(platform::Dialogs::Icon::question, title, message,
                                                       TRANS("Yes"), TRANS("No"));
    setDialogOpen(false);
    return yes ? 1 : 0;
}

// Without a main component, the message is dropped.
void ModuleServices::postToMainComponent(int kind, int value)
{
    (void) kind;
    (void) value;
}

std::unique_ptr<TransferProgressWindow> ModuleServices::createProgressWindow(const juce::String& title)
{
    (void) title;
    // By default there is no window, so callers get null.
    return nullptr;
}

void setModuleServices(ModuleServices* services)
{
    installed = services;
}

ModuleServices& services()
{
    return installed != nullptr ? *installed : defaults();
}
} // namespace tessary_editor::quarro
