#pragma once

#include "models/controller/ControllerEditPage.h"

class NoteCcSlider;

// The Pelvoy's small scene pages: a column of captions and one widget per
// parameter of the selected controls.

class PelvoyMidiCiEditComponent final : public ControllerEditPage
{
public:
    explicit PelvoyMidiCiEditComponent(const juce::Array<ParameterInformation*>& selection);
};

class PelvoyKeyEditComponent final : public ControllerEditPage
{
public:
    explicit PelvoyKeyEditComponent(const juce::Array<ParameterInformation*>& selection);
};

class PelvoyWheelEditComponent final : public ControllerEditPage
{
public:
    explicit PelvoyWheelEditComponent(const juce::Array<ParameterInformation*>& selection);
};

class PelvoyKnobEditComponent final : public ControllerEditPage
{
public:
    explicit PelvoyKnobEditComponent(const juce::Array<ParameterInformation*>& selection);
};

// A button's widgets are enabled while it sends something; its number is a
// note name while it sends notes.
class PelvoyButtonEditComponent final : public ControllerEditPage
{
public:
    explicit PelvoyButtonEditComponent(const juce::Array<ParameterInformation*>& selection);
    void refresh() override;

private:
    juce::ComboBox* assignType = nullptr;
    NoteCcSlider* number = nullptr;
};

// The bank of eight knobs the panel shows: a view choice, not scene data.
class PelvoyKnobSelectEditComponent final : public ControllerEditPage
{
public:
    explicit PelvoyKnobSelectEditComponent(const juce::Array<ParameterInformation*>& selection);
    void refresh() override;
    void comboBoxChanged(juce::ComboBox*) override;

private:
    juce::ComboBox* bank = nullptr;
};
