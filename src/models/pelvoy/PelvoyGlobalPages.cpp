#include "models/pelvoy/PelvoyGlobalPages.h"

#include "editor/ParameterSlider.h"
#include "editor/WheelSupportedComboBox.h"
#include "framework/CurrentDeviceEnvironment.h"
#include "framework/DataCenter.h"
#include "framework/DeviceEnvironment.h"
#include "framework/GlobalData.h"
#include "framework/GlobalParameterDataAccessor.h"
#include "models/controller/ControllerItems.h"
#include "models/pelvoy/PelvoyAccessors.h"
#include "models/pelvoy/PelvoyModelSpec.h"
#include "models/pelvoy/PelvoyParameterTables.h"
#include "models/pelvoy/PelvoySliders.h"
#include "models/pelvoy/SetChordSetNameAction.h"

namespace
{
constexpr int tabWidth = 650;
constexpr int tabHeight = 380;

juce::Rectangle<int> tabCaption(int y)
{
    return {140, y, 140, 24};
}

juce::Rectangle<int> tabWidget(int y, int width)
{
    return {325, y, width, 24};
}

const char* const keyNames[] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
} // namespace

// General and keyboard ----------------------------------------------------

PelvoyGlobalGeneralEditComponent::PelvoyGlobalGeneralEditComponent(const ParameterInformation* tab)
    : ControllerGlobalFormTab(tab, tabWidth, tabHeight)
{
    addItemLabel("Global MIDI Channel", tabCaption(60));
    addChooser("MIDICh", 0, channelItems(false), tabWidget(60, 88));
    addItemLabel("Controller Mode", tabCaption(100));
    addChooser("ControllerMode", 1,
               {"Assignable", "Logic", "GarageBand", "Live", "FL Studio", "Cubase", "Studio One",
                "D.Performer", "Pro Tools", "Cakewalk"},
               tabWidget(100, 120));
    addItemLabel("Contrast", tabCaption(140));
    addSlider(
        "Contrast", 2, 1, 10, tabWidget(140, 88), 45, -1, [](int stored) { return stored + 1; },
        [](int shown) { return shown - 1; });
    addItemLabel("Auto Power Off", tabCaption(180));
    addChooser("AutoPowerOff", 3, {"Disabled", "1 hour", "2 hours", "3 hours", "4 hours"}, tabWidget(180, 88))
        .addSeparator();
    addItemLabel("Auto Screen Off", tabCaption(220));
    addChooser("AutoScreenOff", 4,
               {"Disabled", "1 min", "5 min", "15 min", "30 min", "1 hour", "2 hours", "3 hours", "4 hours"},
               tabWidget(220, 88));
    finishConstruction();
}

PelvoyGlobalKeyboardEditComponent::PelvoyGlobalKeyboardEditComponent(const ParameterInformation* tab)
    : ControllerGlobalFormTab(tab, tabWidth, tabHeight)
{
    addItemLabel("Velocity Curve", tabCaption(60));
    addSlider("VelocityCurve", 1, -10, 10, tabWidget(60, 88));
    addItemLabel("AT Mode", tabCaption(100));
    addChooser("ATMode", 2, {"Off", "Channel", "Polyphonic", "MPE"}, tabWidget(100, 110));
    addItemLabel("AT Curve", tabCaption(140));
    addSlider("ATCurve", 3, -10, 10, tabWidget(140, 88));
    addItemLabel("AT Threshold", tabCaption(180));
    addSlider("ATThreshold", 4, 0, 127, tabWidget(180, 88));
    addItemLabel("AT Max", tabCaption(220));
    addSlider("ATMax", 5, 0, 127, tabWidget(220, 88));
    finishConstruction();
}

// Pedals --------------------------------------------------------------------

PelvoyGlobalPedalEditComponent::PelvoyGlobalPedalEditComponent(const ParameterInformation* tab)
    : ControllerGlobalFormTab(tab, tabWidth, tabHeight)
{
    const juce::StringArray modes{"Damper", "Expression", "CC", "Program Up", "Program Down"};
    for (int pedal = 0; pedal < 2; ++pedal)
    {
        const int captionX = pedal == 0 ? 40 : 325, widgetX = pedal == 0 ? 160 : 445;
        const int first = 4 * pedal;
        const auto number = juce::String(pedal + 1);
        addItemLabel("Pedal " + number + " Type", {captionX, 60, 100, 24});
        auto& type = addChooser("P" + number + "AssignType", first, {"Damper Pedal", "Exp. Pedal"},
                                {widgetX, 60, 120, 24});
        if (pedal == 0)
            type.addSeparator();
        addItemLabel("Pedal " + number + " Mode", {captionX, 100, 100, 24});
        addChooser("P" + number + "AssignMode", first + 1, modes, {widgetX, 100, 120, 24});
        addItemLabel("Pedal " + number + " CC#", {captionX, 140, 100, 24});
        addSlider(std::make_unique<PelvoyPedalCcSlider>("P" + number + "CCNumber"), first + 2, 0, 119,
                  {widgetX, 140, 88, 24});
        addItemLabel("Pedal " + number + " Curve", {captionX, 180, 100, 24});
        addSlider("P" + number + "Curve", first + 3, -10, 10, {widgetX, 180, 88, 24});
    }
    finishConstruction();
}

void PelvoyGlobalPedalEditComponent::refresh()
{
    ControllerGlobalFormTab::refresh();
    // A pedal's CC number applies only while it sends control changes.
    for (int pedal = 0; pedal < 2; ++pedal)
        if (auto* number = findWidget("P" + juce::String(pedal + 1) + "CCNumber"))
            number->setEnabled(readValue(4 * pedal + 1) == 2);
}

// User chord sets ------------------------------------------------------------

PelvoyGlobalUserChordSetEditComponent::PelvoyGlobalUserChordSetEditComponent(const ParameterInformation* tab)
    : ControllerGlobalFormTab(tab, 630, tabHeight)
{
    juce::StringArray sets;
    for (int set = 0; set < pelvoy::chordSetCount; ++set)
        sets.add("Chord" + juce::String(33 + set));
    // The set shown is the page's own choice, not a global parameter.
    setSelector = &addChooser("ChordSelect", -1, sets, {120, 20, 100, 24});
    addItemLabel("Chord Set", {20, 20, 80, 24});

    nameEditor = std::make_unique<juce::TextEditor>("ChordSetName");
    nameEditor->setMultiLine(false);
    nameEditor->setBounds(380, 20, 150, 24);
    addAndMakeVisible(*nameEditor);
    addItemLabel("Chord Set Name", {260, 20, 100, 24});

    noteSliders.reserve((size_t) pelvoy::chordCount * 8);
    for (int set = 0; set < pelvoy::chordSetCount; ++set)
        for (int key = 0; key < pelvoy::chordsPerSet; ++key)
            for (int note = 0; note < 8; ++note)
            {
                auto slider = std::make_unique<PelvoyUserChordSlider>("chordSlider", set, key, note);
                slider->setSliderStyle(juce::Slider::IncDecButtons);
                slider->setIncDecButtonsMode(juce::Slider::incDecButtonsDraggable_Vertical);
                slider->setTextBoxStyle(juce::Slider::TextBoxLeft, false, 40, 20);
                slider->setRange(0, 127, 1);
                slider->addListener(this);
                const int column = key % 6;
                const int bottom = key < 6 ? 180 : 340;
                slider->setBounds(30 + 100 * column, bottom - 16 * note, 90, 16);
                addChildComponent(*slider);
                noteSliders.push_back(std::move(slider));
            }
    for (int key = 0; key < pelvoy::chordsPerSet; ++key)
        addLabel(juce::String("key") + keyNames[key], {40 + 100 * (key % 6), key < 6 ? 200 : 360, 60, 24},
                 juce::Justification::centred, juce::Font(15.0f, juce::Font::plain));
    nameEditor->addListener(this);
    finishConstruction();
}

PelvoyGlobalUserChordSetEditComponent::~PelvoyGlobalUserChordSetEditComponent()
{
    nameEditor->removeListener(this);
}

PelvoyUserChordSlider* PelvoyGlobalUserChordSetEditComponent::getNoteSlider(int set, int key, int note) const
{
    if (set < 0 || set >= pelvoy::chordSetCount || key < 0 || key >= pelvoy::chordsPerSet || note < 0 ||
        note >= 8)
        return nullptr;
    return noteSliders[(size_t) ((set * pelvoy::chordsPerSet + key) * 8 + note)].get();
}

int PelvoyGlobalUserChordSetEditComponent::chordValue(int element, int parameter) const
{
    const CurrentGlobalData target;
    return target.found() ? target.accessor->getValue(target.data, PelvoyGlobalDataParameterTable::chordGroup,
                                                      element, parameter)
                          : 0;
}

void PelvoyGlobalUserChordSetEditComponent::refresh()
{
    setSelector->setSelectedItemIndex(currentSet, juce::dontSendNotification);
    for (const auto& slider : noteSliders)
        slider->setVisible(slider->chordSetIndex == currentSet);

    GlobalData* global = nullptr;
    if (auto* accessor = PelvoyGlobalParameterDataAccessor::findCurrent(global))
    {
        const auto name = accessor->getChordSetName(global, currentSet);
        if (name != nameEditor->getText())
            nameEditor->setText(name, juce::dontSendNotification);
    }

    for (int key = 0; key < pelvoy::chordsPerSet; ++key)
    {
        const int element = pelvoy::chordsPerSet * currentSet + key;
        const int count = chordValue(element, 0);
        for (int note = 0; note < 8; ++note)
        {
            auto* slider = getNoteSlider(currentSet, key, note);
            slider->setEnabled(note <= count);
            slider->setValue(note < count ? chordValue(element, note + 1) : 0, juce::dontSendNotification);
        }
    }
}

void PelvoyGlobalUserChordSetEditComponent::comboBoxChanged(juce::ComboBox* box)
{
    if (box != setSelector || box->getSelectedItemIndex() < 0)
        return;
    currentSet = box->getSelectedItemIndex();
    refresh();
}

void PelvoyGlobalUserChordSetEditComponent::sliderValueChanged(juce::Slider* moved)
{
    const auto* slider = dynamic_cast<const PelvoyUserChordSlider*>(moved);
    if (slider == nullptr || slider->chordSetIndex != currentSet)
        return;
    constexpr int chords = PelvoyGlobalDataParameterTable::chordGroup;
    const int element = pelvoy::chordsPerSet * currentSet + slider->chordKeyIndex;
    const int note = slider->noteIndex;
    const int value = (int) slider->getValue();
    const int count = chordValue(element, 0);
    if (value > 0 && count <= note)
        setGlobalParameterOf(chords, element, 0, note + 1);
    else if (value == 0)
        setGlobalParameterOf(chords, element, 0, note);
    setGlobalParameterOf(chords, element, note + 1, value);
}

void PelvoyGlobalUserChordSetEditComponent::textEditorTextChanged(juce::TextEditor& editor)
{
    textEditorReturnKeyPressed(editor);
}

void PelvoyGlobalUserChordSetEditComponent::textEditorReturnKeyPressed(juce::TextEditor& editor)
{
    const CurrentGlobalData target;
    auto* undoManager = getEditorUndoManager();
    if (!target.found() || undoManager == nullptr || getInformation() == nullptr)
        return;
    undoManager->beginNewTransaction("SetChordSetName");
    undoManager->perform(
        new SetChordSetNameAction(target.environment, *getInformation(), editor.getText(), currentSet),
        "SetChordSetName");
}

// The page ---------------------------------------------------------------------

PelvoyGlobalEditComponent::PelvoyGlobalEditComponent()
    : ControllerGlobalEditor(juce::Colour(0xff646464),
                             {700, 500, {25, 20, 650, 420}, 450, {120, 210, 320, 410, 500}}),
      tabRecords{ParameterInformation(1, 0, 0), ParameterInformation(2, 1, 0), ParameterInformation(3, 2, 0),
                 ParameterInformation(4, 4, 0)}
{
    addTab("General", new PelvoyGlobalGeneralEditComponent(&tabRecords[0]));
    addTab("Keyboard", new PelvoyGlobalKeyboardEditComponent(&tabRecords[1]));
    addTab("Pedal", new PelvoyGlobalPedalEditComponent(&tabRecords[2]));
    auto* userChordArea = new juce::Viewport("UserChordArea");
    userChordArea->setViewedComponent(new PelvoyGlobalUserChordSetEditComponent(&tabRecords[3]), true);
    addTab("User Chord Set", userChordArea);
    finishConstruction();
}
