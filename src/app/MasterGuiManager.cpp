/*
 * Keeps the GUI manager registered with the message engine for as long as the manager exists, and
 * runs question, warning and message boxes as the manager's single modal step. Each box is refused
 * at once while the busy flag is set. Otherwise a BusyScope is held for as long as the box is
 * open, so a second box asked for in the meantime is refused too. runConnectionCommand reports
 * false without doing anything.
 */
#include "app/MasterGuiManager.h"

#include "app/MessageEngine.h"
#include "platform/Dialogs.h"

using tessary_editor::platform::Dialogs;

MasterGuiManager::MasterGuiManager()
{
    // The engine may not exist at this point; the manager then receives no messages. The
    // destructor removes the listener under the same check, so the engine is not left calling a
    // destroyed manager.
    if (auto* engine = MessageEngine::getInstance())
        engine->addListener(this);
}

MasterGuiManager::~MasterGuiManager()
{
    if (auto* engine = MessageEngine::getInstance())
        engine->removeListener(this);
}

void MasterGuiManager::handleMessage(const juce::Message&) {}
void MasterGuiManager::setMainWindow(MainWindow* window)
{
    mainWindow = window;
}
void MasterGuiManager::showDeviceSelect() {}
void MasterGuiManager::closeDeviceSelect() {}
void MasterGuiManager::returnToDeviceSelect() {}
void MasterGuiManager::showGlobalEditOverlay() {}
void MasterGuiManager::closeGlobalEditOverlay() {}
void MasterGuiManager::showAboutPage() {}
void MasterGuiManager::closeAboutPage() {}
void MasterGuiManager::closeLicensePage() {}
void MasterGuiManager::focusEditArea(MainWindow*) {}

bool MasterGuiManager::confirmDeviceWrite(bool classicEditorIsShown)
{
    // Without the classic editor on screen, no warning is shown and the answer is false.
    if (!classicEditorIsShown)
        return false;
    // The warning is a modal step like any other: while it is open nothing
    // may replace the environment whose data is about to be written.
    if (busy)
        return false;
    // The scope is taken only after the busy check above, so while this box is open every other
    // box of this manager returns its refusal value.
    BusyScope scope(*this);
    return Dialogs::get().askOkCancel(Dialogs::Icon::warning, TRANS("warning"),
                                      TRANS("warning_on_device_write"), TRANS("OK"), TRANS("Cancel"));
}

int MasterGuiManager::showYesNoBox(const juce::String& title, const juce::String& message)
{
    // Three results: -1 when refused because another modal step is open, 1 for Yes and 0 for No.
    // Callers can tell a refusal from a No.
    if (busy)
        return -1;
    BusyScope scope(*this);
    return Dialogs::get().askYesNo(Dialogs::Icon::question, title, message, TRANS("Yes"), TRANS("No")) ? 1
                                                                                                       : 0;
}

bool MasterGuiManager::showMessageBox(const juce::String& title, const juce::String& message)
{
    // false only when refused; true once the box has been handed to the dialog service.
    if (busy)
        return false;
    BusyScope scope(*this);
    Dialogs::get().showMessageBox(Dialogs::Icon::none, title, message, TRANS("OK"));
    return true;
}

bool MasterGuiManager::runConnectionCommand(DeviceEnvironment*, const DeviceId&, ConnectionCommandBase*)
{
    return false;
}
