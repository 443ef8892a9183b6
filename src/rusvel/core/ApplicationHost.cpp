/*
 * Runs the Rusvel host as a single instance held by LockedInstance and owns the one open progress
 * window. Window code installs a factory through a static setter, and openProgressWindow uses it
 * to replace any previous window. The window title is built from the file proxy's file name plus a
 * change mark, and it is refreshed through the host's services, either directly or posted to the
 * message thread.
 */
#include "rusvel/core/ApplicationHost.h"

#include "rusvel/core/Container.h"
#include "rusvel/core/DocumentCommands.h"
#include "rusvel/core/ModuleAccess.h"

#include <cstdio>
#include <mutex>

namespace tessary_editor::rusvel
{
namespace
{
ApplicationHost::ProgressWindowFactory& progressFactory()
{
    // A function-local static, so the factory exists on first use and is shared by every caller.
    static ApplicationHost::ProgressWindowFactory factory;
    return factory;
}
} // namespace

ApplicationHost::~ApplicationHost()
{
    // The host leaves LockedInstance before its progress window is destroyed.
    LockedInstance<ApplicationHost>::forget(this);
    progressWindow.reset();
}

ApplicationHost* ApplicationHost::getInstance()
{
    return LockedInstance<ApplicationHost>::get();
}

void ApplicationHost::deleteInstance()
{
    // The instance lock is held for the whole delete; deleting a null instance does nothing.
    std::scoped_lock guard(LockedInstance<ApplicationHost>::getLock());
    delete LockedInstance<ApplicationHost>::peek();
}

void ApplicationHost::setProgressWindowFactory(ProgressWindowFactory factory)
{
    progressFactory() = std::move(factory);
}

ProgressWindow* ApplicationHost::openProgressWindow(const juce::String& title)
{
    // The title is also printed and flushed to standard output, even when no factory exists.
    std::printf("%s\n", title.toRawUTF8());
    std::fflush(stdout);
    // The previous window goes first, so only one exists at a time.
    progressWindow.reset();
    if (progressFactory())
        progressWindow = progressFactory()(title);
    return progressWindow.get();
}

void ApplicationHost::closeProgressWindow()
{
    progressWindow.reset();
}

bool ApplicationHost::isDocumentChanged() const
{
    auto* undo = getUndoManager();
    // Example: with nothing to undo but globalsReceived set, the document still counts as changed
    // and the title ends in " *".
    return (undo != nullptr && undo->canUndo()) || globalsReceived.load();
}

juce::String ApplicationHost::buildWindowTitle() const
{
    juce::String title = "VEXLO TESSARY Editor - ";
    const auto& name = data::file::FileProxy::getInstance()->fileName;
    title += name.isNotEmpty() ? name : juce::translate("Untitled");
    if (isDocumentChanged())
        title += " *";
    return title;
}

void ApplicationHost::updateWindowTitle()
{
    if (services != nullptr)
        services->setWindowTitle(buildWindowTitle());
}

bool ApplicationHost::canWriteGlobalData() const
{
    auto* container = data::Container::getInstance();
    // Global data may be written only when the container has a valid global record and the globals
    // are not already synced.
    return container != nullptr && container->document.isGlobalRecordValid() && !globalsSynced.load();
}

void postWindowTitleRefresh()
{
    // The refresh runs later on the message thread and looks up the host again then, so it is
    // skipped if no host exists by that time.
    juce::MessageManager::callAsync(
        []
        {
            if (auto* h = ApplicationHost::getInstance())
                h->updateWindowTitle();
        });
}

void ApplicationHost::commandStatusChanged()
{
    // Without services, command status changes are dropped.
    if (services != nullptr)
        services->commandStatusChanged();
}
} // namespace tessary_editor::rusvel
