#pragma once

#include "framework/ParameterInformation.h"
#include "models/controller/ControllerGlobalTab.h"
#include "models/pelvoy/PelvoyData.h"

#include <memory>
#include <optional>
#include <vector>

class ControllerNameField;
class PelvoyUserChordSlider;

// One of the 32 user chord sets at a time: its name (an undo step per
// change) and the chords of its twelve keys.
class PelvoyGlobalUserChordSetEditComponent final : public ControllerGlobalTab
{
public:
    explicit PelvoyGlobalUserChordSetEditComponent(const ParameterInformation* tab);
    ~PelvoyGlobalUserChordSetEditComponent() override;

    void refresh() override;
    void comboBoxChanged(juce::ComboBox*) override;
    void sliderValueChanged(juce::Slider*) override;

    int getCurrentSet() const { return currentSet; }
    PelvoyUserChordSlider* getNoteSlider(int set, int key, int note) const;

private:
    // A value of the current set's chord of the key element.
    int chordValue(int element, int parameter) const;
    std::vector<std::unique_ptr<juce::UndoableAction>> nameActions(const juce::String& text) const;
    std::optional<juce::String> keptName() const;

    int currentSet = 0;
    juce::ComboBox* setSelector = nullptr;
    std::unique_ptr<ControllerNameField> nameField;
    std::vector<std::unique_ptr<PelvoyUserChordSlider>> noteSliders; // [set][key][note]
};
