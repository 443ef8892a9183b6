#include "models/galden/GaldenEditPages.h"

#include "editor/ParameterSlider.h"
#include "editor/WheelSupportedComboBox.h"
#include "framework/CurrentDeviceEnvironment.h"
#include "framework/DataCenter.h"
#include "framework/DeviceEnvironment.h"
#include "framework/ParameterInformation.h"
#include "models/controller/ControllerItems.h"
#include "models/galden/GaldenData.h"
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

using Page = ControllerFormPage;
using Kind = Page::FieldKind;

constexpr const char* controlModeItems[] = {"CC", "Cubase", "Digital Performer", "Live", "Pro Tools", "SONAR"};
constexpr const char* ledModeItems[] = {"Internal", "External"};

constexpr ControllerEditPage::Box captionBox(int y)
{
    return {captionX, y, captionWidth, rowHeight};
}

constexpr ControllerEditPage::Box controlBox(int y, int width)
{
    return {controlX, y, width, rowHeight};
}

// clang-format off
constexpr Page::Caption commonCaptions[] = {
    {"Global MIDI Channel", captionBox(25)},
    {"Control Mode", captionBox(70)},
    {"LED Mode", captionBox(115)},
};
constexpr Page::Field commonFields[] = {
    {Kind::channel, "MidiChannel", 0, controlBox(25, 96)},
    {Kind::choice, "ControlMode", 1, controlBox(70, 116), controlModeItems},
    {Kind::choice, "LEDMode", 2, controlBox(115, 96), ledModeItems},
};

constexpr Page::Caption blockCommonCaptions[] = {{"MIDI Channel", captionBox(25)}};
constexpr Page::Field blockCommonFields[] = {
    Page::showingFirstSelected({Kind::channelOrGlobal, "MidiChannel", 0, controlBox(25, 128)}),
};

// A knob and a slider share the page: each keeps its own values 2 and 3.
constexpr Page::Caption knobSliderCaptions[] = {
    {"Knob/Slider Enable", captionBox(25)},
    {"CC Number", captionBox(70)},
    {"Left/Lower Value", captionBox(105)},
    {"Right/Upper Value", captionBox(140)},
};
constexpr Page::Field knobSliderFields[] = {
    {Kind::choice, "Assign Type", 0, controlBox(25, 96), Page::enableItems},
    Page::blankWhenMixed({Kind::value, "CcNumber", 1, controlBox(70, 96)}),
    Page::blankWhenMixed({Kind::value, "LowerValue", 2, controlBox(105, 96)}),
    Page::blankWhenMixed({Kind::value, "UpperValue", 3, controlBox(140, 96)}),
};

// One caption over two lines.
constexpr Page::Caption transportCommonCaptions[] = {
    {"Transport Button", {captionX, 25, 110, rowHeight}},
    {"MIDI Channel", {captionX, 40, 110, rowHeight}},
};
constexpr Page::Field transportCommonFields[] = {
    Page::showingFirstSelected({Kind::channelOrGlobal, "MidiChannel", 0, controlBox(33, 96)}),
};
// clang-format on
} // namespace

namespace galden
{
extern constexpr Page::Layout commonPage{pageWidth, pageHeight, false, commonCaptions, commonFields};
extern constexpr Page::Layout blockCommonPage{.width = pageWidth,
                                              .height = pageHeight,
                                              .labelsLeftAligned = false,
                                              .captions = blockCommonCaptions,
                                              .fields = blockCommonFields,
                                              .shownWhile = inCcMode};
extern constexpr Page::Layout knobSliderPage{.width = pageWidth,
                                             .height = pageHeight,
                                             .labelsLeftAligned = false,
                                             .captions = knobSliderCaptions,
                                             .fields = knobSliderFields,
                                             .gateField = 0,
                                             .shownWhile = inCcMode};
extern constexpr Page::Layout transportCommonPage{.width = pageWidth,
                                                  .height = pageHeight,
                                                  .labelsLeftAligned = false,
                                                  .captions = transportCommonCaptions,
                                                  .fields = transportCommonFields,
                                                  .shownWhile = inCcMode};
} // namespace galden

GaldenCommonEditComponent::GaldenCommonEditComponent(const juce::Array<ParameterInformation*>& selection)
    : ControllerFormPage(selection, galden::commonPage, false)
{
    finishConstruction(pageWidth, pageHeight);
}

void GaldenCommonEditComponent::refresh()
{
    if (hasCurrentScene())
        ControllerFormPage::refresh();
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
