#include "models/lomadi/LomadiGlobalEditComponent.h"

#include "models/lomadi/LomadiModelSpec.h"

namespace
{
juce::Rectangle<int> rect(int x, int y, int w, int h)
{
    return {x, y, w, h};
}

const juce::StringArray onOff{"Disable", "Enable"};
} // namespace

LomadiGlobalCommonEditComponent::LomadiGlobalCommonEditComponent(const ParameterInformation* tabInformation)
    : DeviceNameGlobalTab(tabInformation)
{
    using namespace lomadi;
    addItemLabel("Global MIDI Channel", rect(48, 20, 150, 24));
    addItemLabel("Wireless Device Name", rect(40, 164, 150, 24));
    addItemLabel("Controller Mode", rect(48, 68, 150, 24));
    addItemLabel("Battery Type", rect(96, 116, 100, 24));
    addItemLabel("Use Scene Button as Scrub", rect(16, 212, 174, 24));

    addDeviceNameField(rect(216, 166, 152, 24));
    addChooser("MIDIChannel", globalChannel, channelItems(), rect(216, 22, 120, 24));
    addChooser("ControllerMode", controllerMode,
               {"Assignable", "Cubase", "Digital Performer", "Live", "Pro Tools", "SONAR", "Studio One"},
               rect(216, 70, 120, 24));
    addChooser("BatteryType", batteryType, {"Alkaline", "Ni-MH"}, rect(216, 118, 120, 24));
    addChooser("SceneButtonScrub", sceneButtonScrub, onOff, rect(216, 214, 120, 24));
    finishConstruction();
}

LomadiGlobalPowerManagementEditComponent::LomadiGlobalPowerManagementEditComponent(
    const ParameterInformation* tabInformation)
    : SecondGenerationGlobalTab(tabInformation)
{
    // The USB column has no power-save setting (its byte has no widget).
    addPowerColumns({1, 2, 3, 4, 5, 6, 7, "Auto Power Save"});
    finishConstruction();
}

LomadiGlobalEditComponent::LomadiGlobalEditComponent() : ControllerGlobalEditor(juce::Colour(0xff646464))
{
    addTab("Common", new LomadiGlobalCommonEditComponent(&commonInformation));
    addTab("Power Management", new LomadiGlobalPowerManagementEditComponent(&powerInformation));
    finishConstruction();
}
