#pragma once

#include "rusvel/core/RusvelSingleton.h"

#include <juce_events/juce_events.h>

#include <vector>

// The module's small process-wide notifiers: the data-change broadcaster, the
// edit status, the list selections and the modal-dialog flag. Each is created
// on first use and deleted at shutdown; notifications come asynchronously on
// the message thread.

namespace tessary_editor::rusvel::data
{
class DataChangeObserver
{
public:
    virtual ~DataChangeObserver() = default;
    virtual void dataChanged() = 0;
};

class Rusvel_DataChangeBroadcaster : public Rusvel_Singleton<Rusvel_DataChangeBroadcaster>,
                                     public Rusvel_ListenerHolder<DataChangeObserver>,
                                     public juce::AsyncUpdater,
                                     public juce::DeletedAtShutdown,
                                     public juce::ChangeListener
{
public:
    ~Rusvel_DataChangeBroadcaster() override;
    static Rusvel_DataChangeBroadcaster* getInstance();

    void handleAsyncUpdate() override;
    void changeListenerCallback(juce::ChangeBroadcaster*) override { triggerAsyncUpdate(); }

private:
    friend class LockedInstance<Rusvel_DataChangeBroadcaster>;
    Rusvel_DataChangeBroadcaster() = default;
};

// Triggers the broadcaster; safe from any thread.
void notifyDataChanged();
} // namespace tessary_editor::rusvel::data

namespace tessary_editor::rusvel::application
{
class Rusvel_DataEditStatusListener
{
public:
    virtual ~Rusvel_DataEditStatusListener() = default;
    virtual void dataEditStatusChanged(const bool& modified) = 0;
};

class Rusvel_DataEditStatus : public Rusvel_Singleton<Rusvel_DataEditStatus>,
                              public Rusvel_ListenerHolder<Rusvel_DataEditStatusListener>,
                              public juce::AsyncUpdater,
                              public juce::DeletedAtShutdown
{
public:
    ~Rusvel_DataEditStatus() override;
    static Rusvel_DataEditStatus* getInstance();

    bool isModified() const { return modified; }
    void setModified(bool value);
    void handleAsyncUpdate() override;

private:
    friend class LockedInstance<Rusvel_DataEditStatus>;
    Rusvel_DataEditStatus() = default;
    bool modified = false;
};
} // namespace tessary_editor::rusvel::application

namespace tessary_editor::rusvel::ui
{
class SelectionStatusObserver
{
public:
    virtual ~SelectionStatusObserver() = default;
    virtual void statusChanged() = 0;
};

// The rows last selected in one kind of table.
template <typename Tag>
class SelectionStatus : public Rusvel_ListenerHolder<SelectionStatusObserver>,
                        public Rusvel_Singleton<SelectionStatus<Tag>>,
                        public juce::AsyncUpdater,
                        public juce::DeletedAtShutdown
{
public:
    ~SelectionStatus() override
    {
        if (instance == this)
            instance = nullptr;
    }

    static SelectionStatus* getInstance()
    {
        if (instance == nullptr)
            instance = new SelectionStatus();
        return instance;
    }

    void setSelection(const std::vector<int>& rows)
    {
        if (&rows != &selection)
            selection = rows;
        triggerAsyncUpdate();
    }
    const std::vector<int>& getSelection() const { return selection; }

    void handleAsyncUpdate() override
    {
        callListeners([](SelectionStatusObserver& o) { o.statusChanged(); });
    }

private:
    SelectionStatus() = default;
    std::vector<int> selection{0};
    static inline SelectionStatus* instance = nullptr;
};

struct ProgramSelectionTag;
struct OscSelectionTag;
struct ModFXSelectionTag;
struct DelFXSelectionTag;
struct RevFXSelectionTag;
using Rusvel_SelectedProgramStatus = SelectionStatus<ProgramSelectionTag>;
using Rusvel_SelectedUserOscStatus = SelectionStatus<OscSelectionTag>;
using Rusvel_SelectedUserModFXStatus = SelectionStatus<ModFXSelectionTag>;
using Rusvel_SelectedUserDelFXStatus = SelectionStatus<DelFXSelectionTag>;
using Rusvel_SelectedUserRevFXStatus = SelectionStatus<RevFXSelectionTag>;

// The selection of a module's unit table (1 to 4), or the program table for 0.
std::vector<int> selectedSlotsOfModule(int module);
// The selection's diagnostic lines: its size, its number of ranges, then each row.
void printSelection(const std::vector<int>& ascendingRows);

class Rusvel_ModalDialogStateObserver
{
public:
    virtual ~Rusvel_ModalDialogStateObserver() = default;
    virtual void statusChanged() = 0;
};

// Set while a modal dialog of the module is open, so file drops are refused.
class Rusvel_ModalDialogState : public Rusvel_Singleton<Rusvel_ModalDialogState>,
                                public Rusvel_ListenerHolder<Rusvel_ModalDialogStateObserver>,
                                public juce::AsyncUpdater,
                                public juce::DeletedAtShutdown
{
public:
    ~Rusvel_ModalDialogState() override;
    static Rusvel_ModalDialogState* getInstance();

    bool dialogOpen = false;
    void setDialogOpen(bool open);
    void handleAsyncUpdate() override;

private:
    Rusvel_ModalDialogState() = default;
};

// Holds the modal-dialog flag set for its lifetime (nested uses keep it set).
class ScopedModalDialog
{
public:
    ScopedModalDialog();
    ~ScopedModalDialog();

private:
    bool previous;
};
} // namespace tessary_editor::rusvel::ui
