/*
 * Builds the Quarro window and ties it to the module core. The constructor registers this object
 * as the core's services, starts MIDI set-up with a callback that only posts messages, copies the
 * host's programs into the container, creates the tabs, pages and overlay panels, then opens the
 * launch document. Device results, title refreshes and open-document requests arrive as messages
 * and are handled in handleMessage on the message thread. The FX editor and the About panel are
 * overlays tracked by fxEditorShown and aboutShown, which showPage, refreshPrograms and the open
 * and close methods check. Core callbacks that may come from another thread go through
 * onMessageThread.
 */
#include "quarro/gui/Quarro_MainComponent.h"

#include "base/ImageResourceManager.h"
#include "base/Message4Param.h"
#include "base/MessageEngine.h"
#include "platform/Dialogs.h"
#include "quarro/core/ApplicationHost.h"
#include "quarro/core/DeviceCommunicator.h"
#include "quarro/core/FileProxy.h"
#include "quarro/core/QuarroContainer.h"
#include "quarro/core/QuarroViews.h"
#include "quarro/gui/QuarroApplicationServices.h"
#include "quarro/gui/QuarroDeviceCommunicationProgress.h"
#include "quarro/gui/QuarroSelectionStatus.h"

#include <array>
#include <cstdio>

using namespace tessary_editor::quarro;
namespace dc = tessary_editor::quarro::device_communicator;

namespace
{
// Height of the header band painted above the pages; the tabs sit at y 114 and are 30 high, so
// they end exactly on it (114 + 30 = 144).
constexpr int headerHeight = 144;

// Gives nullptr when the resource image is not valid, so paint checks each drawable before drawing
// it.
std::unique_ptr<juce::Drawable> loadDrawable(const juce::String& name)
{
    const auto image = getResourceImage(name);
    if (!image.isValid())
        return nullptr;
    auto drawable = std::make_unique<juce::DrawableImage>();
    drawable->setImage(image);
    return drawable;
}

// Accepts only an absolute path to an existing file with the .qvro extension; a relative path, a
// folder or an empty string gives false.
bool isLibraryPath(const juce::String& path)
{
    return juce::File::isAbsolutePath(path) && juce::File(path).existsAsFile() &&
           juce::File(path).getFileExtension() == ".qvro";
}

ApplicationServices& app()
{
    return ApplicationServices::get();
}
} // namespace

juce::String Quarro_MainComponent::resultMessageKey(int result)
{
    return dc::getResultKey(result);
}

Quarro_MainComponent::Quarro_MainComponent()
{
    // Set before anything below can reach the core; the destructor sets it back to nullptr.
    setModuleServices(this);
    // Posting is all that happens on the MIDI or watchdog thread; the
    // destructor's shutdown empties the callbacks before this goes.
    dc::setUpModule([this](int result) { onCommunicationFinished(result); });
    registerCommandTarget();

    auto* host = ApplicationHost::getInstance();
    host->mainComponent = this;
    auto* container = data::Container::getInstance();
    // Copies each of the programCount host programs into the container slot of the same index,
    // before the pages that show the container are built.
    for (int i = 0; i < programCount; ++i)
        data::copyProgram(host->programs[size_t(i)], container->programs[size_t(i)]);

    programTabButton = std::make_unique<Quarro_TabButton>("program button");
    genericFXTabButton = std::make_unique<Quarro_TabButton>("generic fx button");
    globalTabButton = std::make_unique<Quarro_TabButton>("global button");
    const std::array<std::pair<Quarro_TabButton*, const char*>, 3> tabs{
        {{programTabButton.get(), "PROGRAM"}, {genericFXTabButton.get(), "GENERIC FX"}, {globalTabButton.get(), "GLOBAL"}}};
    // Each tab is 180 wide, so the tabs at x 0 and 170 overlap by 10 pixels; showPage relies on
    // child order to draw the selected one on top.
    const std::array<int, 3> tabX{0, 170, 888};
    for (size_t i = 0; i < tabs.size(); ++i)
    {
        tabs[i].first->setButtonText(juce::translate(tabs[i].second));
        addAndMakeVisible(*tabs[i].first);
        tabs[i].first->addListener(this);
        tabs[i].first->setBounds(tabX[i], 114, 180, 30);
    }

    titleImage = loadDrawable("quarroTitle");
    devicePicture = loadDrawable("quarroDevice");

    programPage = std::make_unique<Quarro_ProgramPage>();
    genericFXPage = std::make_unique<Quarro_GenericFXPage>();
    globalPage = std::make_unique<Quarro_GlobalPage>();
    // pages and tabButtons are parallel arrays indexed by page number 0 to 2, which showPage and
    // buttonClicked rely on; both must be filled before showPage(0).
    pages = {programPage.get(), genericFXPage.get(), globalPage.get()};
    for (auto* page : pages)
    {
        page->setBounds(0, 0, 1068, 760);
        addChildComponent(page);
    }
    tabButtons = {programTabButton.get(), genericFXTabButton.get(), globalTabButton.get()};
    showPage(0);

    fxEditor = std::make_unique<Quarro_FXParameterEditMainComponent>();
    fxEditor->onClose = [this] { closeFXEditor(); };
    aboutPanel = std::make_unique<Quarro_AboutComponent>();
    aboutPanel->onClose = [this] { closeAbout(); };

    setSize(1068, 760);
    setSize(1068, 790);

    if (auto* engine = MessageEngine::getInstance())
        engine->addListener(this);
    // The undo history starts empty before the launch document is loaded.
    getUndoManager().clearUndoHistory();
    host->globalsReceivedUnsaved = false;

    // Loads the library given at launch, or initialises default data.
    openLaunchDocument();

    updateWindowTitle();
    globalPage->updateFromData();
    postMessage(new QuarroJuceMessage(2, 0));
    refreshPrograms();
    Quarro_GenericFXPage::refreshSlotList();
    commandStatusChanged();
    postMessage(new QuarroJuceMessage(2, 0));
}

// The engine listener is removed and the communicator shut down first, so no callback capturing
// this runs during teardown. The command manager's first target is cleared before commandTarget
// goes with this object. The host's back pointer is cleared only if it still points here, and then
// the host singleton is deleted.
Quarro_MainComponent::~Quarro_MainComponent()
{
    if (auto* engine = MessageEngine::getInstance())
        engine->removeListener(this);
    dc::shutdown();
    programPage.reset();
    genericFXPage.reset();
    globalPage.reset();
    fxEditor.reset();
    if (auto* commands = app().getCommandManager())
        commands->setFirstCommandTarget(nullptr);
    programTabButton.reset();
    genericFXTabButton.reset();
    globalTabButton.reset();
    titleImage.reset();
    devicePicture.reset();
    aboutPanel.reset();
    if (auto* host = ApplicationHost::getInstance(); host != nullptr && host->mainComponent == this)
        host->mainComponent = nullptr;
    setModuleServices(nullptr);
    ApplicationHost::deleteInstance();
}

// Clears every registered command, re-registers all of commandTarget's and makes it the first
// target; without a command manager nothing happens. Runs at construction and each time the About
// panel closes.
void Quarro_MainComponent::registerCommandTarget()
{
    if (auto* commands = app().getCommandManager())
    {
        commands->clearCommands();
        commands->registerAllCommandsForTarget(&commandTarget);
        commands->setFirstCommandTarget(&commandTarget);
    }
}

void Quarro_MainComponent::openLaunchDocument()
{
    auto* files = data::file::FileProxy::getInstance();
    const auto path = app().takeLaunchDocumentPath();
    // Falls back to initialiseData when the path is not a library or load returns non-zero; an
    // empty launch path takes this branch.
    if (!isLibraryPath(path) || files->load(path, false) != 0)
        files->initialiseData();
}

// The header is grey and the body dark, except on the GLOBAL page (2), where the body takes the
// header grey and a translucent black fill drawn over the images dims the header.
void Quarro_MainComponent::paint(juce::Graphics& g)
{
    g.setColour(juce::Colour(0xFF646464));
    g.fillRect(0, 0, getWidth(), headerHeight);
    g.setColour(juce::Colour(currentPage == 2 ? 0xFF646464 : 0xFF2D2D2D));
    g.fillRect(0, headerHeight, getWidth(), getHeight());
    if (titleImage != nullptr)
        titleImage->drawWithin(g, {175.0f, 37.0f, 407.0f, 41.0f}, juce::RectanglePlacement::stretchToFit, 0.986f);
    if (devicePicture != nullptr)
        devicePicture->drawWithin(g, {43.0f, 12.0f, 96.0f, 90.0f}, juce::RectanglePlacement::stretchToFit, 1.0f);
    if (currentPage == 2)
    {
        g.setColour(juce::Colour(0x8C000000));
        g.fillRect(0, 0, getWidth(), headerHeight);
    }
}

// Only the overlays follow the window size; the pages keep their fixed 1068 by 760 bounds.
void Quarro_MainComponent::resized()
{
    if (fxEditor != nullptr)
        fxEditor->setBounds(getLocalBounds());
    if (aboutPanel != nullptr)
        aboutPanel->setBounds(getLocalBounds());
}

// Out-of-range page numbers are ignored. Each tab is removed and re-added, with the selected tab
// added last so it lies above its overlapping neighbours; on page 2 every tab gets normalHeader
// false. The overlays are then brought back above the tabs.
void Quarro_MainComponent::showPage(int page)
{
    if (page < 0 || page > 2)
        return;
    currentPage = page;
    for (int i = 0; i < 3; ++i)
    {
        auto* tab = tabButtons[size_t(i)];
        removeChildComponent(tab);
        tab->selected = currentPage == i;
        tab->normalHeader = currentPage != 2;
        tab->repaint();
        if (i != currentPage)
            addAndMakeVisible(tab);
        pages[size_t(i)]->setVisible(i == currentPage);
    }
    addAndMakeVisible(tabButtons[size_t(currentPage)]);
    // The FX editor and the About panel stay above the tabs.
    if (fxEditorShown)
        fxEditor->toFront(false);
    if (aboutShown)
        aboutPanel->toFront(false);
    repaint();
    commandStatusChanged();
}

// A button that is not one of the tabs changes nothing.
void Quarro_MainComponent::buttonClicked(juce::Button* button)
{
    for (int i = 0; i < 3; ++i)
        if (button == tabButtons[size_t(i)])
            showPage(i);
}

// While the FX editor is shown only the editor refreshes; otherwise listeners are told the data
// changed and each program's FX status is recomputed against the user records.
void Quarro_MainComponent::refreshPrograms()
{
    if (fxEditorShown)
    {
        fxEditor->refresh();
        return;
    }
    data::notifyDataChanged();
    auto* container = data::Container::getInstance();
    for (auto& record : container->programs)
        data::updateProgramFXStatus(record, container->userRecords.data());
}

void Quarro_MainComponent::openFXEditor()
{
    // Opens only when it is not already shown and exactly one program is selected; a current
    // program whose FX status comes out invalid also stops it.
    if (fxEditorShown || ui::Quarro_SelectedProgramStatus::getInstance()->getSelection().size() != 1)
        return;
    auto record = currentEditProgram();
    data::updateProgramFXStatus(record);
    if (record.state == data::Quarro_ProgramData::invalid)
        return;
    // Refills the FX choices of each of the fxSlotCount slots before refresh so the editor shows
    // current choices.
    for (int s = 0; s < fxSlotCount; ++s)
        if (auto* editor = fxEditor->getSlotEditor(s))
            editor->fillSlotFXChoices();
    fxEditor->refresh();
    fxEditorShown = true;
    fxEditor->setBounds(getLocalBounds());
    addAndMakeVisible(*fxEditor);
    fxEditor->toFront(true);
    // Focus goes to the editor's current page only when there is one (index 0 or more) and it is
    // showing.
    if (fxEditor->currentPage >= 0)
        if (auto* page = fxEditor->getPage(fxEditor->currentPage))
            if (page->isShowing())
                page->grabKeyboardFocus();
    commandStatusChanged();
}

void Quarro_MainComponent::closeFXEditor()
{
    if (!fxEditorShown)
        return;
    removeChildComponent(fxEditor.get());
    // Cleared before refreshPrograms so that call takes its full path instead of only refreshing
    // the editor.
    fxEditorShown = false;
    // Focus returns to the window, then moves to the next focusable sibling, only while it is
    // showing.
    if (isShowing())
    {
        grabKeyboardFocus();
        moveKeyboardFocusToSibling(true);
    }
    refreshPrograms();
    commandStatusChanged();
}

void Quarro_MainComponent::openAbout()
{
    if (aboutShown)
        return;
    aboutShown = true;
    aboutPanel->setBounds(getLocalBounds());
    addAndMakeVisible(*aboutPanel);
    aboutPanel->toFront(false);
    commandStatusChanged();
}

// Unlike closeFXEditor there is no guard, and the command target is re-registered afterwards.
void Quarro_MainComponent::closeAbout()
{
    removeChildComponent(aboutPanel.get());
    aboutShown = false;
    if (isShowing())
    {
        grabKeyboardFocus();
        moveKeyboardFocusToSibling(true);
    }
    registerCommandTarget();
    commandStatusChanged();
}

void Quarro_MainComponent::changeListenerCallback(juce::ChangeBroadcaster*)
{
    commandStatusChanged();
    std::printf("Change listener callback \n");
}

// Runs in the communicator's callback, which may be off the message thread; posting moves the work
// there. Kind 0 is queued first so an error report comes before the step's end is handled.
void Quarro_MainComponent::onCommunicationFinished(int result)
{
    postMessage(new QuarroJuceMessage(0, result));
    postMessage(new QuarroJuceMessage(1, result));
}

void Quarro_MainComponent::handleMessage(const juce::Message& message)
{
    if (const auto* q = dynamic_cast<const QuarroJuceMessage*>(&message))
    {
        // A result of 0 in a kind 0 message shows nothing; a non-zero result abandons the transfer
        // chains before the warning is shown.
        if (q->kind == 0 && q->value != 0)
        {
            dc::abandonTransferChains();
            tessary_editor::platform::Dialogs::get().showMessageBox(tessary_editor::platform::Dialogs::Icon::warning,
                                                    juce::translate("window_title_error"),
                                                    juce::translate(resultMessageKey(q->value)), TRANS("OK"));
        }
        else if (q->kind == 1)
        {
            // The one place a finished step is handled, so no step starts twice.
            dc::finishTransferStep();
            updateWindowTitle();
        }
        else if (q->kind == 2)
        {
            updateWindowTitle();
        }
        return;
    }
    // Any other message must be a Message4Param; the rest are ignored.
    const auto* m = Message4Param::from(message);
    if (m == nullptr)
        return;
    if (m->id == Message4Param::openNewerModuleFile || m->id == Message4Param::openDocumentRequest)
    {
        // A path that is not a library skips loading, but the title is still updated and the
        // device identity still requested.
        const auto path = app().takeOpenedDocumentPath();
        if (isLibraryPath(path))
            loadLibraryReplacing(path);
        updateWindowTitle();
        dc::requestDeviceIdentity();
    }
    else if (m->id == Message4Param::automaticReceive)
    {
        openPortsForDevice();
        dc::requestDeviceIdentity();
        // The full receive follows only when the auto-receive preference is on.
        if (app().getPreferences().enableAutoReceive)
            dc::receiveAllData();
    }
}

void Quarro_MainComponent::openPortsForDevice()
{
    const auto preferences = app().getPreferences();
    // With manual port setting on, both names come from preferences; otherwise both come from the
    // application's device port names.
    const auto input = preferences.midiPortManualSetting ? preferences.midiInPortName : app().getDeviceInputPortName();
    const auto output =
        preferences.midiPortManualSetting ? preferences.midiOutPortName : app().getDeviceOutputPortName();
    dc::openPorts(input, output);
}

void Quarro_MainComponent::loadLibraryReplacing(const juce::String& path)
{
    // Unsaved work is asked about before a library replaces it.
    if (data::file::FileProxy::getInstance()->checkDiscardChanges(false, false) == 1)
        return;
    // The editor is closed before the new library loads.
    closeFXEditor();
    data::file::FileProxy::getInstance()->load(path, true);
}

bool Quarro_MainComponent::isInterestedInFileDrag(const juce::StringArray& files)
{
    // Only the PROGRAM page (0) takes drops, and only of exactly one absolute path to an existing
    // .qvro file.
    if (currentPage != 0 || files.size() != 1 || !juce::File::isAbsolutePath(files[0]))
        return false;
    const juce::File file(files[0]);
    return file.existsAsFile() && file.getFileExtension() == ".qvro";
}

void Quarro_MainComponent::filesDropped(const juce::StringArray& files, int, int)
{
    // Drops are ignored while a modal dialog is shown, and the drag checks are repeated.
    if (ui::Quarro_ModalDialogState::getInstance()->isModalDialogShown() || files.size() != 1 ||
        !isInterestedInFileDrag(files))
        return;
    loadLibraryReplacing(files[0]);
    updateWindowTitle();
}

// --- What the core asks of the window ---

juce::UndoManager& Quarro_MainComponent::getUndoManager()
{
    return app().getUndoManager();
}

void Quarro_MainComponent::commandStatusChanged()
{
    if (auto* commands = app().getCommandManager())
        commands->commandStatusChanged();
}

bool Quarro_MainComponent::isWarningBeforeWriting() const
{
    return app().getPreferences().warningBeforeWriting;
}

bool Quarro_MainComponent::hasMainWindow() const
{
    return app().hasMainWindow();
}

bool Quarro_MainComponent::isDialogOpen() const
{
    return app().isDialogOpen();
}

void Quarro_MainComponent::setDialogOpen(bool open)
{
    app().setDialogOpen(open);
}

int Quarro_MainComponent::showYesNoBox(const juce::String& title, const juce::String& message)
{
    return app().showYesNoBox(title, message);
}

// The core may post any kind; handleMessage acts on kinds 0, 1 and 2 and ignores the rest.
void Quarro_MainComponent::postToMainComponent(int kind, int value)
{
    postMessage(new QuarroJuceMessage(kind, value));
}

std::unique_ptr<TransferProgressWindow> Quarro_MainComponent::createProgressWindow(const juce::String& title)
{
    return makeDeviceCommunicationProgress(title);
}

std::vector<int> Quarro_MainComponent::getSelectedProgramRows() const
{
    return programPage->programPane->list->getSelectedRowList();
}

juce::SparseSet<int> Quarro_MainComponent::getSelectedUserSlotRows() const
{
    // Adds each selected row as a one-row range; rows 2, 3 and 7 give a set holding 2, 3 and 7.
    juce::SparseSet<int> rows;
    for (int row : genericFXPage->userPane->list->getSelectedRowList())
        rows.addRange({row, row + 1});
    return rows;
}

void Quarro_MainComponent::selectUserSlotRow(int row)
{
    // Out-of-range rows are ignored; the selection replaces any other and is scrolled into view.
    if (row >= 0 && row < userSlotCount)
        genericFXPage->userPane->list->table->selectRow(row, false, true);
}

void Quarro_MainComponent::onMessageThread(std::function<void()> f)
{
    if (juce::MessageManager::getInstance()->isThisTheMessageThread())
    {
        f();
        return;
    }
    // The posted call holds a SafePointer, so it is dropped if the window was deleted before it
    // runs.
    juce::MessageManager::callAsync(
        [safe = juce::Component::SafePointer<Quarro_MainComponent>(this), f = std::move(f)]
        {
            if (safe != nullptr)
                f();
        });
}

void Quarro_MainComponent::programRowSelected(int row)
{
    onMessageThread([this, row] { programPage->programPane->list->selectProgramRow(row); });
}

void Quarro_MainComponent::slotListChanged()
{
    onMessageThread(
        [this]
        {
            ApplicationHost::getInstance()->rebuildUnitChoiceSlots();
            commandStatusChanged();
        });
}

void Quarro_MainComponent::programsChanged()
{
    onMessageThread([this] { refreshPrograms(); });
}

void Quarro_MainComponent::globalsChanged()
{
    onMessageThread([this] { globalPage->updateFromData(); });
}

void Quarro_MainComponent::windowTitleChanged()
{
    // Always posted, even on the message thread, so the title updates once the message is handled.
    postMessage(new QuarroJuceMessage(2, 0));
}
