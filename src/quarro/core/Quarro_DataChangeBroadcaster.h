#pragma once

#include <juce_events/juce_events.h>

#include <algorithm>
#include <vector>

namespace tessary_editor::quarro
{
// Marks the module's process-wide services.
template <typename T> class Quarro_Singleton
{
};

// A list of listener pointers in registration order.
template <typename Listener> class Quarro_ListenerHolder
{
public:
    void addListener(Listener* listener) { listeners.push_back(listener); }
    // Erases the first entry that holds it.
    void removeListener(Listener* listener)
    {
        auto found = std::find(listeners.begin(), listeners.end(), listener);
        if (found != listeners.end())
            listeners.erase(found);
    }
    const std::vector<Listener*>& getListeners() const { return listeners; }

protected:
    std::vector<Listener*> listeners;
};
} // namespace tessary_editor::quarro

namespace tessary_editor::quarro::data
{
class DataChangeObserver
{
public:
    virtual void dataChanged() = 0;
    virtual ~DataChangeObserver() = default;
};

// Every change of Quarro data triggers its asynchronous update, which calls
// each observer once on the message thread, however many triggers came first.
class Quarro_DataChangeBroadcaster : public Quarro_Singleton<Quarro_DataChangeBroadcaster>,
                                     public Quarro_ListenerHolder<DataChangeObserver>,
                                     public juce::AsyncUpdater,
                                     public juce::DeletedAtShutdown,
                                     public juce::ChangeListener
{
public:
    // Message thread only.
    static Quarro_DataChangeBroadcaster* getInstance();
    ~Quarro_DataChangeBroadcaster() override;

    void handleAsyncUpdate() override;
    void changeListenerCallback(juce::ChangeBroadcaster* source) override;

private:
    Quarro_DataChangeBroadcaster() = default;
};

// Triggers the broadcaster's asynchronous update.
void notifyDataChanged();
} // namespace tessary_editor::quarro::data

namespace tessary_editor::quarro::application
{
// The module's edited flag, with an asynchronous notice to its listeners
// whenever it changes.
class Quarro_DataEditStatus : public juce::ChangeBroadcaster, public juce::DeletedAtShutdown
{
public:
    static Quarro_DataEditStatus* getInstance();
    ~Quarro_DataEditStatus() override;

    bool isEdited() const { return edited; }
    void setEdited(bool value);

private:
    Quarro_DataEditStatus() = default;
    bool edited = false;
};
} // namespace tessary_editor::quarro::application
