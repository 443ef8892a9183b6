#pragma once

#include "quarro/core/Quarro_DataChangeBroadcaster.h"

#include <juce_events/juce_events.h>

#include <vector>

// State that several parts of the Quarro window share, each telling its
// observers asynchronously on the message thread when it changes.
namespace tessary_editor::quarro::ui
{
class Quarro_ModalDialogStateObserver
{
public:
    virtual ~Quarro_ModalDialogStateObserver() = default;
    virtual void modalDialogStateChanged() = 0;
};

class Quarro_SelectedProgramStatusObserver
{
public:
    virtual ~Quarro_SelectedProgramStatusObserver() = default;
    virtual void selectedProgramsChanged() = 0;
};

class Quarro_SelectedUserGenericFXStatusObserver
{
public:
    virtual ~Quarro_SelectedUserGenericFXStatusObserver() = default;
    virtual void selectedUserGenericFXChanged() = 0;
};

// Whether a modal dialog is open; the file-drop targets refuse drops then.
class Quarro_ModalDialogState : public Quarro_Singleton<Quarro_ModalDialogState>,
                                public Quarro_ListenerHolder<Quarro_ModalDialogStateObserver>,
                                public juce::AsyncUpdater,
                                public juce::DeletedAtShutdown
{
public:
    static Quarro_ModalDialogState* getInstance();
    ~Quarro_ModalDialogState() override;
    void handleAsyncUpdate() override;

    bool isModalDialogShown() const { return modalDialogShown; }

private:
    Quarro_ModalDialogState() = default;
    bool modalDialogShown = false;
};

// A selection of list rows, with the observers told of every new one.
template <typename Observer, void (Observer::*notify)(), typename Index>
class Quarro_SelectionStatus : public Quarro_ListenerHolder<Observer>, public juce::AsyncUpdater
{
public:
    // Always notifies, also when the rows are the same.
    void setSelection(const std::vector<Index>& rows)
    {
        if (&rows != &selectedIndexes)
            selectedIndexes = rows;
        triggerAsyncUpdate();
    }
    const std::vector<Index>& getSelection() const { return selectedIndexes; }

    void handleAsyncUpdate() override
    {
        const auto count = this->listeners.size();
        for (size_t i = 0; i < count && i < this->listeners.size(); ++i)
            (this->listeners[i]->*notify)();
    }

protected:
    std::vector<Index> selectedIndexes{0};
};

// The program rows selected in the program list (one row, 0, until a first selection).
class Quarro_SelectedProgramStatus
    : public Quarro_SelectionStatus<Quarro_SelectedProgramStatusObserver,
                                    &Quarro_SelectedProgramStatusObserver::selectedProgramsChanged, uint32_t>,
      public Quarro_Singleton<Quarro_SelectedProgramStatus>,
      public juce::DeletedAtShutdown
{
public:
    static Quarro_SelectedProgramStatus* getInstance();
    ~Quarro_SelectedProgramStatus() override;

private:
    Quarro_SelectedProgramStatus() = default;
};

// The user slots selected in the GENERIC FX list.
class Quarro_SelectedUserGenericFXStatus
    : public Quarro_SelectionStatus<Quarro_SelectedUserGenericFXStatusObserver,
                                    &Quarro_SelectedUserGenericFXStatusObserver::selectedUserGenericFXChanged, int32_t>,
      public Quarro_Singleton<Quarro_SelectedUserGenericFXStatus>,
      public juce::DeletedAtShutdown
{
public:
    static Quarro_SelectedUserGenericFXStatus* getInstance();
    ~Quarro_SelectedUserGenericFXStatus() override;

private:
    Quarro_SelectedUserGenericFXStatus() = default;
};
} // namespace tessary_editor::quarro::ui

namespace tessary_editor::quarro
{
class ApplicationHost;
// "VEXLO TESSARY Editor - " with the document's name (or "Untitled") and " *"
// while it has unsaved changes, as the main window's title.
void updateWindowTitle(ApplicationHost* host = nullptr);
juce::String makeWindowTitle();
} // namespace tessary_editor::quarro
