/*
 * Builds the Pelvoy's small scene pages. Each constructor lays out rows of a right-aligned caption
 * and one combo box or slider tied to a parameter number of the selected controls, then calls
 * finishConstruction with the page size. Rows are placed by rowY, so a caption and its widget on
 * the same row line up. The button page reads back its assign type on refresh to enable its other
 * widgets and to switch its number between note and CC text. The knob-select page keeps a panel
 * view choice that lives in PelvoySceneDataAccessor rather than in any scene.
 */
#include "models/pelvoy/PelvoySmallPages.h"

#include "base/MessageEngine.h"
#include "editor/WheelSupportedComboBox.h"
#include "models/controller/ControllerItems.h"
#include "models/pelvoy/PelvoyAccessors.h"
#include "models/pelvoy/PelvoySliders.h"

namespace
{
constexpr int pageWidth = 470;
constexpr int rowHeight = 24;

// Rows are 40 pixels apart below a 20-pixel top margin: row 2 starts at 100, which leaves 16
// pixels under each 24-pixel widget.
int rowY(int row)
{
    return 20 + 40 * row;
}

juce::Rectangle<int> captionBox(int row, int width = 120)
{
    return {20, rowY(row), width, rowHeight};
}

// Widgets start at x 180, clear of a default 120-wide caption at x 20; a wider caption needs a
// larger x, as the MIDI-CI page's 170-wide captions use 230.
juce::Rectangle<int> widgetBox(int row, int width, int x = 180)
{
    return {x, rowY(row), width, rowHeight};
}

} // namespace

PelvoyMidiCiEditComponent::PelvoyMidiCiEditComponent(const juce::Array<ParameterInformation*>& selection)
    : ControllerEditPage(selection)
{
    addLabel("Property Exchange Enable", captionBox(0, 170), juce::Justification::centredRight);
    addComboBox("enable", 0, {"Enable", "Disable"}, widgetBox(0, 120, 230));
    addLabel("Program Number Display", captionBox(1, 170), juce::Justification::centredRight);
    addComboBox("Display", 1, {"Displayed", "Not Displayed"}, widgetBox(1, 120, 230));
    finishConstruction(pageWidth, 300);
}

PelvoyKeyEditComponent::PelvoyKeyEditComponent(const juce::Array<ParameterInformation*>& selection)
    : ControllerEditPage(selection)
{
    addLabel("MIDI Channel", captionBox(0), juce::Justification::centredRight);
    addComboBox("MIDICh", 0, channelItems(true), widgetBox(0, 104));
    addLabel("Octave", captionBox(1), juce::Justification::centredRight);
    addSlider("Octave", 1, -3, 3, 1, widgetBox(1, 104));
    addLabel("Transpose", captionBox(2), juce::Justification::centredRight);
    addSlider("Transpose", 2, -12, 12, 1, widgetBox(2, 104));
    finishConstruction(pageWidth, 250);
}

PelvoyWheelEditComponent::PelvoyWheelEditComponent(const juce::Array<ParameterInformation*>& selection)
    : ControllerEditPage(selection)
{
    addLabel("MIDI Channel", captionBox(0), juce::Justification::centredRight);
    addComboBox("MidiCh", 0, channelItems(true), widgetBox(0, 104));
    addLabel("CC Number", captionBox(1), juce::Justification::centredRight);
    // The mod wheel's CC of the mod mapping; "not mapped" (255) shows as 1.
    addSlider("CCNumber", 26, 0, 127, 1, widgetBox(1, 104), 20,
              [](int stored) { return stored > 127 ? 1 : stored; });
    addLabel("Lower Value", captionBox(2), juce::Justification::centredRight);
    addSlider("MinValue", 1, 0, 127, 1, widgetBox(2, 104));
    addLabel("Upper Value", captionBox(3), juce::Justification::centredRight);
    addSlider("MaxValue", 2, 0, 127, 1, widgetBox(3, 104));
    finishConstruction(pageWidth, 250);
}

PelvoyKnobEditComponent::PelvoyKnobEditComponent(const juce::Array<ParameterInformation*>& selection)
    : ControllerEditPage(selection)
{
    addLabel("MIDI Channel", captionBox(0), juce::Justification::centredRight);
    addComboBox("MIDIChannel", 0, channelItems(true), widgetBox(0, 104));
    addLabel("Left Value", captionBox(1), juce::Justification::centredRight);
    addSlider("MinValue", 1, 0, 127, 1, widgetBox(1, 104));
    addLabel("Right Value", captionBox(2), juce::Justification::centredRight);
    addSlider("MaxValue", 2, 0, 127, 1, widgetBox(2, 104));
    finishConstruction(pageWidth, 250);
}

PelvoyButtonEditComponent::PelvoyButtonEditComponent(const juce::Array<ParameterInformation*>& selection)
    : ControllerEditPage(selection)
{
    addLabel("MIDI Channel", captionBox(0), juce::Justification::centredRight);
    addComboBox("midich", 0, channelItems(true), widgetBox(0, 104));
    addLabel("Assign Type", captionBox(1), juce::Justification::centredRight);
    assignType = &addComboBox("AssignType", 1, {"No Assign", "Control Change", "Note"}, widgetBox(1, 120));
    assignType->addSeparator();
    addLabel("Note/CC Number", captionBox(2), juce::Justification::centredRight);
    // number stays null if the slider handed back is not a NoteCcSlider; refresh checks for that.
    number = dynamic_cast<NoteCcSlider*>(
        &addSlider(std::make_unique<NoteCcSlider>("CCNumber"), 3, 0, 127, 1, widgetBox(2, 104)));
    addLabel("Off Value", captionBox(3), juce::Justification::centredRight);
    addSlider("OffValue", 4, 0, 127, 1, widgetBox(3, 104));
    addLabel("On Value", captionBox(4), juce::Justification::centredRight);
    addSlider("OnValue", 5, 0, 127, 1, widgetBox(4, 104));
    addLabel("Button Behavior", captionBox(5), juce::Justification::centredRight);
    addComboBox("Behavior", 2, {"Toggle", "Momentary"}, widgetBox(5, 120));
    finishConstruction(pageWidth, 250);
}

void PelvoyButtonEditComponent::refresh()
{
    ControllerEditPage::refresh();
    // Buttons that disagree count as sending control changes.
    const int assign = isParameterCommon(1) ? getParameter(1) : 1;
    // With No Assign every other child, captions included, is disabled; assignType itself stays
    // enabled so the choice can be changed back.
    for (auto* child : getChildren())
        if (child != assignType)
            child->setEnabled(assign != 0);
    if (number != nullptr)
    {
        number->noteMode = assign == 2;
        // updateText redraws the number in the new mode, so the shown text switches between note
        // name and CC number at once.
        number->updateText();
    }
}

PelvoyKnobSelectEditComponent::PelvoyKnobSelectEditComponent(
    const juce::Array<ParameterInformation*>& selection)
    : ControllerEditPage(selection)
{
    juce::StringArray items;
    // One item per bank of eight: bank 0 is "Knob CC 0~7", bank 1 "Knob CC 8~15".
    for (int b = 0; b < PelvoySceneDataAccessor::numKnobBanks; ++b)
        items.add("Knob CC " + juce::String(8 * b) + "~" + juce::String(8 * b + 7));
    addLabel("Knob Select", captionBox(0), juce::Justification::centredRight);
    // -1 stands where the other pages give a parameter number; the box's selection is set by
    // refresh and acted on by comboBoxChanged.
    bank = &addComboBox("KnobSelect", -1, items, widgetBox(0, 130));
    finishConstruction(pageWidth, 250);
}

void PelvoyKnobSelectEditComponent::refresh()
{
    ControllerEditPage::refresh();
    if (bank != nullptr)
        bank->setSelectedItemIndex(PelvoySceneDataAccessor::getKnobBank(), juce::dontSendNotification);
}

void PelvoyKnobSelectEditComponent::comboBoxChanged(juce::ComboBox* box)
{
    // Which knobs the panel shows is a choice of view: it changes no scene
    // and is no undo step; the panel follows on message 1.
    const int chosen = box != nullptr ? box->getSelectedItemIndex() : -1;
    // Changes from other boxes and an empty selection (index -1) are ignored.
    if (box != bank || chosen < 0)
        return;
    PelvoySceneDataAccessor::setKnobBank(chosen);
    postBroadcastMessage(Message4Param::dataChanged);
}
