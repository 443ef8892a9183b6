#pragma once

#include "models/controller/ControllerFormPage.h"

// The Pelvoy's scene pages as data; classes remain for its own rules: the
// knob bank shown, the user chord sets' names, the encoder's two
// assignments and the user pages that hold a value once.
namespace pelvoy
{
// The scene name, the knob and arp user pages and the mod mapping.
extern const ControllerFormPage::Layout commonPage;
extern const ControllerFormPage::Layout midiCiPage;
extern const ControllerFormPage::Layout keyPage;
// The mod wheel's CC of the mod mapping; "not mapped" (255) shows as 1.
extern const ControllerFormPage::Layout wheelPage;
extern const ControllerFormPage::Layout knobPage;
// A button's widgets are enabled while it sends something (buttons that
// disagree count as sending control changes); its number is a note name
// while it sends notes.
extern const ControllerFormPage::Layout buttonPage;
// The sixteen arpeggiator settings, in the order of the device's pages.
extern const ControllerFormPage::Layout arpPage;
extern const ControllerFormPage::Layout knobSelectPage;
extern const ControllerFormPage::Layout chordPage;
extern const ControllerFormPage::Layout encoderPage;
} // namespace pelvoy

// The bank of eight knobs the panel shows: a view choice, not scene data.
class PelvoyKnobSelectEditComponent final : public ControllerFormPage
{
public:
    explicit PelvoyKnobSelectEditComponent(const juce::Array<ParameterInformation*>& selection);
    void refresh() override;
    void comboBoxChanged(juce::ComboBox*) override;
};

// The chord set with the user sets' names from the global data, strum time
// and direction.
class PelvoyChordEditComponent final : public ControllerFormPage
{
public:
    explicit PelvoyChordEditComponent(const juce::Array<ParameterInformation*>& selection);
    void refresh() override;
    // The global overlay closed: the user sets' names may have changed.
    void handleOtherMessage(const juce::Message& message) override;
};

// The encoder's "REW" and "FF" assignments, each enabled by its own type.
class PelvoyEncoderEditComponent final : public ControllerFormPage
{
public:
    explicit PelvoyEncoderEditComponent(const juce::Array<ParameterInformation*>& selection);
    void refresh() override;
};

// The common page, whose user pages hold a value on one knob only.
class PelvoyCommonEditComponent final : public ControllerFormPage
{
public:
    explicit PelvoyCommonEditComponent(const juce::Array<ParameterInformation*>& selection);

    void sliderValueChanged(juce::Slider* slider) override;
    void comboBoxChanged(juce::ComboBox* box) override;

    // Takes the value away from every other knob of the user page that holds it.
    void clearDuplicateKnobCc(int parameter, int value);
    void clearDuplicateArpParam(int parameter, int value);

private:
    void clearDuplicates(int first, int last, int parameter, int value);
};
