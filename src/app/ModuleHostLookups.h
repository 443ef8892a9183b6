#pragma once

#include "base/PreferencesData.h"

#include <juce_gui_basics/juce_gui_basics.h>

class Host;
class MasterGuiManager;

// The host look-ups the Rusvel, Quarro and Orlisk windows' service adapters
// share. Each takes the host (null when there is none) or its GUI manager and
// answers as if nothing were there when the host or the part it asks for is
// missing.
namespace module_host
{
// The chosen device's port names; empty without a device.
struct DevicePortNames
{
    juce::String input;
    juce::String output;
};
DevicePortNames devicePortNames(const Host* host);

// The document named at start-up, and the newer module's document handed
// over while the editor runs; each is emptied as it is taken.
juce::String takeDocumentPath(Host* host);
juce::String takeNewerModuleDocumentPath(Host* host);

void startDeviceScan(const Host* host);
void setMainWindowTitle(MasterGuiManager* gui, const juce::String& title);

// The preferences dialog centred on parent, run as the GUI manager's one
// modal step: false at once while another runs, else true after OK.
bool runPreferencesDialog(MasterGuiManager* gui, juce::Component* parent);

// Copies the preferences a module reads into its own struct of the same
// field names; false, with the struct untouched, without preferences.
template <typename ModulePreferences> bool readPreferences(ModulePreferences& into)
{
    auto* data = PreferencesData::getInstance();
    if (data == nullptr)
        return false;
    into.midiPortManualSetting = data->midiPortManualSetting;
    into.midiInPortName = data->midiInPortName;
    into.midiOutPortName = data->midiOutPortName;
    into.warningBeforeWriting = data->warningBeforeWriting;
    into.enableAutoReceive = data->enableAutoReceive;
    return true;
}
} // namespace module_host
