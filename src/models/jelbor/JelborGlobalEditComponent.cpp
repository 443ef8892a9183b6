#include "models/jelbor/JelborGlobalEditComponent.h"

#include "editor/WheelSupportedComboBox.h"
#include "models/jelbor/JelborGlobalFavoriteEditComponent.h"
#include "models/padkeyboard/IvraneGlobalEditComponent.h"

namespace
{
constexpr int tabWidth = 580;
constexpr int tabHeight = 400;
} // namespace

JelborGlobalGlobalMIDIEditComponent::JelborGlobalGlobalMIDIEditComponent(
    const ParameterInformation* tabInformation)
    : ControllerGlobalFormTab(tabInformation, tabWidth, tabHeight)
{
    addItemLabel("Global MIDI Channel", {30, 40, 150, 24});
    addHeading("Global", {10, 12, 70, 24});
    addHeading("MIDI", {10, 86, 70, 24});
    addItemLabel("Routing", {30, 118, 150, 24});
    addItemLabel("ClockSource", {30, 162, 150, 24});
    addItemLabel("Local Control", {30, 215, 150, 24});

    juce::StringArray channels;
    for (int channel = 1; channel <= 16; ++channel)
        channels.add(juce::String(channel));
    addChooser("MidiChannel", 0, channels, {212, 44, 88, 24});
    addChooser("MidiRouting", 1, {"Controller", "MIDI I/F"}, {212, 118, 88, 24});
    addChooser("MidiClockSource", 2, {"Auto", "Internal", "Ext. USB"}, {212, 162, 88, 24});
    addChooser("MidiLocalControl", 3, {"Off", "On"}, {212, 218, 88, 24});
    finishConstruction();
}

JelborGlobalSoundEditComponent::JelborGlobalSoundEditComponent(const ParameterInformation* tabInformation)
    : ControllerGlobalFormTab(tabInformation, tabWidth, tabHeight)
{
    addItemLabel("Touch Pad Touch Scale Y", {35, 45, 165, 24});
    addItemLabel("Touch Pad Control X", {50, 85, 150, 24});
    addItemLabel("Touch Pad Control Y", {50, 125, 150, 24});
    addHeading("Sound", {10, 12, 70, 24});

    const juce::StringArray targets{"Off",       "Pitch Bend", "Modulation",   "Expression", "Cutoff",
                                    "Resonance", "Attack",     "Decay",        "Release",    "MFx1",
                                    "MFx2",      "Pan",        "Porta On/Off", "Porta Time"};
    addChooser("TouchScaleY", 0, targets, {232, 45, 120, 24});
    addChooser("TouchControlX", 1, targets, {232, 85, 120, 24});
    addChooser("TouchControlY", 2, targets, {232, 125, 120, 24});
    finishConstruction();
}

JelborGlobalEditComponent::JelborGlobalEditComponent() : ControllerGlobalEditor(juce::Colour(0xff2d2d2d))
{
    addTab("MIDI", new JelborGlobalGlobalMIDIEditComponent(&midiInformation));
    addTab("Velocity", new IvraneGlobalVelocityEditComponent(&velocityInformation));
    addTab("Common", new IvraneGlobalScaledChord_EditComponent(&commonInformation));
    addTab("Favorite", new JelborGlobalFavoriteEditComponent(&favoriteInformation));
    addTab("Sound", new JelborGlobalSoundEditComponent(&soundInformation));
    finishConstruction();
}
