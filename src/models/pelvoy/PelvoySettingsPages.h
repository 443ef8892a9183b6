#pragma once

#include "models/controller/ControllerEditPage.h"
#include "models/controller/ControllerSceneNamePage.h"

#include <array>

class NoteCcSlider;

// The chord set with the user sets' names from the global data, strum time
// and direction.
class PelvoyChordEditComponent final : public ControllerEditPage
{
public:
    explicit PelvoyChordEditComponent(const juce::Array<ParameterInformation*>& selection);
    void refresh() override;
    // The global overlay closed: the user sets' names may have changed.
    void handleOtherMessage(const juce::Message& message) override;

private:
    juce::ComboBox* chordSet = nullptr;
};

// The encoder's "REW" and "FF" assignments.
class PelvoyEncoderEditComponent final : public ControllerEditPage
{
public:
    explicit PelvoyEncoderEditComponent(const juce::Array<ParameterInformation*>& selection);
    void refresh() override;

private:
    struct Section
    {
        juce::ComboBox* channel = nullptr;
        juce::ComboBox* type = nullptr;
        NoteCcSlider* number = nullptr;
        int typeParameter = 0;
    };
    void addSection(Section& section, const juce::String& title, const juce::String& prefix,
                    const juce::String& numberCaption, int top, int firstParameter);
    void refreshSection(const Section& section);

    std::array<Section, 2> sections;
};

// The sixteen arpeggiator settings.
class PelvoyArpEditComponent final : public ControllerEditPage
{
public:
    explicit PelvoyArpEditComponent(const juce::Array<ParameterInformation*>& selection);
};

// Scene name, the knob and arp user pages (one knob per value) and the mod mapping.
class PelvoyCommonEditComponent final : public ControllerSceneNamePage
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
