#include "models/galden/GaldenEditPages.h"

#include "editor/ParameterSlider.h"
#include "editor/WheelSupportedComboBox.h"
#include "framework/CurrentDeviceEnvironment.h"
#include "framework/DataCenter.h"
#include "framework/DeviceEnvironment.h"
#include "framework/ParameterInformation.h"
#include "models/controller/ControllerItems.h"
#include "models/galden/GaldenModelSpec.h"
#include "models/galden/GaldenSceneDataAccessor.h"

namespace
{
constexpr int pageWidth = 400;
constexpr int pageHeight = 200;
constexpr int transportPageHeight = 260;
constexpr int captionX = 10;
constexpr int captionWidth = 128;
constexpr int controlX = 155;
constexpr int rowHeight = 24;
const auto captionJustification = juce::Justification::centredRight;

int controlMode()
{
    return GaldenSceneDataAccessor::currentControlMode(getCurrentDeviceEnvironment());
}

bool inCcMode()
{
    return controlMode() == galden::modeCc;
}

bool hasCurrentScene()
{
    const auto* environment = getCurrentDeviceEnvironment();
    return environment != nullptr && environment->getSceneDataAccessor() != nullptr &&
           DataCenter::getCurrentSceneData(environment->getDataCenter()) != nullptr;
}

juce::Rectangle<int> captionAt(int y)
{
    return {captionX, y, captionWidth, rowHeight};
}

juce::Rectangle<int> controlAt(int y, int width)
{
    return {controlX, y, width, rowHeight};
}

const juce::StringArray assignTypes{"No Assign", "Control Change", "Note"};
const juce::StringArray behaviours{"Momentary", "Toggle"};

bool sendsSomething(int type)
{
    return type == galden::assignControlChange || type == galden::assignNote;
}

bool sendsControlChange(int type)
{
    return type == galden::assignControlChange;
}
} // namespace

GaldenCommonEditComponent::GaldenCommonEditComponent(const juce::Array<ParameterInformation*>& selection)
    : ControllerEditPage(selection)
{
    addLabel("Global MIDI Channel", captionAt(25), captionJustification);
    addLabel("Control Mode", captionAt(70), captionJustification);
    addLabel("LED Mode", captionAt(115), captionJustification);
    addComboBox("MidiChannel", 0, channelItems(false), controlAt(25, 96));
    addComboBox("ControlMode", 1, {"CC", "Cubase", "Digital Performer", "Live", "Pro Tools", "SONAR"},
                controlAt(70, 116));
    addComboBox("LEDMode", 2, {"Internal", "External"}, controlAt(115, 96));
    finishConstruction(pageWidth, pageHeight);
}

void GaldenCommonEditComponent::refresh()
{
    if (hasCurrentScene())
        ControllerEditPage::refresh();
}

GaldenBlockCommonEditComponent::GaldenBlockCommonEditComponent(const juce::Array<ParameterInformation*>& selection)
    : ControllerEditPage(selection)
{
    showWhile(inCcMode);
    addLabel("MIDI Channel", captionAt(25), captionJustification);
    addComboBox("MidiChannel", 0, channelItems(true), controlAt(25, 128));
    finishConstruction(pageWidth, pageHeight);
}

void GaldenBlockCommonEditComponent::refresh()
{
    ControllerEditPage::refresh();
    // Several strips show the first one's channel.
    if (auto* box = dynamic_cast<juce::ComboBox*>(findWidget("MidiChannel")))
        box->setSelectedItemIndex(getParameter(0), juce::dontSendNotification);
}

GaldenKnobSliderEditComponent::GaldenKnobSliderEditComponent(const juce::Array<ParameterInformation*>& selection)
    : ControllerEditPage(selection)
{
    showWhile(inCcMode);
    addLabel("Knob/Slider Enable", captionAt(25), captionJustification);
    addLabel("CC Number", captionAt(70), captionJustification);
    addLabel("Left/Lower Value", captionAt(105), captionJustification);
    addLabel("Right/Upper Value", captionAt(140), captionJustification);
    auto& enable = addComboBox("Assign Type", 0, {"Disable", "Enable"}, controlAt(25, 96));
    gateOnAssignType(enable);
    // A knob and a slider share the page: each keeps its own values 2 and 3.
    const char* names[] = {"CcNumber", "LowerValue", "UpperValue"};
    for (int parameter = 1; parameter <= 3; ++parameter)
    {
        const auto& slider = addSlider(names[parameter - 1], parameter, 0, 127, 1,
                                       controlAt(parameter == 1 ? 70 : 35 + 35 * parameter, 96));
        blankWhileMixed(slider);
    }
    finishConstruction(pageWidth, pageHeight);
}

GaldenButtonEditPage::GaldenButtonEditPage(const juce::Array<ParameterInformation*>& selection,
                                           const char* numberName)
    : ControllerEditPage(selection)
{
    showWhile(inCcMode);
    addLabel("Assign Type", captionAt(25), captionJustification);
    addLabel("Button Behavior", captionAt(70), captionJustification);
    addLabel("CC/Note Number", captionAt(105), captionJustification);
    addLabel("Off Value", captionAt(140), captionJustification);
    addLabel("On Value", captionAt(175), captionJustification);
    auto& assign = addComboBox("AssignType", 0, assignTypes, controlAt(25, 126));
    const auto& behaviour = addComboBox("SwitchType", 1, behaviours, controlAt(70, 96));
    number = static_cast<GaldenNoteCcSlider*>(
        &addSlider(std::make_unique<GaldenNoteCcSlider>(numberName), 2, 0, 127, 1, controlAt(105, 96)));
    const auto& offValue = addSlider("OffValue", 3, 0, 127, 1, controlAt(140, 96));
    const auto& onValue = addSlider("OnValue", 4, 0, 127, 1, controlAt(175, 96));

    gateOnAssignType(assign);
    clearWhileMixed(assign);
    clearWhileMixed(behaviour);
    for (const ParameterSlider* slider : {(const ParameterSlider*) number, &offValue, &onValue})
        blankWhileMixed(*slider);
    enableWhen(behaviour, sendsSomething);
    enableWhen(*number, sendsSomething);
    enableWhen(onValue, sendsSomething);
    enableWhen(offValue, sendsControlChange);
}

void GaldenButtonEditPage::refresh()
{
    ControllerEditPage::refresh();
    if (number != nullptr)
    {
        number->noteMode = getGateValue() == galden::assignNote;
        number->updateText();
    }
}

GaldenButtonEditPage::GaldenButtonEditPage(const juce::Array<ParameterInformation*>& selection)
    : GaldenButtonEditPage(selection, "Number")
{
    finishConstruction(pageWidth, pageHeight);
}

GaldenTransportCommonEditComponent::GaldenTransportCommonEditComponent(
    const juce::Array<ParameterInformation*>& selection)
    : ControllerEditPage(selection)
{
    showWhile(inCcMode);
    // One caption over two lines.
    addLabel("Transport Button", {captionX, 25, 110, rowHeight}, captionJustification);
    addLabel("MIDI Channel", {captionX, 40, 110, rowHeight}, captionJustification);
    addComboBox("MidiChannel", 0, channelItems(true), controlAt(33, 96));
    finishConstruction(pageWidth, pageHeight);
}

void GaldenTransportCommonEditComponent::refresh()
{
    ControllerEditPage::refresh();
    if (auto* box = dynamic_cast<juce::ComboBox*>(findWidget("MidiChannel")))
        box->setSelectedItemIndex(getParameter(0), juce::dontSendNotification);
}

GaldenTransportEditComponent::GaldenTransportEditComponent(const juce::Array<ParameterInformation*>& selection)
    : GaldenButtonEditPage(selection, "ccNumber")
{
    // In the program modes the five buttons with a mirror byte keep their
    // DAW function; it lies where the assign type does in mode 0.
    const int element = selection.isEmpty() || selection.getFirst() == nullptr ? -1 : selection.getFirst()->element;
    showWhile([element] {
        const int mode = controlMode();
        return mode != galden::modeCc && mode != galden::modeProTools && galden::dawMirrorByte(element) >= 0;
    });
    addLabel("DAW Function", captionAt(25), captionJustification);
    const auto& daw = addComboBox("DAW Function", 5,
                                  {"Default", "No Assign", "Send", "Pan", "Prev Bank", "Next Bank", "Prev Channel",
                                   "Next Channel", "Flip"},
                                  controlAt(25, 126));
    clearWhileMixed(daw);
    enableWhen(daw, [](int) { return true; });
    finishConstruction(pageWidth, transportPageHeight);
}
