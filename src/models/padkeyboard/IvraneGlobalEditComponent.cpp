#include "models/padkeyboard/IvraneGlobalEditComponent.h"

#include "editor/WheelSupportedComboBox.h"

namespace ivrane_global_pages
{
juce::StringArray numbers(int first, int last)
{
    juce::StringArray items;
    for (int n = first; n <= last; ++n)
        items.add(juce::String(n));
    return items;
}

const juce::StringArray disableEnable{"Disable", "Enable"};

// The curve items that make the constant velocity apply.
constexpr int keyConstCurve = 8;
constexpr int padConstCurve = 3;
} // namespace ivrane_global_pages

// MIDI tab ----------------------------------------------------------------------------

IvraneGlobalGlobalMIDIEditComponent::IvraneGlobalGlobalMIDIEditComponent(
    const ParameterInformation* tabInformation)
    : IvraneGlobalTab(tabInformation)
{
    addHeading("Global", {14, 6, 85, 24});
    addItemLabel("Global MIDI Channel", {30, 36, 150, 24});
    addHeading("MIDI", {14, 86, 85, 24});
    addItemLabel("Routing", {30, 116, 150, 24});
    addItemLabel("Clock Source", {30, 156, 150, 24});

    addChooser("MidiChannel", 0, ivrane_global_pages::numbers(1, 16), {196, 33, 88, 24}).addSeparator();
    addChooser("MidiRouting", 1, {"Controller", "MIDI I/F"}, {196, 113, 88, 24}).addSeparator();
    addChooser("MidiClockSource", 2, {"Auto", "Internal", "Ext. USB", "Ext. MIDI"}, {196, 153, 88, 24});
    finishConstruction();
}

// Velocity tab ------------------------------------------------------------------------

IvraneGlobalVelocityEditComponent::IvraneGlobalVelocityEditComponent(
    const ParameterInformation* tabInformation)
    : IvraneGlobalTab(tabInformation)
{
    addHeading("Keyboard", {14, 6, 85, 24});
    addItemLabel("Velocity Curve", {14, 36, 150, 24});
    addItemLabel("Const Velocity Value", {14, 76, 150, 24});
    addHeading("Trigger Pad", {14, 126, 85, 24});
    addItemLabel("Velocity Curve", {14, 156, 150, 24});
    addItemLabel("Const Velocity Value", {14, 196, 150, 24});
    addHeading("Touch Scale", {290, 6, 85, 24});
    addItemLabel("Note On Velocity", {310, 36, 120, 24});

    auto keyCurves = ivrane_global_pages::numbers(1, 8);
    for (auto& item : keyCurves)
        item = "Curve" + item;
    keyCurves.add("Const");
    addChooser("KeyVelocityCurve", 0, keyCurves, {176, 33, 88, 24});
    addChooser("PadVelocityCurve", 2, {"Light", "Normal", "Heavy", "Const"}, {176, 153, 88, 24})
        .addSeparator();
    addSlider("KeyConstVelocityValue", 1, 1, 127, {176, 73, 88, 24});
    addSlider("PadConstVelocityValue", 3, 1, 127, {176, 193, 88, 24});
    addSlider("NoteOnVelocity", 4, 1, 127, {448, 33, 88, 24});
    finishConstruction();
}

void IvraneGlobalVelocityEditComponent::refresh()
{
    ControllerGlobalFormTab::refresh();
    if (auto* key = findWidget("KeyConstVelocityValue"))
        key->setEnabled(readValue(0) == ivrane_global_pages::keyConstCurve);
    if (auto* pad = findWidget("PadConstVelocityValue"))
        pad->setEnabled(readValue(2) == ivrane_global_pages::padConstCurve);
}

// Common tab --------------------------------------------------------------------------

IvraneGlobalScaledChord_EditComponent::IvraneGlobalScaledChord_EditComponent(
    const ParameterInformation* tabInformation)
    : IvraneGlobalTab(tabInformation)
{
    addHeading("Chord Scale", {14, 6, 85, 24});
    addItemLabel("Trigger Pad Retrigger", {14, 36, 150, 24});
    addHeading("Track Pad", {14, 86, 85, 24});
    addItemLabel("Tap Click", {14, 116, 150, 24});
    addItemLabel("Scroll Direction", {14, 156, 150, 24});
    addHeading("Display", {290, 6, 146, 24});
    addItemLabel("Brightness", {310, 36, 120, 24});
    addItemLabel("Auto Display Off", {310, 76, 120, 24});

    // Created in this order; the scroll direction is parameter 2 all the same.
    addChooser("TouchPadRetrigger", 0, {"Off", "Difference", "All"}, {176, 33, 88, 24}).addSeparator();
    addChooser("TapClick", 1, ivrane_global_pages::disableEnable, {176, 116, 88, 24});
    addChooser("Brightness", 4, ivrane_global_pages::numbers(1, 10), {448, 33, 88, 24});
    addChooser("AutoDisplayOff", 5, ivrane_global_pages::disableEnable, {448, 73, 88, 24}).addSeparator();
    addChooser("ScrollDirection", 2, {"Normal", "Reverse"}, {176, 156, 88, 24}).addSeparator();
    finishConstruction();
}

// The page ----------------------------------------------------------------------------

IvraneGlobalEditComponent::IvraneGlobalEditComponent() : ControllerGlobalEditor(juce::Colour(0xff2d2d2d))
{
    addTab("MIDI", new IvraneGlobalGlobalMIDIEditComponent(&midiInformation));
    addTab("Velocity", new IvraneGlobalVelocityEditComponent(&velocityInformation));
    addTab("Common", new IvraneGlobalScaledChord_EditComponent(&commonInformation));
    finishConstruction();
}
