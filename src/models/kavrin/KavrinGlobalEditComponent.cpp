/*
 * Defines the Kavrin's three global tabs as constant caption and widget tables wrapped by
 * second_generation::globalTab, plus a hand-built calibration tab and the container that holds
 * them. The calibration tab draws the pad picture with a marker for the current corner. It shows
 * texts chosen by the controller's state and forwards Start/Next and Cancel to the single
 * KavrinCalibStateController. Both the tab and the container react to the touchPadCalibrationStep
 * broadcast that each state change posts. The container adds the calibration tab only when Ctrl,
 * Alt and Shift are held as it is built. It then disables Close, Open, Save, Write and Receive
 * while a calibration is in progress.
 */
#include "models/kavrin/KavrinGlobalEditComponent.h"

#include "base/CZQBResource.h"
#include "base/ImageResourceManager.h"
#include "base/Message4Param.h"
#include "base/MessageEngine.h"
#include "editor/EditorCommands.h"
#include "editor/OverlayComponentLookAndFeel.h"
#include "framework/CurrentDeviceEnvironment.h"
#include "framework/DataCenter.h"
#include "framework/DeviceEnvironment.h"
#include "midi/DeviceId.h"
#include "models/controller/SecondGenerationGlobalTabs.h"
#include "models/kavrin/KavrinCalibStateController.h"
#include "models/kavrin/KavrinModelSpec.h"
#include "platform/Dialogs.h"

// The tables' own helpers, apart from the scene pages' in the same build unit.
namespace kavrin::global_tabs
{
using Tab = ControllerGlobalTab;
using Kind = Tab::WidgetKind;

constexpr Tab::Caption heading(const char* text, Tab::Box area)
{
    // Section headings: 15-point and left-aligned.
    return {text, area, 15.0f, Tab::Align::left};
}

constexpr Tab::Caption smallCaption(const char* text, Tab::Box area)
{
    // Row labels at 14 points, slightly smaller than the headings.
    return {text, area, 14.0f};
}

// Index 0 is Disable, so a stored 1 means enabled.
constexpr const char* onOff[] = {"Disable", "Enable"};
constexpr const char* curves[] = {"Light", "Mid-Light", "Normal", "Mid-Heavy", "Heavy", "Const"};
// Index of "Const" in curves; the constant velocity fields are enabled only while their curve
// parameter reads this value.
constexpr int constCurve = 5;
constexpr const char* clockSources[] = {"Auto", "Internal", "External-USB"};
constexpr const char* batteryTypes[] = {"Alkaline", "Ni-MH"};
constexpr const char* returnSpeeds[] = {"Immediate", "Fast", "Normal", "Slow"};

// clang-format off
constexpr Tab::Caption commonCaptions[] = {
    {"Global MIDI Channel", {15, 35, 150, 24}},
    {"MIDI Clock Source", {15, 155, 150, 24}},
    {"Battery Type", {15, 215, 150, 24}},
    {"Wireless Device Name", {15, 95, 150, 24}},
    {"BPM", {333, 155, 72, 24}},
};
// Widgets are listed out of screen order, since each one's bounds alone fix where it appears. The
// tempo edits tenths bounded by 20 and 300 and spans the two parameters tempoLow and tempoHigh.
constexpr Tab::Widget commonWidgets[] = {
    {Kind::choice, "ClockSource", clockSource, {184, 155, 128, 24}, clockSources},
    {Kind::deviceName, "DeviceName", -1, {184, 95, 150, 24}},
    {Kind::channel, "MIDIChannel", globalChannel, {184, 35, 128, 24}},
    {Kind::choice, "BatteryType", batteryType, {184, 215, 128, 24}, batteryTypes},
    {.kind = Kind::tenths, .name = "Tempo", .parameter = tempoLow, .bounds = {420, 155, 100, 24}, .minimum = 20,
     .maximum = 300, .textBoxWidth = 50, .highParameter = tempoHigh},
};

// Keyboard rows at y 36 and 76 and trigger-pad rows at 156 and 196 share the left column; touch
// scale, return speed and the octave offsets take the right column from x 270.
constexpr Tab::Caption controllerCaptions[] = {
    smallCaption("Velocity Curve", {0, 36, 150, 24}),
    heading("Keyboard", {9, 6, 90, 24}),
    smallCaption("Velocity Const Value", {0, 76, 150, 24}),
    smallCaption("Velocity Curve", {0, 156, 150, 24}),
    heading("Trigger Pad", {9, 126, 90, 24}),
    {"Velocity Const Value", {0, 196, 150, 24}},
    smallCaption("Note On Velocity", {270, 36, 150, 24}),
    heading("Touch Scale", {279, 6, 90, 24}),
    smallCaption("Sensitivity", {0, 236, 150, 24}),
    heading("Touch Pad Pitch/Mod", {279, 92, 155, 24}),
    smallCaption("Return Speed", {270, 122, 150, 24}),
    heading("Chord Octave Offset", {279, 170, 143, 24}),
    smallCaption("Chord Pad", {270, 197, 150, 24}),
    smallCaption("Easy Scale", {270, 233, 150, 24}),
};
// Parameters 0 and 2 hold the key and pad curves and gate the constant values on 1 and 3.
// padSensitivity passes through plusOne and minusOne between stored and shown value. The two
// octave offsets, unlike the rest, belong to commonGroup and run from -2 to 2.
constexpr Tab::Widget controllerWidgets[] = {
    {Kind::choice, "KeyVelocityCurve", 0, {164, 36, 88, 24}, curves},
    {Kind::choice, "PadVelocityCurve", 2, {164, 156, 88, 24}, curves},
    Tab::enabledFor(0, Tab::gateIs(constCurve), {.kind = Kind::value, .name = "KeyConstVelocityValue", .parameter = 1, .bounds = {164, 76, 88, 24}, .minimum = 1}),
    Tab::enabledFor(2, Tab::gateIs(constCurve), {.kind = Kind::value, .name = "PadConstVelocityValue", .parameter = 3, .bounds = {164, 196, 88, 24}, .minimum = 1}),
    {.kind = Kind::value, .name = "NoteOnVelocity", .parameter = 5, .bounds = {434, 36, 88, 24}, .minimum = 1},
    {.kind = Kind::value, .name = "padSensitivity", .parameter = 4, .bounds = {164, 236, 88, 24}, .minimum = 1,
     .maximum = 3, .toShown = Tab::plusOne, .toValue = Tab::minusOne},
    {Kind::choice, "TouchPad Return Speed", 6, {434, 122, 88, 24}, returnSpeeds},
    {.kind = Kind::value, .name = "Chord Pad Octave Offset", .parameter = chordPadOctave, .bounds = {434, 195, 88, 24},
     .minimum = -2, .maximum = 2, .group = commonGroup},
    {.kind = Kind::value, .name = "Easy Scale Octave Offset", .parameter = easyScaleOctave, .bounds = {434, 232, 88, 24},
     .minimum = -2, .maximum = 2, .group = commonGroup},
};
// clang-format on

constexpr auto powerCaptions =
    joinedRows(second_generation::powerCaptions("Auto Power Off"),
               std::array<Tab::Caption, 2>{
                   {{"LED Eco Mode", {0, 240, 150, 24}}, {"LED Eco Mode", {270, 240, 150, 24}}}});
// The shared power rows take parameters 1, 2, 3, 5, 6, 7 and 8; the two LED rows added here fill 4
// and 9, USB in the left column and battery in the right, under the two LED Eco Mode captions.
constexpr auto powerWidgets =
    joinedRows(second_generation::powerWidgets({1, 2, 3, 5, 6, 7, 8}),
               std::array<Tab::Widget, 2>{
                   {{Kind::choice, "USB LED Animation Level", 4, {164, 238, 88, 24}, onOff},
                    {Kind::choice, "Battery LED Animation Level", 9, {434, 238, 88, 24}, onOff}}});
} // namespace kavrin::global_tabs

namespace kavrin
{
// Each tab layout is computed at compile time from its caption and widget tables.
extern constexpr ControllerGlobalTab::Layout commonTab =
    second_generation::globalTab(global_tabs::commonCaptions, global_tabs::commonWidgets);
extern constexpr ControllerGlobalTab::Layout controllerTab =
    second_generation::globalTab(global_tabs::controllerCaptions, global_tabs::controllerWidgets);
extern constexpr ControllerGlobalTab::Layout powerManagementTab =
    second_generation::globalTab(global_tabs::powerCaptions, global_tabs::powerWidgets);
} // namespace kavrin

// Calibration tab ------------------------------------------------------------------

namespace
{
juce::Rectangle<int> rect(int x, int y, int w, int h)
{
    return {x, y, w, h};
}

std::unique_ptr<juce::Label> makeLabel(juce::Component& parent, juce::Rectangle<int> bounds, bool bold)
{
    // Builds a read-only white label and shows it in parent. The parent only displays it, so the
    // returned pointer owns it and must outlive its use there.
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
    // Builds a text button wired to listener and shown in parent; ownership goes back to the
    // caller as with makeLabel.
    auto button = std::make_unique<juce::TextButton>(text);
    button->setButtonText(text);
    button->setConnectedEdges(juce::Button::ConnectedOnLeft | juce::Button::ConnectedOnRight);
    button->addListener(listener);
    button->setBounds(bounds);
    parent.addAndMakeVisible(*button);
    return button;
}
} // namespace

KavrinGlobalCalibrationEditComponent::KavrinGlobalCalibrationEditComponent(
    const ParameterInformation* tabInformation)
    : GlobalParameterEditComponent(tabInformation)
{
    // The "Next" text is replaced by refreshFromState, which shows Start in idle and completed.
    startButton = makeButton(*this, "Next", rect(432, 144, 80, 24), this);
    cancelButton = makeButton(*this, "Cancel", rect(432, 200, 80, 24), this);
    title = makeLabel(*this, rect(8, 8, 528, 24), true);
    description1 = makeLabel(*this, rect(8, 40, 528, 24), false);
    description2 = makeLabel(*this, rect(8, 64, 528, 24), false);
    // paint checks each image's validity before drawing, so a missing picture only leaves its area
    // blank.
    padPicture = getResourceImage("kavrinCalibrationPad");
    topLeftMarker = getResourceImage("kavrinCalibrationTopLeft");
    bottomRightMarker = getResourceImage("kavrinCalibrationBottomRight");
    lookAndFeel = std::make_unique<OverlayComponentLookAndFeel>();
    startButton->setLookAndFeel(lookAndFeel.get());
    cancelButton->setLookAndFeel(lookAndFeel.get());
    title->setText(getLocalisedText("Kavrin_Calib_Title"), juce::dontSendNotification);
    setSize(540, 300);
    // Creating the controller here makes it exist before the container's updateButtons queries it,
    // and only containers built with this tab ever create it.
    kavrin::KavrinCalibStateController::getInstance();
    refresh();
    // A new page can open in completed, because pageClosed leaves that state as it is, and then
    // shows the finished texts with Start.
    refreshFromState();
}

KavrinGlobalCalibrationEditComponent::~KavrinGlobalCalibrationEditComponent()
{
    // A calibration the page leaves behind is cancelled on the device.
    kavrin::KavrinCalibStateController::getInstance().pageClosed();
    // The look and feel is detached from both buttons, and they are destroyed before it, so no
    // button still refers to it when it goes.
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
    // Only the two corner states draw a marker, over the pad picture.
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
    // These defaults serve the waiting states for the identity reply and the start and finish
    // acknowledgements: Next stays enabled, though advance does nothing there, and Cancel is on.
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
    // Comparing first avoids resetting the text when the step keeps it, as Next does through both
    // corners and the waiting states.
    if (startButton->getButtonText() != buttonText)
        startButton->setButtonText(buttonText);
    startButton->setEnabled(startEnabled);
    cancelButton->setEnabled(cancelEnabled);
}

void KavrinGlobalCalibrationEditComponent::handleOtherMessage(const juce::Message& message)
{
    const auto* m = Message4Param::from(message);
    // Each controller setState posts this message; any other message is ignored here.
    if (m != nullptr && m->id == Message4Param::touchPadCalibrationStep)
        refreshFromState();
}

void KavrinGlobalCalibrationEditComponent::buttonClicked(juce::Button* button)
{
    using kavrin::KavrinCalibStateController;
    auto& controller = KavrinCalibStateController::getInstance();
    if (button == cancelButton.get())
    {
        // Cancel goes straight to the controller; the page updates from the step broadcast that
        // follows.
        controller.cancel();
        return;
    }
    if (button != startButton.get())
        return;
    auto* context = EditorCommandContext::get();
    auto* environment = getCurrentDeviceEnvironment();
    // Without an editor context, advance gets a null manager and answers portsUnavailable; without
    // a device environment it gets a default DeviceId.
    const auto result = controller.advance(context != nullptr ? context->getConnectionManager() : nullptr,
                                           environment != nullptr ? environment->getDeviceId() : DeviceId());
    // Only the two refusals open a dialog; started, sent and nothing show up only through the
    // state broadcasts.
    const char* refusal = result == KavrinCalibStateController::StartResult::portsBusy
                              ? "Kavrin_Calib_PortsBusy"
                          : result == KavrinCalibStateController::StartResult::portsUnavailable
                              ? "Kavrin_Calib_PortsUnavailable"
                              : nullptr;
    if (refusal != nullptr)
        tessary_editor::platform::Dialogs::get().showMessageBox(
            tessary_editor::platform::Dialogs::Icon::warning, getLocalisedText("Kavrin_Calib_Title"),
            getLocalisedText(refusal), "OK");
}

// Container -------------------------------------------------------------------------

namespace kavrin
{
namespace
{
constexpr ControllerGlobalEditor::Tab globalTabs[] = {
    {"Common", 1, 0, makeGlobalTab<KavrinGlobalCommonEditComponent>},
    {"Controller", 3, 2, makeGlobalTab<KavrinGlobalControllerEditComponent>},
    {"Power Management", 5, 4, makeGlobalTab<KavrinGlobalPowerManagementEditComponent>},
};
} // namespace
} // namespace kavrin

bool KavrinGlobalEditComponent::isCalibrationGesture(juce::ModifierKeys keys)
{
    // All three of Ctrl, Alt and Shift must be down; any two are not enough.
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
    // The three table tabs are added first, so Calibration comes last.
    addTabs(kavrin::globalTabs);
    if (calibrationInformation != nullptr)
        addTab("Calibration", new KavrinGlobalCalibrationEditComponent(calibrationInformation.get()));
    finishConstruction();
    // Sets the five buttons from the controller's current state before any step message arrives.
    updateButtons();
}

void KavrinGlobalEditComponent::updateButtons()
{
    // Only a page with the calibration has made the controller.
    const bool enabled = calibrationInformation == nullptr ||
                         kavrin::KavrinCalibStateController::getInstance().allowsOtherActions();
    // Buttons the editor lacks are skipped. In topLeft all five are disabled, and in completed
    // they are enabled again.
    for (const char* name : {"Close", "Open", "Save", "Write", "Receive"})
        if (auto* button = getButton(name))
            button->setEnabled(enabled);
}

void KavrinGlobalEditComponent::handleOtherMessage(const juce::Message& message)
{
    const auto* m = Message4Param::from(message);
    // The same step broadcast that redraws the calibration tab keeps these buttons in line with
    // the controller.
    if (m != nullptr && m->id == Message4Param::touchPadCalibrationStep)
        updateButtons();
}
