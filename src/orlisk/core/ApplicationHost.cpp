/*
 * Runs the application host as a shared singleton and keeps its editor state: project selections,
 * the copied control item, the cut project buffer and the listeners told when the control view
 * changes. getInstance creates the host on first use, getExisting only looks, and the destructor
 * unregisters it. The window title is rebuilt from the file name and the unsaved-change state.
 */
#include "orlisk/core/ApplicationHost.h"

#include "base/LockedSingleton.h"
#include "orlisk/core/ApplicationServices.h"
#include "orlisk/core/DataContainer.h"
#include "orlisk/core/Files.h"

namespace tessary_editor::orlisk
{
namespace
{
LockedSingleton<ApplicationHost>& singleton()
{
    return LockedSingleton<ApplicationHost>::shared();
}
} // namespace

ApplicationHost* ApplicationHost::getInstance()
{
    return singleton().get([] { return new ApplicationHost(); });
}

ApplicationHost* ApplicationHost::getExisting()
{
    return singleton().peek();
}

ApplicationHost::ApplicationHost() : cutProjectBuffer(std::make_unique<project::ProjectRecord>())
{
    cutProjectBuffer->bytes.fill(0);
    // A new host starts with empty user scales.
    for (auto& scale : data::Container::getInstance()->userScales)
        scale.bytes.fill(0);
}

ApplicationHost::~ApplicationHost()
{
    // After forget, getExisting no longer returns this host.
    singleton().forget(this);
    progressWindow.reset();
}

void ApplicationHost::tellControlViewListeners()
{
    // size() is read on every pass and each listener is called through a local copy, so a listener
    // added during the loop is also called.
    for (std::size_t i = 0; i < controlViewListeners.size(); ++i)
    {
        auto listener = controlViewListeners[i];
        listener();
    }
}

void ApplicationHost::resetProjectSelections()
{
    selectedProject.set(-1);
    copySourceProject.set(-1);
    cutSourceProject.set(-1);
}

bool ApplicationHost::canPasteProject() const
{
    return copySourceProject >= 0 || cutSourceProject >= 0;
}

bool ApplicationHost::canPasteControlItem() const
{
    const auto& editor = controlEditor;
    if (editor.copiedIndex < 0 || editor.selection.size() != 1)
        return false;
    // Paste needs exactly one selected item of the same kind as the copied one: both below
    // data::knobItems or both at or above it.
    return (editor.selection.front() < data::knobItems) == (editor.copiedIndex < data::knobItems);
}

bool ApplicationHost::hasControlSelection() const
{
    return !controlEditor.selection.empty();
}

bool ApplicationHost::hasUnsavedChanges() const
{
    // Any undoable step counts as unsaved, as does either modified flag.
    return undoManager().canUndo() || deviceDataModified || globalsModified;
}

juce::String ApplicationHost::makeWindowTitle() const
{
    juce::String title = "VEXLO TESSARY Editor - ";
    const auto* proxy = data::file::FileProxy::getInstance();
    if (proxy != nullptr && proxy->fileName.isNotEmpty())
        title << proxy->fileName;
    else
        title << juce::translate("Untitled");
    if (hasUnsavedChanges())
        title << " *";
    return title;
}

void ApplicationHost::updateWindowTitle()
{
    ApplicationServices::get().setWindowTitle(makeWindowTitle());
}
} // namespace tessary_editor::orlisk
