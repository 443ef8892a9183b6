/*
 * Holds two lazily created, process-wide notifiers: the data-change broadcaster, which folds any
 * number of triggers into one asynchronous call per observer, and the edited flag, which sends a
 * change message only when its value flips. Both are deleted at shutdown, and each destructor
 * clears the stored pointer so that a later getInstance builds a fresh object.
 */
#include "quarro/core/Quarro_DataChangeBroadcaster.h"

namespace tessary_editor::quarro::data
{
namespace
{
Quarro_DataChangeBroadcaster* broadcaster = nullptr;
}

Quarro_DataChangeBroadcaster* Quarro_DataChangeBroadcaster::getInstance()
{
    if (broadcaster == nullptr)
        broadcaster = new Quarro_DataChangeBroadcaster();
    return broadcaster;
}

Quarro_DataChangeBroadcaster::~Quarro_DataChangeBroadcaster()
{
    // Cancelling drops an update that is still queued, so no callback reaches a destroyed
    // broadcaster.
    cancelPendingUpdate();
    if (broadcaster == this)
        broadcaster = nullptr;
}

void Quarro_DataChangeBroadcaster::handleAsyncUpdate()
{
    // An observer may unregister while it is told, so walk a copy.
    const auto observers = listeners;
    for (auto* observer : observers)
        if (std::find(listeners.begin(), listeners.end(), observer) != listeners.end())
            observer->dataChanged();
}

void Quarro_DataChangeBroadcaster::changeListenerCallback(juce::ChangeBroadcaster*)
{
    triggerAsyncUpdate();
}

void notifyDataChanged()
{
    Quarro_DataChangeBroadcaster::getInstance()->triggerAsyncUpdate();
}
} // namespace tessary_editor::quarro::data

namespace tessary_editor::quarro::application
{
namespace
{
Quarro_DataEditStatus* editStatus = nullptr;
}

Quarro_DataEditStatus* Quarro_DataEditStatus::getInstance()
{
    if (editStatus == nullptr)
        editStatus = new Quarro_DataEditStatus();
    return editStatus;
}

Quarro_DataEditStatus::~Quarro_DataEditStatus()
{
    if (editStatus == this)
        editStatus = nullptr;
}

void Quarro_DataEditStatus::setEdited(bool value)
{
    if (edited == value)
        return;
    edited = value;
    sendChangeMessage();
}
} // namespace tessary_editor::quarro::application
