#include "models/kavrin/KavrinGlobalEditComponent.h"

#include "base/CZQBResource.h"
#include "base/ImageResourceManager.h"
#include "base/Message4Param.h"
#include "base/MessageEngine.h"
#include "editor/EditorCommands.h"
#include "editor/OverlayComponentLookAndFeel.h"
#include "editor/ParameterSlider.h"
#include "editor/WheelSupportedComboBox.h"
#include "framework/CurrentDeviceEnvironment.h"
#include "framework/DataCenter.h"
#include "framework/DeviceEnvironment.h"
#include "framework/GlobalParameterDataAccessor.h"
#include "midi/DeviceId.h"
#include "models/kavrin/KavrinCalibStateController.h"
#include "models/kavrin/KavrinModelSpec.h"
#include "platform/Dialogs.h"

namespace
{
juce::Rectangle<int> rect(int x, int y, int w, int h)
{
    return {x, y, w, h};
}

const juce::StringArray onOff{"Disable", "Enable"};
const juce::StringArray curves{"Light", "Mid-Light", "Normal", "Mid-Heavy", "Heavy", "Const"};
constexpr int constCurve = 5;

int plusOne(int stored)
{
    return stored + 1;
}

int minusOne(int shown)
{
    return shown - 1;
}

} // namespace

// Common tab -----------------------------------------------------------------------

KavrinGlobalCommonEditComponent::KavrinGlobalCommonEditComponent(const ParameterInformation* tabInformation)
    : DeviceNameGlobalTab(tabInformation)
{
    using namespace kavrin;
    addItemLabel("Global MIDI Channel", rect(15, 35, 150, 24));
    addItemLabel("MIDI Clock Source", rect(15, 155, 150, 24));
    addItemLabel("Battery Type", rect(15, 215, 150, 24));
    addItemLabel("Wireless Device Name", rect(15, 95, 150, 24));
    addItemLabel("BPM", rect(333, 155, 72, 24));

    addChooser("ClockSource", clockSource, {"Auto", "Internal", "External-USB"}, rect(184, 155, 128, 24));
    addDeviceNameField(rect(184, 95, 150, 24));
    addChooser("MIDIChannel", globalChannel, channelItems(), rect(184, 35, 128, 24));
    addChooser("BatteryType", batteryType, {"Alkaline", "Ni-MH"}, rect(184, 215, 128, 24));
    // The tempo spans two parameters: shown and written here, not by the table.
    tempo = &addSlider("Tempo", -1, 20.0, 300.0, rect(420, 155, 100, 24), 50);
    tempo->setRange(20.0, 300.0, 0.1);
    tempo->setNumDecimalPlacesToDisplay(1);
    finishConstruction();
}

void KavrinGlobalCommonEditComponent::refresh()
{
    DeviceNameGlobalTab::refresh();
    if (tempo != nullptr)
    {
        const int tenths = readValue(kavrin::tempoLow) + readValue(kavrin::tempoHigh) * 256;
        tempo->setValue(tenths / 10.0, juce::dontSendNotification);
    }
}

void KavrinGlobalCommonEditComponent::sliderValueChanged(juce::Slider* slider)
{
    if (slider != tempo)
    {
        SecondGenerationGlobalTab::sliderValueChanged(slider);
        return;
    }
    // Rounded, as the value carries the binary error of its one decimal.
    const int tenths = juce::roundToInt(slider->getValue() * 10.0);
    writeValue(kavrin::tempoLow, tenths & 0xFF);
    writeValue(kavrin::tempoHigh, tenths >> 8);
}

// Controller tab -------------------------------------------------------------------

KavrinGlobalControllerEditComponent::KavrinGlobalControllerEditComponent(const ParameterInformation* tabInformation)
    : SecondGenerationGlobalTab(tabInformation)
{
    using namespace kavrin;
    addItemLabel("Velocity Curve", rect(0, 36, 150, 24), 14.0f);
    addHeading("Keyboard", rect(9, 6, 90, 24));
    addItemLabel("Velocity Const Value", rect(0, 76, 150, 24), 14.0f);
    addItemLabel("Velocity Curve", rect(0, 156, 150, 24), 14.0f);
    addHeading("Trigger Pad", rect(9, 126, 90, 24));
    addItemLabel("Velocity Const Value", rect(0, 196, 150, 24));
    addItemLabel("Note On Velocity", rect(270, 36, 150, 24), 14.0f);
    addHeading("Touch Scale", rect(279, 6, 90, 24));
    addItemLabel("Sensitivity", rect(0, 236, 150, 24), 14.0f);
    addHeading("Touch Pad Pitch/Mod", rect(279, 92, 155, 24));
    addItemLabel("Return Speed", rect(270, 122, 150, 24), 14.0f);
    addHeading("Chord Octave Offset", rect(279, 170, 143, 24));
    addItemLabel("Chord Pad", rect(270, 197, 150, 24), 14.0f);
    addItemLabel("Easy Scale", rect(270, 233, 150, 24), 14.0f);

    addChooser("KeyVelocityCurve", 0, curves, rect(164, 36, 88, 24));
    addChooser("PadVelocityCurve", 2, curves, rect(164, 156, 88, 24));
    addSlider("KeyConstVelocityValue", 1, 1, 127, rect(164, 76, 88, 24));
    addSlider("PadConstVelocityValue", 3, 1, 127, rect(164, 196, 88, 24));
    addSlider("NoteOnVelocity", 5, 1, 127, rect(434, 36, 88, 24));
    addSlider("padSensitivity", 4, 1, 3, rect(164, 236, 88, 24), 45, -1, plusOne, minusOne);
    addChooser("TouchPad Return Speed", 6, {"Immediate", "Fast", "Normal", "Slow"}, rect(434, 122, 88, 24));
    addSlider("Chord Pad Octave Offset", chordPadOctave, -2, 2, rect(434, 195, 88, 24), 45, commonGroup);
    addSlider("Easy Scale Octave Offset", easyScaleOctave, -2, 2, rect(434, 232, 88, 24), 45, commonGroup);
    finishConstruction();
}

void KavrinGlobalControllerEditComponent::refresh()
{
    SecondGenerationGlobalTab::refresh();
    if (auto* key = findWidget("KeyConstVelocityValue"))
        key->setEnabled(readValue(0) == constCurve);
    if (auto* pad = findWidget("PadConstVelocityValue"))
        pad->setEnabled(readValue(2) == constCurve);
}

// Power management tab -------------------------------------------------------------

KavrinGlobalPowerManagementEditComponent::KavrinGlobalPowerManagementEditComponent(
    const ParameterInformation* tabInformation)
    : SecondGenerationGlobalTab(tabInformation)
{
    addPowerColumns({1, 2, 3, 5, 6, 7, 8, "Auto Power Off"});
    addItemLabel("LED Eco Mode", rect(0, 240, 150, 24));
    addItemLabel("LED Eco Mode", rect(270, 240, 150, 24));
    addChooser("USB LED Animation Level", 4, onOff, rect(164, 238, 88, 24));
    addChooser("Battery LED Animation Level", 9, onOff, rect(434, 238, 88, 24));
    finishConstruction();
}

// Calibration tab ------------------------------------------------------------------

namespace
{
std::unique_ptr<juce::Label> makeLabel(juce::Component& parent, juce::Rectangle<int> bounds, bool bold)
{
    auto label = std::make_unique<juce::Label>();
    label->setEditable(false);
    label->setJustificationType(juce::Justification::centredLeft);
    label->setColour(juce::Label::textColourId, juce::Colours::white);
    label->setColour(juce::Label::textWhenEditingColourId, juce::Colours::black);
    label->setColour(juce::Label::backgroundWhenEditingColourId, juce::Colours::transparentBlack);
    label->setFont(juce::Font(15.0f, bold ? juce::Font::bold : juce::Font::plain));
    label->setBounds(bounds);
    parent.addAndMakeVisible(*label);
    return label;
}

std::unique_ptr<juce::TextButton> makeButton(juce::Component& parent, const juce::String& text,
                                             juce::Rectangle<int> bounds, juce::Button::Listener* listener)
{
    auto button = std::make_unique<juce::TextButton>(text);
    button->setButtonText(text);
    button->setConnectedEdges(juce::Button::ConnectedOnLeft | juce::Button::ConnectedOnRight);
    button->addListener(listener);
    button->setBounds(bounds);
    parent.addAndMakeVisible(*button);
    return button;
}
} // namespace

KavrinGlobalCalibrationEditComponent::KavrinGlobalCalibrationEditComponent(const ParameterInformation* tabInformation)
    : GlobalParameterEditComponent(tabInformation)
{
    startButton = makeButton(*this, "Next", rect(432, 144, 80, 24), this);
    cancelButton = makeButton(*this, "Cancel", rect(432, 200, 80, 24), this);
    title = makeLabel(*this, rect(8, 8, 528, 24), true);
    description1 = makeLabel(*this, rect(8, 40, 528, 24), false);
    description2 = makeLabel(*this, rect(8, 64, 528, 24), false);
    padPicture = getResourceImage("kavrinCalibrationPad");
    topLeftMarker = getResourceImage("kavrinCalibrationTopLeft");
    bottomRightMarker = getResourceImage("kavrinCalibrationBottomRight");
    lookAndFeel = std::make_unique<OverlayComponentLookAndFeel>();
    startButton->setLookAndFeel(lookAndFeel.get());
    cancelButton->setLookAndFeel(lookAndFeel.get());
    title->setText(getLocalisedText("Kavrin_Calib_Title"), juce::dontSendNotification);
    setSize(540, 300);
    kavrin::KavrinCalibStateController::getInstance();
    refresh();
    refreshFromState();
}

KavrinGlobalCalibrationEditComponent::~KavrinGlobalCalibrationEditComponent()
{
    // A calibration the page leaves behind is cancelled on the device.
    kavrin::KavrinCalibStateController::getInstance().pageClosed();
    startButton->setLookAndFeel(nullptr);
    cancelButton->setLookAndFeel(nullptr);
    startButton.reset();
    cancelButton.reset();
    title.reset();
    description1.reset();
    description2.reset();
    lookAndFeel.reset();
}

juce::String KavrinGlobalCalibrationEditComponent::getDescription(int line) const
{
    const auto* label = line == 0 ? description1.get() : description2.get();
    return label != nullptr ? label->getText() : juce::String();
}

void KavrinGlobalCalibrationEditComponent::paint(juce::Graphics& g)
{
    using kavrin::KavrinCalibStateController;
    if (padPicture.isValid())
        g.drawImage(padPicture, juce::Rectangle<float>(152, 100, 236, 155));
    const int state = KavrinCalibStateController::getInstance().getState();
    if (state == KavrinCalibStateController::topLeft && topLeftMarker.isValid())
        g.drawImage(topLeftMarker, juce::Rectangle<float>(216, 145, 108, 25));
    else if (state == KavrinCalibStateController::bottomRight && bottomRightMarker.isValid())
        g.drawImage(bottomRightMarker, juce::Rectangle<float>(210, 195, 108, 25));
}

void KavrinGlobalCalibrationEditComponent::refreshFromState()
{
    using kavrin::KavrinCalibStateController;
    repaint();
    const int state = KavrinCalibStateController::getInstance().getState();
    const char* keys[2] = {"Kavrin_Calib_Desc5_1", "Kavrin_Calib_Desc5_2"};
    const char* buttonText = "Next";
    bool startEnabled = true;
    bool cancelEnabled = true;
    switch (state)
    {
    case KavrinCalibStateController::idle:
        keys[0] = "Kavrin_Calib_Desc1_1";
        keys[1] = "Kavrin_Calib_Desc1_2";
        buttonText = "Start";
        cancelEnabled = false;
        break;
    case KavrinCalibStateController::topLeft:
        keys[0] = "Kavrin_Calib_Desc2_1";
        keys[1] = "Kavrin_Calib_Desc2_2";
        break;
    case KavrinCalibStateController::bottomRight:
        keys[0] = "Kavrin_Calib_Desc3_1";
        keys[1] = "Kavrin_Calib_Desc3_2";
        break;
    case KavrinCalibStateController::completed:
        // A finished calibration can be run again.
        keys[0] = "Kavrin_Calib_Desc4_1";
        keys[1] = "Kavrin_Calib_Desc4_2";
        buttonText = "Start";
        cancelEnabled = false;
        break;
    default:
        break;
    }
    description1->setText(getLocalisedText(keys[0]), juce::dontSendNotification);
    description2->setText(getLocalisedText(keys[1]), juce::dontSendNotification);
    if (startButton->getButtonText() != buttonText)
        startButton->setButtonText(buttonText);
    startButton->setEnabled(startEnabled);
    cancelButton->setEnabled(cancelEnabled);
}

void KavrinGlobalCalibrationEditComponent::handleOtherMessage(const juce::Message& message)
{
    const auto* m = Message4Param::from(message);
    if (m != nullptr && m->id == Message4Param::touchPadCalibrationStep)
        refreshFromState();
}

void KavrinGlobalCalibrationEditComponent::buttonClicked(juce::Button* button)
{
    using kavrin::KavrinCalibStateController;
    auto& controller = KavrinCalibStateController::getInstance();
    if (button == cancelButton.get())
    {
        controller.cancel();
        return;
    }
    if (button != startButton.get())
        return;
    auto* context = EditorCommandContext::get();
    auto* environment = getCurrentDeviceEnvironment();
    const auto result = controller.advance(context != nullptr ? context->getConnectionManager() : nullptr,
                                           environment != nullptr ? environment->getDeviceId() : DeviceId());
    const char* refusal = result == KavrinCalibStateController::StartResult::portsBusy ? "Kavrin_Calib_PortsBusy"
                          : result == KavrinCalibStateController::StartResult::portsUnavailable
                              ? "Kavrin_Calib_PortsUnavailable"
                              : nullptr;
    if (refusal != nullptr)
        tessary_editor::platform::Dialogs::get().showMessageBox(tessary_editor::platform::Dialogs::Icon::warning,
                                                                getLocalisedText("Kavrin_Calib_Title"),
                                                                getLocalisedText(refusal), "OK");
}

// Container -------------------------------------------------------------------------

bool KavrinGlobalEditComponent::isCalibrationGesture(juce::ModifierKeys keys)
{
    return keys.isCtrlDown() && keys.isAltDown() && keys.isShiftDown();
}

KavrinGlobalEditComponent::KavrinGlobalEditComponent()
    : KavrinGlobalEditComponent(isCalibrationGesture(juce::ModifierKeys::getCurrentModifiersRealtime()))
{
}

KavrinGlobalEditComponent::KavrinGlobalEditComponent(bool withCalibration)
    : ControllerGlobalEditor(juce::Colour(0xff646464))
{
    if (withCalibration)
        calibrationInformation = std::make_unique<ParameterInformation>(1, 0, 0);
    addTab("Common", new KavrinGlobalCommonEditComponent(&commonInformation));
    addTab("Controller", new KavrinGlobalControllerEditComponent(&controllerInformation));
    addTab("Power Management", new KavrinGlobalPowerManagementEditComponent(&powerInformation));
    if (calibrationInformation != nullptr)
        addTab("Calibration", new KavrinGlobalCalibrationEditComponent(calibrationInformation.get()));
    finishConstruction();
    updateButtons();
}

void KavrinGlobalEditComponent::updateButtons()
{
    // Only a page with the calibration has made the controller.
    const bool enabled =
        calibrationInformation == nullptr || kavrin::KavrinCalibStateController::getInstance().allowsOtherActions();
    for (const char* name : {"Close", "Open", "Save", "Write", "Receive"})
        if (auto* button = getButton(name))
            button->setEnabled(enabled);
}

void KavrinGlobalEditComponent::handleOtherMessage(const juce::Message& message)
{
    const auto* m = Message4Param::from(message);
    if (m != nullptr && m->id == Message4Param::touchPadCalibrationStep)
        updateButtons();
}
