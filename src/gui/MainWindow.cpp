/*
 * Builds the classic MainComponent at start-up, swaps in a module's factory-made component and
 * menu bar through setEditorType, keeps the title in step with the data center when data-changed
 * messages arrive, and decides whether closing may quit. Module close checks sit in a
 * function-local static array of three entries, indexed by model index, which setModuleCloseChecks
 * fills and mayClose reads. Content is always attached with setContentNonOwned, so the unique_ptrs
 * own the components and the window must drop its reference before they are reset.
 */
#include "gui/MainWindow.h"

#include "base/CZQBResource.h"
#include "base/Message4Param.h"
#include "base/MessageEngine.h"
#include "framework/CurrentDeviceEnvironment.h"
#include "framework/DataCenter.h"
#include "framework/DeviceEnvironment.h"
#include "gui/DeviceSelectComponent.h"
#include "gui/MainComponent.h"
#include "gui/MainComponentFactory.h"
#include "gui/MasterGuiManager.h"
#include "gui/MenuBarModelFactory.h"
#include "gui/WindowContext.h"
#include "platform/Dialogs.h"

namespace
{
// A function-local static is built on first use, whichever module registers first. Its entries
// start as empty std::functions, which mayClose reads as "no question asked".
std::array<MainWindow::ModuleCloseChecks, 3>& moduleChecks()
{
    static std::array<MainWindow::ModuleCloseChecks, 3> checks;
    return checks;
}

// The classic editor shows only these two buttons; setFactoryContent switches a module's window to
// allButtons.
constexpr int minimiseAndClose = juce::DocumentWindow::minimiseButton | juce::DocumentWindow::closeButton;
} // namespace

// An index outside 0 to 2 is ignored, so setModuleCloseChecks(3, checks) leaves the table
// unchanged.
void MainWindow::setModuleCloseChecks(int modelIndex, ModuleCloseChecks checks)
{
    if (modelIndex >= 0 && modelIndex < 3)
        moduleChecks()[(size_t) modelIndex] = std::move(checks);
}

// setFactoryContent hands these sizes to setSizeLimits, so index 5 gives limits of 0 x 0. The
// numbers equal ModulePlaceholderComponent::moduleSize.
juce::Point<int> MainWindow::getModuleMinimumSize(int modelIndex)
{
    switch (modelIndex)
    {
    case 0:
        return {1058, 790};
    case 1:
        return {1068, 790};
    case 2:
        return {1282, 702};
    default:
        return {0, 0};
    }
}

MainWindow::MainWindow()
    : NativeDocumentWindow("MainWindow", juce::Colour(backgroundColour), minimiseAndClose)
{
    setName("MainWindow");
    createClassicMainComponent();
    setContentNonOwned(classicContent.get(), true);
    installClassicMenuBar();
    centreKeepingContentSize();
    setResizable(false, false);
    setTitleBarButtonsRequired(minimiseAndClose, false);
    // lookAndFeelChanged makes the title bar pick up the buttons just chosen.
    lookAndFeelChanged();
    enableNativeTitleBar();
    // The platform title bar takes JUCE's frame away: the content keeps its size.
    setContentComponentSize(MainComponent::initialWidth, MainComponent::initialHeight);

    // defaultTitle stays as the title while no CZQBResource instance exists to give the localised
    // name.
    baseTitle = defaultTitle;
    if (CZQBResource::getInstance() != nullptr)
        baseTitle = getLocalisedText("Common_ApplicationName");
    setName(baseTitle);

    // The destructor removes this listener again.
    if (auto* engine = MessageEngine::getInstance())
        engine->addListener(this);
    setVisible(true);
}

MainWindow::~MainWindow()
{
    // The menu bar is detached before moduleMenuModel.reset below destroys the model it points to.
    setMenuBar(nullptr);
    if (auto* engine = MessageEngine::getInstance())
        engine->removeListener(this);
    // The window holds the content without owning it, so it must let go before the unique_ptrs
    // delete the components.
    clearContentComponent();
    classicContent.reset();
    moduleMenuModel.reset();
    moduleContent.reset();
}

void MainWindow::handleMessage(const juce::Message& message)
{
    // Only dataChanged matters. For a data-center path ending in a.dat, the title becomes
    // baseTitle + " - a.dat", plus the modified text while the scene is modified.
    auto* m = Message4Param::from(message);
    if (m == nullptr || m->id != Message4Param::dataChanged)
        return;
    if (WindowContext::get() == nullptr)
        return;
    auto* environment = getCurrentDeviceEnvironment();
    auto* dataCenter = environment != nullptr ? environment->getDataCenter() : nullptr;
    if (dataCenter == nullptr)
        return;

    // An empty path gives an empty file name, which the next line replaces with the localised
    // untitled name.
    auto name = juce::File::createFileWithoutCheckingPath(dataCenter->getFilePath()).getFileName();
    if (dataCenter->getFilePath().isEmpty() || name.isEmpty())
        name = getLocalisedText("Common_UntitledFileName");
    auto title = baseTitle + " - " + name;
    if (dataCenter->isSceneModified())
        title << " " << getLocalisedText("Common_WindowTitleModified");
    setName(title);
}

// Only the classic content has a device-select page. The dynamic_cast skips any page that is not a
// DeviceSelectComponent.
void MainWindow::focusGained(FocusChangeType)
{
    if (classicContent == nullptr)
        return;
    if (auto* page = dynamic_cast<DeviceSelectComponent*>(classicContent->getDeviceSelectPage()))
        page->focusList();
}

void MainWindow::closeButtonPressed()
{
    if (mayClose())
        quitApplication();
}

void MainWindow::quitApplication()
{
    juce::MessageManager::getInstance()->stopDispatchLoop();
}

// While a module is shown, the close rule uses that module's registered checks. Otherwise the
// window context decides whether the current environment's document may be discarded.
bool MainWindow::mayClose()
{
    auto* context = WindowContext::get();
    if (moduleShown)
    {
        const auto title = getLocalisedText("FileDiscardCheck_Title");
        const auto text = getLocalisedText("FileDiscardCheck_Message");
        // An out-of-range moduleIndex refuses to close rather than index past the three-entry
        // table.
        if (moduleIndex < 0 || moduleIndex > 2)
            return false;
        const auto& checks = moduleChecks()[(size_t) moduleIndex];
        // The window closes unless confirmDiscardChanges returns 1 (cancelled); with no function
        // registered, it closes at once.
        if (moduleIndex == 0 || moduleIndex == 1)
            return !checks.confirmDiscardChanges || checks.confirmDiscardChanges() != 1;

        // Orlisk: anything to undo, or either module flag, counts as modified.
        auto* undo = context != nullptr ? context->getUndoManager() : nullptr;
        const bool modified =
            (undo != nullptr && undo->canUndo()) || (checks.isModified && checks.isModified());
        if (!modified)
            return true;
        auto* gui = context != nullptr ? context->getMasterGuiManager() : nullptr;
        // When the manager is missing or already busy, no question is shown and control falls
        // through to save. Busy is set around the dialog so that no other modal step starts while
        // it is open.
        if (gui != nullptr && !gui->isBusy())
        {
            gui->setBusy(true);
            using tessary_editor::platform::Dialogs;
            const int answer = Dialogs::get().askYesNoCancel(
                Dialogs::Icon::question, title, text, getLocalisedText("Common_Yes"),
                getLocalisedText("Common_No"), getLocalisedText("Common_Cancel"));
            gui->setBusy(false);
            // Cancel keeps the window open, No quits without saving, and Yes falls through to save
            // below.
            if (answer == Dialogs::cancel)
                return false;
            if (answer == Dialogs::no)
                return true;
        }
        // Quits only once the document it was asked to save is saved.
        return !checks.save || checks.save();
    }

    // With no context or environment there is no document to lose.
    auto* environment = context != nullptr ? context->getCurrentEnvironment() : nullptr;
    if (environment == nullptr)
        return true;
    return context->mayDiscardDocument(environment);
}

// moduleMenuModel is left alone here; it stays installed until setEditorType replaces it or the
// window is destroyed.
void MainWindow::deleteContents()
{
    clearContentComponent();
    classicContent.reset();
    moduleContent.reset();
}

// Size limits drop to 1 x 1 first, so a module's larger minimum does not block the classic size.
// moduleShown becomes false so that mayClose uses the classic rule; moduleIndex keeps its last
// value.
void MainWindow::createClassicMainComponent()
{
    deleteContents();
    setSizeLimits(1, 1);
    classicContent = std::make_unique<MainComponent>();
    classicContent->setSize(MainComponent::initialWidth, MainComponent::initialHeight);
    setFullScreen(false);
    centreOnMainDisplay(MainComponent::initialWidth,
                        MainComponent::initialHeight - getEffectiveTitleBarHeight());
    setContentNonOwned(classicContent.get(), true);
    classicContent->setVisible(true);
    moduleShown = false;
    setResizable(false, false);
    setTitleBarButtonsRequired(minimiseAndClose, false);
    lookAndFeelChanged();
}

// Removing the key mappings before adding them keeps repeated calls from registering the same
// listener twice.
void MainWindow::installClassicMenuBar()
{
    auto* context = WindowContext::get();
    if (context == nullptr)
        return;
    context->setUpCommandsAndMenus();
    auto* commands = context->getCommandManager();
    auto* menu = context->getClassicMenuBar();
    if (commands == nullptr || menu == nullptr)
        return;
    removeKeyListener(commands->getKeyMappings());
    addKeyListener(commands->getKeyMappings());
    setMenuBar(menu);
    context->rebuildApplicationMenu();
}

// The menu bar is cleared before the new model is moved in, because the move destroys the previous
// model that the bar still points to. An index without a model gets the classic menu bar, and
// setFactoryContent then tries to make the content.
void MainWindow::setEditorType(int modelIndex)
{
    deleteContents();
    auto* factory = tessary_editor::gui_core::MenuBarModelFactory::getInstance();
    std::unique_ptr<juce::MenuBarModel> model(factory != nullptr ? factory->create(modelIndex) : nullptr);
    if (model != nullptr)
    {
        setMenuBar(nullptr);
        moduleMenuModel = std::move(model);
        setMenuBar(moduleMenuModel.get());
        auto* context = WindowContext::get();
        if (context != nullptr)
            context->rebuildApplicationMenu();
        // menuItemsChanged makes the bar rebuild its items from the newly installed model.
        moduleMenuModel->menuItemsChanged();
        if (context != nullptr)
            if (auto* commands = context->getCommandManager())
                moduleMenuModel->setApplicationCommandManagerToWatch(commands);
        moduleIndex = modelIndex;
    }
    else
    {
        installClassicMenuBar();
    }
    setFactoryContent(modelIndex);
}

// Limits are set before the component is made. If the factory is missing or gives null, the window
// stays empty, and moduleShown and moduleIndex keep their earlier values.
void MainWindow::setFactoryContent(int modelIndex)
{
    deleteContents();
    auto* factory = tessary_editor::gui_core::MainComponentFactory::getInstance();
    const auto minimum = getModuleMinimumSize(modelIndex);
    setSizeLimits(minimum.x, minimum.y);

    std::unique_ptr<juce::Component> component(factory != nullptr ? factory->create(modelIndex) : nullptr);
    if (component == nullptr)
        return;
    moduleShown = true;
    moduleIndex = modelIndex;
    moduleContent = std::move(component);
    setContentNonOwned(moduleContent.get(), true);
    // Module content may be resized down to the minimum set above, and it gets every title-bar
    // button.
    setResizable(true, true);
    setTitleBarButtonsRequired(juce::DocumentWindow::allButtons, false);
    lookAndFeelChanged();
    centreKeepingContentSize();
}

// The content's width and height are read before centring and put back afterwards. A 1058 x 790
// module therefore stays 1058 x 790, even though centring is given the window height minus the
// title bar.
void MainWindow::centreKeepingContentSize()
{
    // The window is placed by the title-bar rule, but on this platform its
    // bounds are the client area: the content keeps its own size.
    auto* content = getContentComponent();
    const auto size = content != nullptr ? content->getBounds().getBottomRight() - content->getPosition()
                                         : juce::Point<int>();
    centreOnMainDisplay(getWidth(), getHeight() - getEffectiveTitleBarHeight());
    if (content != nullptr)
        setContentComponentSize(size.x, size.y);
}
