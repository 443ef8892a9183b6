#pragma once

#include "quarro/gui/QuarroButtons.h"
#include "quarro/gui/QuarroLookAndFeel.h"
#include "quarro/gui/QuarroPads.h"
#include "quarro/gui/Quarro_TextEditLabelComponent.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <memory>

namespace tessary_editor::quarro
{
struct Quarro_ParamDescriptor;
namespace data
{
class Quarro_ProgramData;
}
} // namespace tessary_editor::quarro

// The editor of one FX slot of the current program: eight parameter cells
// (name, MIN, value and MAX, CURVE, POLARITY, ASSIGN), the slot's type and
// switches, its release and gain, the X/Y and depth pads with their typed
// values, and the REVERT, CLEAR, COPY TO and SWAP commands. Every change is
// one edit of the core's FX editor; the controls show only what the data
// holds after the next refresh. Laid out once at fixed bounds. Message thread.
class Quarro_FXParameterEditComponent : public juce::Component,
                                        public juce::ChangeListener,
                                        public juce::ComboBox::Listener,
                                        public juce::Slider::Listener,
                                        public juce::Button::Listener
{
public:
    static constexpr int rows = 8;
    static constexpr int width = 1018;
    static constexpr int height = 604;

    Quarro_FXParameterEditComponent();
    ~Quarro_FXParameterEditComponent() override;

    void paint(juce::Graphics& g) override;
    void resized() override {}
    void changeListenerCallback(juce::ChangeBroadcaster* source) override;
    void comboBoxChanged(juce::ComboBox* box) override;
    void sliderValueChanged(juce::Slider* slider) override;
    void buttonClicked(juce::Button* button) override;

    // The SLOT FX list: the 35 built-in types, the loaded user units, SILENT.
    void fillSlotFXChoices();
    // Shows slot `slotIndex` of the current program, without notifications.
    void updateFromData();
    // Shows the pad position the slot stands at.
    void refreshXYPad();
    // Puts the pad back where the slot returns to after a release.
    void restorePadPosition();

    // The click and value-entry handlers the constructor installs.
    void onPolarityButton(int row, int polarity) { dispatchParameterPolarity(row, polarity); }
    void onAssignButton(int row, int assign) { dispatchParameterAssign(row, assign); }
    void onFXOnOffButton();
    void onXYFreezeButton();
    void onDepthFreezeButton();
    void onDepthValueEntered();
    void onXValueEntered();
    void onYValueEntered();
    // Edits of a parameter of the FX slot shown in the FX editor.
    static void dispatchParameterPolarity(int row, int polarity);
    static void dispatchParameterAssign(int row, int assign);

    // OUT GAIN as dB with one decimal ("-12.0dB" ... " 0.0dB" ... "12.0dB").
    static juce::String formatOutGain(int value);

    // The FX slot this editor is for (0-3), set by the FX editor once.
    int slotIndex = -1;
    // The SLOT FX item id of SILENT.
    int silentItemId = 36;

private:
    template <typename T> using Row = std::array<std::unique_ptr<T>, rows>;

    void build();
    void buildCells();
    void buildSlotControls();
    void installHandlers();
    void clearRow(int row);
    void setRowEnabled(bool enabled, int row);
    void setSlotControlsEnabled(bool enabled);
    void showParameterRow(int row, const tessary_editor::quarro::data::Quarro_ProgramData& program,
                          const uint8_t* identity, const tessary_editor::quarro::Quarro_ParamDescriptor& d);
    void applyTypedValue(Quarro_TextEditLabelComponent& field, juce::Slider& slider, int axis);
    void runSlotCommand(juce::Button* button);

public:
    QuarroLookAndFeel lookAndFeel;
    std::array<Quarro_SlotButton*, rows> uniButtons{};
    std::array<Quarro_SlotButton*, rows> biButtons{};
    std::array<Quarro_SlotButton*, rows> noneButtons{};
    std::array<Quarro_SlotButton*, rows> xButtons{};
    std::array<Quarro_SlotButton*, rows> yButtons{};
    std::array<Quarro_SlotButton*, rows> depthButtons{};
    std::unique_ptr<Quarro_OnOffButton> fxOnOffButton;
    std::unique_ptr<Quarro_OnOffButton> xyFreezeButton;
    std::unique_ptr<Quarro_OnOffButton> depthFreezeButton;
    std::unique_ptr<juce::Slider> padXSlider;
    std::unique_ptr<juce::Slider> padYSlider;
    std::unique_ptr<juce::Slider> depthSlider;
    Quarro_VerticalPad verticalPad;
    std::unique_ptr<Quarro_XyPad> xyPad;
    bool lastPadTouchState = false;

    Row<juce::Label> parameterNameLabels;
    Row<juce::Label> minLabels;
    Row<juce::Slider> minSliders;
    Row<juce::Label> minTexts;
    Row<juce::Slider> rotarySliders;
    Row<juce::Label> rotaryTexts;
    Row<juce::Label> maxLabels;
    Row<juce::Slider> maxSliders;
    Row<juce::Label> maxTexts;
    Row<juce::Label> curveLabels;
    Row<juce::ComboBox> curveCombos;
    Row<juce::Label> polarityLabels;
    Row<Quarro_SlotButton> polarityUniButtons;
    Row<Quarro_SlotButton> polarityBiButtons;
    Row<juce::Label> assignLabels;
    Row<Quarro_SlotButton> assignNoneButtons;
    Row<Quarro_SlotButton> assignXButtons;
    Row<Quarro_SlotButton> assignYButtons;
    Row<Quarro_SlotButton> assignDepthButtons;

    std::unique_ptr<juce::Label> slotFXLabel;
    std::unique_ptr<juce::Label> inSelectLabel;
    std::unique_ptr<juce::Label> releaseTimeLabel;
    std::unique_ptr<juce::ComboBox> slotSelectCombo;
    std::unique_ptr<juce::ComboBox> inSelectCombo;
    std::unique_ptr<juce::Label> onLabel;
    std::unique_ptr<juce::Label> releaseModeLabel;
    std::unique_ptr<juce::ComboBox> releaseModeCombo;
    std::unique_ptr<juce::Slider> outGainSlider;
    std::unique_ptr<juce::Label> outGainLabel;
    std::unique_ptr<juce::Label> xyFreezeLabel;
    std::unique_ptr<juce::Label> depthPositionLabel;
    std::unique_ptr<juce::Label> yPositionLabel;
    std::unique_ptr<juce::Label> xPositionLabel;
    std::unique_ptr<juce::TextButton> revertButton;
    std::unique_ptr<juce::TextButton> clearButton;
    std::unique_ptr<juce::TextButton> copyButton;
    std::unique_ptr<juce::TextButton> swapButton;
    std::unique_ptr<juce::ComboBox> swapCombo;
    std::unique_ptr<juce::ComboBox> copyCombo;
    std::unique_ptr<juce::Label> depthFreezeLabel;
    std::unique_ptr<Quarro_TextEditLabelComponent> depthValueLabel;
    std::unique_ptr<Quarro_TextEditLabelComponent> yValueLabel;
    std::unique_ptr<Quarro_TextEditLabelComponent> xValueLabel;
    std::unique_ptr<juce::Slider> releaseSlider;
    std::unique_ptr<juce::Label> outGainText;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(Quarro_FXParameterEditComponent)
};
