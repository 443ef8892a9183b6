#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

class ConnectionCommandBase;
class ConnectionDialog;
class DeviceEnvironment;
class DeviceId;
class MasterConnectionManager;

// One transfer run: opens the transfer client's ports, runs the command on a
// ConnectionThread and shows the modal ConnectionDialog, centred over
// `centreAround`, until the run has ended. `dialogShown` hears about the
// dialog before the modal loop starts and about null after it. True when
// the dialog ended with success.
bool runConnection(MasterConnectionManager& connections, DeviceEnvironment* environment, const DeviceId& device,
                   ConnectionCommandBase* command, juce::Component* centreAround,
                   const std::function<void(ConnectionDialog*)>& dialogShown = {});
