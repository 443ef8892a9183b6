/*
 * Runs the application's life cycle. initialise installs the quit-signal and second-start
 * listeners, takes the first non-option token of the command line as the document path, and calls
 * startUp. startUp builds the host and its managers through createHostAndManagers, installs the
 * three model modules, shows the boot-failure alert when anything is missing, and passes the path
 * to Host::start. Quit requests from signals or the start-up exit timer go through a DeferredQuit
 * that waits while the GUI is busy; it then either asks the main window to close or quits
 * directly. shutdown drops the deferred quit and the listener before releasing the host.
 */
#include "app/Application.h"

#include "app/OrliskModule.h"
#include "app/QuarroModule.h"
#include "app/RusvelModule.h"

#include "app/ActionManager.h"
#include "app/FileManager.h"
#include "app/Host.h"
#include "app/MenuBarManager.h"
#include "base/CZQBClipboard.h"
#include "base/CZQBResource.h"
#include "base/ImageResourceManager.h"
#include "base/MessageEngine.h"
#include "base/PreferencesData.h"
#include "framework/ModelInformation.h"
#include "framework/SupportedFileFormats.h"
#include "framework/SupportedModels.h"
#include "gui/LicensePageAccessController.h"
#include "gui/MainWindow.h"
#include "gui/MasterGuiManager.h"
#include "midi/ConnectedDeviceIdList.h"
#include "midi/MasterConnectionManager.h"
#include "platform/Dialogs.h"
#include "platform/QuitSignals.h"
#include "platform/SingleInstance.h"

#include <cstdlib>
#include <iostream>

namespace
{
// Set by setSingleInstance before initialise runs; while it is null, no later starts are listened
// for and shutdown skips stopListening.
tessary_editor::platform::SingleInstance* singleInstance = nullptr;

// TESSARY_EXIT_AFTER_STARTUP=<milliseconds>: quit that long after a
// successful start; used by the smoke tests of the editor binary.
int exitAfterStartupDelay()
{
    const char* value = std::getenv("TESSARY_EXIT_AFTER_STARTUP");
    // Unset gives -1, which means no exit timer. "2000" gives 2000. Text that does not parse, and
    // negative values such as "-5", both end up as 0, which means quit right after start-up.
    return value != nullptr ? juce::jmax(0, juce::String(value).getIntValue()) : -1;
}
} // namespace

Application::Application() = default;
Application::~Application() = default;

const juce::String Application::getApplicationVersion()
{
    return getVersionText();
}

void Application::setSingleInstance(tessary_editor::platform::SingleInstance* instance)
{
    singleInstance = instance;
}

juce::StringArray Application::splitCommandLine(const juce::String& commandLine)
{
    // Trace of `a "b c" d`: "a" is added at the blank, "b c" is added at the closing quote, the
    // blank after it adds an empty token, and "d" is added at the end. Two blanks in a row also
    // give an empty token, and text after an unclosed quote is kept as one token.
    juce::StringArray tokens;
    juce::String current;
    bool quoted = false;

    for (auto c : commandLine)
    {
        if (c == '"')
        {
            if (quoted)
            {
                tokens.add(current);
                current.clear();
            }
            quoted = !quoted;
        }
        else if (c == ' ' && !quoted)
        {
            tokens.add(current);
            current.clear();
        }
        else
        {
            current += juce::String::charToString(c);
        }
    }
    // A trailing empty token is not added here; the empty tokens that blanks or closing quotes
    // produce earlier are kept.
    if (current.isNotEmpty())
        tokens.add(current);
    return tokens;
}

juce::String Application::findDocumentPath(const juce::String& commandLine)
{
    // For example, "-v song.ext" skips "-v" and returns "song.ext".
    for (auto& token : splitCommandLine(commandLine))
        if (!token.startsWithChar('-'))
            return token;
    return {};
}

bool Application::createHostAndManagers()
{
    auto* host = Host::acquire();

    // The command manager must be set before the menu bar manager, which is built from it.
    host->setActionManager(std::make_unique<ActionManager>());
    host->setCommandManager(std::make_unique<juce::ApplicationCommandManager>());
    host->setMenuBarManager(std::make_unique<MenuBarManager>(*host->getCommandManager()));
    host->setMasterGuiManager(std::make_unique<MasterGuiManager>());
    host->setUndoManager(std::make_unique<juce::UndoManager>(Host::undoMaxUnits, Host::undoMinTransactions));
    host->setFileManager(std::make_unique<FileManager>());

    // Its construction opens the MIDI client, shows the MIDI alert when that
    // fails, and registers it with the message bus.
    host->setMasterConnectionManager(std::make_unique<MasterConnectionManager>(host));
    // A client that is not ready does not stop the rest of the set-up; it only makes the result
    // below false.
    const bool connectionReady = host->getMasterConnectionManager()->isClientReady();

    host->setUpCommandsAndMenus();

    // Each manager and singleton must exist; any null makes startUp show the boot-failure alert.
    return host->getActionManager() != nullptr && host->getCommandManager() != nullptr &&
           host->getMenuBarManager() != nullptr && host->getFileManager() != nullptr && connectionReady &&
           CZQBResource::getInstance() != nullptr && MessageEngine::getInstance() != nullptr &&
           PreferencesData::getInstance() != nullptr && ConnectedDeviceIdList::getInstance() != nullptr &&
           SupportedModels::getInstance() != nullptr && ImageResourceManager::getInstance() != nullptr &&
           CZQBClipboard::getInstance() != nullptr && LicensePageAccessController::getInstance() != nullptr &&
           host->getMasterGuiManager() != nullptr;
}

void Application::initialise(const juce::String& commandLine)
{
    // The desktop's equivalents of the platform event hooks: quit signals, the
    // command lines of later starts, and the documents named at launch.
    quitSignals =
        std::make_unique<tessary_editor::platform::QuitSignals>([this](int) { requestQuitFromOutside(); });
    // With no guard from main(), later starts are not heard at all.
    if (singleInstance != nullptr)
        singleInstance->startListening([this](const juce::String& line) { anotherInstanceStarted(line); });
    // Stored in the member, so getDocumentPath returns the path from the latest command line.
    documentPath = findDocumentPath(commandLine);

    const bool ready = startUp(documentPath,
                               [this]
                               {
                                   // A non-zero return value marks the failed start to the
                                   // operating system.
                                   setApplicationReturnValue(1);
                                   // The pending stop keeps the framework from entering its event loop.
                                   quit();
                               });

    // The timer runs only after a successful start. It goes through requestQuitFromOutside, so it
    // also waits for a busy modal step to end.
    if (const int delay = exitAfterStartupDelay(); ready && delay >= 0)
        juce::Timer::callAfterDelay(delay, [this] { requestQuitFromOutside(); });
}

bool Application::startUp(const juce::String& path, const std::function<void()>& stopLoop)
{
    const bool ready = createHostAndManagers();
    // The modules are installed whether or not the managers came up.
    installOrliskModule();
    installRusvelModule();
    installQuarroModule();

    if (!ready)
    {
        tessary_editor::platform::Dialogs::get().showMessageBox(tessary_editor::platform::Dialogs::Icon::none,
                                                                bootFailureTitle, bootFailureMessage, "OK");
        if (stopLoop)
            stopLoop();
    }

    // Called after a failure as well, with the stop already pending.
    if (auto* host = Host::getInstance())
        host->start(path);
    return ready;
}

void Application::shutdown()
{
    // The deferred quit and the listener are torn down before the host they reach is released.
    deferredQuit.reset();
    if (singleInstance != nullptr)
        singleInstance->stopListening();
    Host::release();
    quitSignals.reset();
}

void Application::anotherInstanceStarted(const juce::String& commandLine)
{
    // The stored path is overwritten even when the new start names no document; it then becomes
    // empty.
    documentPath = findDocumentPath(commandLine);
    if (documentPath.isNotEmpty())
        requestOpenDocument(documentPath);
}

void Application::systemRequestedQuit()
{
    // The main window's own quit request, with its unsaved-data question.
    if (auto* host = Host::getInstance())
        if (auto* gui = host->getMasterGuiManager())
            if (auto* window = gui->getMainWindow())
                window->closeButtonPressed();
}

void Application::requestQuitFromOutside()
{
    // Made once and reused. The first function reports whether the GUI is busy and treats a
    // missing host or GUI as not busy; the second runs the quit.
    if (deferredQuit == nullptr)
        deferredQuit = std::make_unique<DeferredQuit>(
            []
            {
                auto* host = Host::getInstance();
                auto* gui = host != nullptr ? host->getMasterGuiManager() : nullptr;
                return gui != nullptr && gui->isBusy();
            },
            [this] { quitFromOutside(); });
    deferredQuit->request();
}

void Application::quitFromOutside()
{
    auto* host = Host::getInstance();
    auto* gui = host != nullptr ? host->getMasterGuiManager() : nullptr;
    // With a main window, the quit takes the same path as its close button; without one, the
    // application quits at once.
    if (gui != nullptr && gui->getMainWindow() != nullptr)
        systemRequestedQuit();
    else
        quit();
}

void requestOpenDocument(const juce::String& path)
{
    auto* host = Host::getInstance();
    auto* models = SupportedModels::getInstance();
    if (host == nullptr || models == nullptr)
        return;
    auto formats = models->createFileFormats();
    if (formats == nullptr)
        return;

    // Taking the file name first keeps dots in folder names out of the extension.
    const auto name = juce::File::createFileWithoutCheckingPath(path).getFileName();
    const int dot = name.lastIndexOfChar('.');
    // The extension keeps its dot and comes from the last dot: "a.tar.gz" gives ".gz", and a name
    // with no dot gives an empty extension.
    const auto extension = dot >= 0 ? name.substring(dot) : juce::String();
    if (formats->findModel(extension) == nullptr)
        return;

    // The host keeps the path for whoever handles the broadcast.
    host->setDocumentPath(path);
    postBroadcastMessage(Message4Param::openDocumentRequest);
}

juce::JUCEApplicationBase* createApplicationInstance()
{
    // The framework takes ownership of the returned object.
    return new Application();
}
