/*
 * Lazily made singletons for three status objects, each kept in a static pointer for its type and
 * cleared by its own destructor, plus the main window title built from the current file. Each
 * destructor cancels any pending async update before forgetting itself, so no queued callback runs
 * on a deleted object.
 */
#include "quarro/gui/QuarroSelectionStatus.h"

#include "quarro/core/ApplicationHost.h"
#include "quarro/core/FileProxy.h"
#include "quarro/gui/QuarroApplicationServices.h"

namespace tessary_editor::quarro::ui
{
namespace
{
// Each made on first use, on the message thread, and deleted at shutdown.
template <typename T> T*& statusInstance()
{
    // One slot for each type T, created with the template; it only holds the instance and never
    // deletes it.
    static T* instance = nullptr;
    return instance;
}

template <typename T> T* statusGet(T* (*make)())
{
    auto*& instance = statusInstance<T>();
    if (instance == nullptr)
        instance = make();
    return instance;
}

template <typename T> void statusForget(T* gone)
{
    auto*& instance = statusInstance<T>();
    // Clears the slot only if it still holds this object, so destroying an older instance cannot
    // wipe a newer one.
    if (instance == gone)
        instance = nullptr;
}
} // namespace

Quarro_ModalDialogState* Quarro_ModalDialogState::getInstance()
{
    return statusGet<Quarro_ModalDialogState>([] { return new Quarro_ModalDialogState(); });
}

Quarro_ModalDialogState::~Quarro_ModalDialogState()
{
    cancelPendingUpdate();
    statusForget(this);
}

void Quarro_ModalDialogState::handleAsyncUpdate()
{
    // The count is taken first, so listeners added during the callbacks are not called this round.
    // The live-size check ends the loop early if some are removed.
    const auto count = listeners.size();
    for (size_t i = 0; i < count && i < listeners.size(); ++i)
        listeners[i]->modalDialogStateChanged();
}

Quarro_SelectedProgramStatus* Quarro_SelectedProgramStatus::getInstance()
{
    return statusGet<Quarro_SelectedProgramStatus>([] { return new Quarro_SelectedProgramStatus(); });
}

Quarro_SelectedProgramStatus::~Quarro_SelectedProgramStatus()
{
    cancelPendingUpdate();
    statusForget(this);
}

Quarro_SelectedUserGenericFXStatus* Quarro_SelectedUserGenericFXStatus::getInstance()
{
    return statusGet<Quarro_SelectedUserGenericFXStatus>([] { return new Quarro_SelectedUserGenericFXStatus(); });
}

Quarro_SelectedUserGenericFXStatus::~Quarro_SelectedUserGenericFXStatus()
{
    cancelPendingUpdate();
    statusForget(this);
}
} // namespace tessary_editor::quarro::ui

namespace tessary_editor::quarro
{
juce::String makeWindowTitle()
{
    juce::String title = "VEXLO TESSARY Editor - ";
    auto* files = data::file::FileProxy::getInstance();
    // A missing FileProxy or an empty name gives the translated "Untitled"; a modified file adds "
    // *", for example "VEXLO TESSARY Editor - song *".
    const auto name = files != nullptr ? files->currentFileName : juce::String();
    title += name.isNotEmpty() ? name : juce::translate("Untitled");
    if (data::file::FileProxy::isModified())
        title += " *";
    return title;
}

void updateWindowTitle(ApplicationHost*)
{
    // The host argument is not used; the title goes through whichever services object is
    // installed.
    ApplicationServices::get().setWindowTitle(makeWindowTitle());
}
} // namespace tessary_editor::quarro
