/*
 * Manages the classic editor's pages (device select, global edit, About and web page), which
 * MainComponent holds, each under an OverlayComponentHolder layer built over the page. Close
 * requests arrive as messages from the message engine. The manager owns the MainWindow through a
 * raw pointer. classicEditorShown chooses between the classic pages and a module editor, whose
 * index comes from modelIndex. Modal dialogs and transfers run inside a BusyScope, and each
 * refuses to start while busy is already set, so only one runs at a time.
 */
#include "gui/MasterGuiManager.h"

#include "base/CZQBResource.h"
#include "base/MessageEngine.h"
#include "editor/ConnectionRun.h"
#include "editor/OverlayComponentHolder.h"
#include "framework/DeviceEnvironment.h"
#include "framework/GuiController.h"
#include "gui/AboutPageComponent.h"
#include "gui/DeviceSelectComponent.h"
#include "gui/MainComponent.h"
#include "gui/MainWindow.h"
#include "gui/PreferencesEditComponent.h"
#include "gui/RunModalDialog.h"
#include "gui/WindowContext.h"
#include "midi/MasterConnectionManager.h"
#include "platform/Dialogs.h"

using tessary_editor::platform::Dialogs;

namespace
{
// The About layer fades out over this many milliseconds before it is deleted.
constexpr int fadeMs = 300;

// Each page gets its own dim layer that refers to both the main component and the page, so the
// layer has to go before the page does.
std::unique_ptr<OverlayComponentHolder> makeLayer(MainComponent& owner, juce::Component& page)
{
    return std::make_unique<OverlayComponentHolder>(&owner, &page,
                                                    juce::Colour(OverlayComponentHolder::dimColour));
}
} // namespace

MasterGuiManager::MasterGuiManager()
{
    if (auto* engine = MessageEngine::getInstance())
        engine->addListener(this);
}

MasterGuiManager::~MasterGuiManager()
{
    // A running transfer's dialog belongs to the run that shows it.
    runningDialog = nullptr;
    // The manager owns the window; deleting it destroys the window's content along with it.
    delete mainWindow;
    mainWindow = nullptr;
    if (auto* engine = MessageEngine::getInstance())
        engine->removeListener(this);
}

void MasterGuiManager::setMainWindow(MainWindow* window)
{
    // Passing the window already held does nothing, so a repeated call does not delete the window
    // being kept.
    if (window == mainWindow)
        return;
    delete mainWindow;
    mainWindow = window;
}

MainComponent* MasterGuiManager::getClassicMainComponent() const
{
    return mainWindow != nullptr ? mainWindow->getClassicContent() : nullptr;
}

bool MasterGuiManager::isOverlayOpen() const
{
    auto* main = getClassicMainComponent();
    return classicEditorShown && main != nullptr && main->getOverlayHolder() != nullptr;
}

bool MasterGuiManager::isDeviceSelectShown() const
{
    auto* main = getClassicMainComponent();
    return main != nullptr && main->getDeviceSelectPage() != nullptr;
}

bool MasterGuiManager::isAboutPageOpen() const
{
    auto* main = getClassicMainComponent();
    return classicEditorShown && main != nullptr &&
           (main->getAboutPage() != nullptr || main->getAboutHolder() != nullptr);
}

bool MasterGuiManager::isGlobalEditPageOpen() const
{
    auto* main = getClassicMainComponent();
    return classicEditorShown && main != nullptr && main->getGlobalPage() != nullptr;
}

// The last test allows an overlay only when it belongs to the device-select page. For example,
// with global edit open the overlay is set and the device page is null, so the result is false.
bool MasterGuiManager::canShowWebPage() const
{
    auto* main = getClassicMainComponent();
    if (!classicEditorShown || main == nullptr || busy || isAboutPageOpen() || main->getWebPage() != nullptr)
        return false;
    return main->getOverlayHolder() == nullptr || main->getDeviceSelectPage() != nullptr;
}

void MasterGuiManager::handleMessage(const juce::Message& message)
{
    auto* m = Message4Param::from(message);
    if (m == nullptr)
        return;
    switch (m->id)
    {
    case Message4Param::closeAboutPage:
        closeAboutPage();
        break;
    case Message4Param::closeGlobalOverlay:
        closeGlobalEditOverlay();
        break;
    // The layer is deleted before the web page it refers to.
    case Message4Param::closeWebPage:
        if (auto* main = getClassicMainComponent(); classicEditorShown && main != nullptr &&
                                                    main->getWebPage() != nullptr &&
                                                    WindowContext::get() != nullptr)
        {
            main->deleteOverlayHolder();
            main->deleteWebPage();
        }
        break;
    default:
        break;
    }
}

// The About page closes first, then the user is asked whether the document may be discarded; if
// they refuse, nothing else happens. The document is reset before the check for an existing
// overlay or device page, so that reset also happens when no new page is made.
void MasterGuiManager::showDeviceSelect()
{
    auto* main = getClassicMainComponent();
    closeAboutPage();

    auto* context = WindowContext::get();
    auto* environment = context != nullptr ? context->getCurrentEnvironment() : nullptr;
    if (environment != nullptr && !context->mayDiscardDocument(environment))
        return;
    if (main == nullptr)
        return;

    // The device list starts from a clean document, as New would leave it.
    if (context != nullptr)
        context->resetDocument(environment);

    if (main->getOverlayHolder() != nullptr || main->getDeviceSelectPage() != nullptr)
        return;

    // The raw pointer is kept because the page is moved into the main component on the next line.
    auto page = std::make_unique<DeviceSelectComponent>();
    auto* pagePointer = page.get();
    main->setDeviceSelectPage(std::move(page));
    main->setOverlayHolder(makeLayer(*main, *pagePointer));
    pagePointer->focusList();
    // Broadcasting deselectAllControls clears any selected control while the device list covers
    // the editor.
    postBroadcastMessage(Message4Param::deselectAllControls);
    // This flag has to be set before showAboutPage allows the About page to open.
    main->deviceSelectShownOnce = true;
}

// In the classic editor this removes the device page and its layer. Otherwise the window is handed
// to the module at modelIndex through setEditorType.
void MasterGuiManager::closeDeviceSelect()
{
    if (classicEditorShown)
    {
        if (auto* main = getClassicMainComponent(); main != nullptr && main->getDeviceSelectPage() != nullptr)
        {
            main->deleteOverlayHolder();
            main->deleteDeviceSelectPage();
        }
        return;
    }
    if (mainWindow != nullptr)
        mainWindow->setEditorType(modelIndex);
}

// The classic component and menu bar are rebuilt, and the flag is set, before showDeviceSelect
// runs, so its closeAboutPage and page checks see the classic editor.
void MasterGuiManager::returnToDeviceSelect()
{
    if (mainWindow != nullptr)
    {
        mainWindow->createClassicMainComponent();
        mainWindow->installClassicMenuBar();
    }
    classicEditorShown = true;
    showDeviceSelect();
}

void MasterGuiManager::showGlobalEditOverlay()
{
    auto* main = getClassicMainComponent();
    auto* context = WindowContext::get();
    auto* environment = context != nullptr ? context->getCurrentEnvironment() : nullptr;
    if (!classicEditorShown || main == nullptr || environment == nullptr)
        return;
    // Global edit refuses to open over any overlay, an existing global page, or the About layer.
    if (main->getOverlayHolder() != nullptr || main->getGlobalPage() != nullptr ||
        main->getAboutHolder() != nullptr)
        return;
    auto* controller = environment->getGuiController();
    if (controller == nullptr)
        return;
    std::unique_ptr<juce::Component> page(controller->createGlobalEditComponent());
    if (page == nullptr)
        return;
    auto* pagePointer = page.get();
    main->setGlobalPage(std::move(page));
    main->setOverlayHolder(makeLayer(*main, *pagePointer));
}

void MasterGuiManager::closeGlobalEditOverlay()
{
    if (auto* main = getClassicMainComponent(); classicEditorShown && main != nullptr)
        main->closeOverlay();
}

// About opens only after the device list has been shown once and while neither the global page nor
// another About page is up.
void MasterGuiManager::showAboutPage()
{
    auto* main = getClassicMainComponent();
    if (!classicEditorShown || main == nullptr || !main->deviceSelectShownOnce ||
        main->getGlobalPage() != nullptr || main->getAboutHolder() != nullptr ||
        main->getAboutPage() != nullptr || WindowContext::get() == nullptr)
        return;
    auto page = std::make_unique<AboutPageComponent>();
    auto* pagePointer = page.get();
    main->setAboutPage(std::move(page));
    main->setAboutHolder(makeLayer(*main, *pagePointer));
}

void MasterGuiManager::closeAboutPage()
{
    auto* main = getClassicMainComponent();
    if (!classicEditorShown || main == nullptr)
        return;
    if (main->getAboutPage() != nullptr && WindowContext::get() != nullptr)
    {
        // The fade runs only while the layer is on screen. The layer is deleted before the page,
        // as with every page.
        if (auto* layer = main->getAboutHolder(); layer != nullptr && layer->isShowing())
            main->fadeOut(layer, fadeMs);
        main->deleteAboutHolder();
        main->deleteAboutPage();
    }
    // With no device list up, focus returns to the edit area.
    if (main->getDeviceSelectPage() == nullptr)
        focusEditArea(mainWindow);
}

void MasterGuiManager::closeLicensePage()
{
    auto* main = getClassicMainComponent();
    if (!classicEditorShown || main == nullptr || main->getWebPage() == nullptr ||
        WindowContext::get() == nullptr)
        return;
    main->deleteOverlayHolder();
    main->deleteWebPage();
}

void MasterGuiManager::focusEditArea(MainWindow* window)
{
    auto* main = window != nullptr ? window->getClassicContent() : nullptr;
    if (main == nullptr)
        return;
    if (auto* area = main->getEditArea())
        area->toFront(true);
}

// Returning 1 when there is no main component reads the same as Cancel.
int MasterGuiManager::runPreferencesDialog()
{
    auto* main = getClassicMainComponent();
    if (main == nullptr)
        return 1;
    // The page lives on this stack frame for the length of the modal run.
    PreferencesEditComponent page;
    return runModalDialog(getLocalisedText("PreferencesDialog_Title"), &page, main, juce::Colour(0xff000000));
}

void MasterGuiManager::refreshDeviceSelectList()
{
    auto* main = getClassicMainComponent();
    if (main == nullptr)
        return;
    if (auto* page = dynamic_cast<DeviceSelectComponent*>(main->getDeviceSelectPage());
        page != nullptr && page->isVisible())
        page->updateDeviceList();
}

// The answer is false when the classic editor is not shown or another modal step is running, so
// the write does not proceed.
bool MasterGuiManager::confirmDeviceWrite(bool classicEditorIsShown)
{
    if (!classicEditorIsShown)
        return false;
    // The warning is a modal step like any other: while it is open nothing
    // may replace the environment whose data is about to be written.
    if (busy)
        return false;
    BusyScope scope(*this);
    return Dialogs::get().askOkCancel(Dialogs::Icon::warning, TRANS("warning"),
                                      TRANS("warning_on_device_write"), TRANS("OK"), TRANS("Cancel"));
}

// Returns -1 while busy, 1 for Yes and 0 for No.
int MasterGuiManager::showYesNoBox(const juce::String& title, const juce::String& message)
{
    if (busy)
        return -1;
    BusyScope scope(*this);
    return Dialogs::get().askYesNo(Dialogs::Icon::question, title, message, TRANS("Yes"), TRANS("No")) ? 1
                                                                                                       : 0;
}

bool MasterGuiManager::showMessageBox(const juce::String& title, const juce::String& message)
{
    if (busy)
        return false;
    BusyScope scope(*this);
    Dialogs::get().showMessageBox(Dialogs::Icon::none, title, message, TRANS("OK"));
    return true;
}

bool MasterGuiManager::runConnectionCommand(DeviceEnvironment* environment, const DeviceId& deviceId,
                                            ConnectionCommandBase* command)
{
    if (busy)
        return false;
    auto* context = WindowContext::get();
    auto* connection = context != nullptr ? context->getConnectionManager() : nullptr;
    if (connection == nullptr)
        return false;
    BusyScope scope(*this);
    // While the run shows its progress dialog, the callback records it in runningDialog, so
    // getRunningDialog returns it. It is cleared once the run ends.
    const bool succeeded =
        runConnection(*connection, environment, deviceId, command, mainWindow,
                      [this](ConnectionDialog* dialog) { runningDialog = dialog; });
    runningDialog = nullptr;
    return succeeded;
}
