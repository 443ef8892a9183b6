/*
 * Carries out the document commands, each passing the discard question first. New and Open replace
 * the data, then reset the project selections, the control selection and the copied item, refresh
 * every page, clear the undo history and modified flags, and update the window title, in that
 * order: the refreshes set the globals flag, so the clean mark must follow them. Select Device
 * saves or discards in the same way and hands control back to the device selection.
 */
#include "orlisk/core/Documents.h"

#include "orlisk/core/ApplicationHost.h"
#include "orlisk/core/ApplicationServices.h"
#include "orlisk/core/Files.h"
#include "orlisk/core/MainView.h"
#include "platform/Dialogs.h"

namespace tessary_editor::orlisk::data::file
{
namespace
{
void resetSelectionsForNewData(ApplicationHost& host)
{
    host.resetProjectSelections();
    host.controlEditor.resetSelectionAndCopy();
}

// Pages refreshed for the new data leave the document clean; their posted
// title refreshes come later and then show no star.
void finishNewData(ApplicationHost& host)
{
    fullRefresh();
    markDocumentClean();
    host.updateWindowTitle();
}
} // namespace

// Shows each page before refreshing it; before each, the globals flag is set and a title refresh
// posted, and the caller's markDocumentClean then clears the flag.
void fullRefresh()
{
    auto* host = ApplicationHost::getInstance();
    auto* view = host->mainComponent;
    // Without a main component there is no page to refresh.
    if (view == nullptr)
        return;
    const int page = view->getCurrentPage();
    host->globalsModified = true;
    view->postTitleRefresh();
    view->showPage(MainView::controlPage);
    view->refreshControlPage();
    host->globalsModified = true;
    view->postTitleRefresh();
    view->showPage(MainView::projectPage);
    view->refreshProjectPage();
    host->globalsModified = true;
    view->postTitleRefresh();
    view->showPage(MainView::scalePage);
    view->refreshScalePage();
    view->markGlobalsModified();
    view->showPage(page);
}

bool mayReplaceDocument()
{
    // confirmDiscard gives 2 for No or when nothing is unsaved, 1 for Yes, and any other value for
    // Cancel or a dialog already open.
    switch (confirmDiscard())
    {
    case 2:
        return true;
    case 1:
        return FileProxy::getInstance()->saveAs() == ok;
    default:
        // Cancelled, or another dialog runs: nothing is dropped unasked.
        return false;
    }
}

void newDocument()
{
    if (!mayReplaceDocument())
        return;
    loadFactoryDefaults();
    auto* proxy = FileProxy::getInstance();
    // With the path empty, the next Save goes through Save As.
    proxy->fullPath.clear();
    proxy->fileName.clear();
    auto& host = *ApplicationHost::getInstance();
    resetSelectionsForNewData(host);
    finishNewData(host);
}

void openDocument()
{
    if (!mayReplaceDocument())
        return;
    const auto file = platform::Dialogs::get().chooseFileToOpen(
        juce::translate("orlisk_menu_file_open"), juce::File::getSpecialLocation(juce::File::userHomeDirectory),
        "*.orlk");
    // A default File means the dialog was cancelled.
    if (file == juce::File())
        return;
    // readAllFile copies into the document only after every check has passed, so a failed read
    // leaves the current data in place.
    const int code = readAllFile(file);
    if (code != ok)
    {
        showFileErrorForCode(code);
        return;
    }
    FileProxy::getInstance()->setFile(file);
    seedBlankDeviceAreas();
    auto& host = *ApplicationHost::getInstance();
    resetSelectionsForNewData(host);
    finishNewData(host);
}

int openDocumentFile(const juce::File& file)
{
    if (!mayReplaceDocument())
        return cancelled;
    // open with refreshPages true resets the selections, refreshes the pages and marks the
    // document clean itself.
    const int code = FileProxy::getInstance()->open(file, true);
    ApplicationHost::getInstance()->updateWindowTitle();
    return code;
}

void selectDevice()
{
    switch (confirmDiscard())
    {
    case 2:
        break;
    case 1:
        // Unlike mayReplaceDocument, Yes here uses save, which writes to the current file and
        // falls back to Save As when there is none.
        if (FileProxy::getInstance()->save() != ok)
            return;
        break;
    default:
        return;
    }
    markDocumentClean();
    forgetCurrentFile();
    // Deletes the main component, and with it whoever called this.
    ApplicationServices::get().returnToDeviceSelect();
}
} // namespace tessary_editor::orlisk::data::file
