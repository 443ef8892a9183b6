#pragma once

#include "framework/ParameterInformation.h"
#include "models/controller/ControllerGlobalTab.h"
#include "models/pelvoy/PelvoyData.h"

#include <memory>
#include <vector>

class PelvoyUserChordSlider;

// One of the 32 user chord sets at a time: its name (an undo step per
// change) and the chords of its twelve keys.
class PelvoyGlobalUserChordSetEditComponent final : public ControllerGlobalTab,
                                                    public juce::TextEditor::Listener
{
public:
    explicit PelvoyGlobalUserChordSetEditComponent(const ParameterInformation* tab);
    ~PelvoyGlobalUserChordSetEditComponent() override;

    void refresh() override;
    void comboBoxChanged(juce::ComboBox*) override;
    void sliderValueChanged(juce::Slider*) override;
    void textEditorTextChanged(juce::TextEditor&) override;
    void textEditorReturnKeyPressed(juce::TextEditor&) override;

    int getCurrentSet() const { return currentSet; }
    PelvoyUserChordSlider* getNoteSlider(int set, int key, int note) const;

private:
    // A value of the current set's chord of the key element.
    int chordValue(int element, int parameter) const;

    int currentSet = 0;
    juce::ComboBox* setSelector = nullptr;
    std::unique_ptr<juce::TextEditor> nameEditor;
    std::vector<std::unique_ptr<PelvoyUserChordSlider>> noteSliders; // [set][key][note]
};
