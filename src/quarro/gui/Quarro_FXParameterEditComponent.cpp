/*
 * Builds the FX slot editor once at fixed pixel bounds. build first runs buildCells, which makes
 * eight repeated parameter cells laid out four across and two down. It then runs
 * buildSlotControls, which makes the slot-wide labels, combos, knobs, commands and the sliders
 * behind the pads. After that, build binds the pads, fills the command targets, sets look-and-feel
 * and off colours, installs click handlers and registers the pad listener. Cell controls are owned
 * by eight-slot Row arrays, and the polarity and assign buttons are also recorded in raw-pointer
 * alias arrays that build and installHandlers read back. Sliders, combos and text buttons report
 * to this component as their listener, while on/off, cell and value-entry controls use lambdas.
 */
#include "quarro/gui/Quarro_FXParameterEditComponent.h"

// How the FX slot editor is built: its controls, their names, texts, ranges,
// styles and fixed bounds, and its background.

namespace
{
using Justification = juce::Justification;

// A cell's controls repeat every 242 pixels across and 184 down.
constexpr int cellStepX = 242;
constexpr int cellStepY = 184;

// Cell k sits in column k % 4 and row k / 4 of the 4 by 2 grid. For k = 5 the offset is 242 across
// and 184 down, so the name label at {27, 96} in cell 0 lands at {269, 280}. Only k in 0-7 falls
// inside the grid that paint draws.
juce::Rectangle<int> cellBounds(juce::Rectangle<int> cell0, int k)
{
    return cell0.translated(cellStepX * (k % 4), cellStepY * (k / 4));
}

// Every label the editor makes uses 16-point Roboto and is not editable by either click kind.
// Black text on a transparent background is set for its text editor colours.
std::unique_ptr<juce::Label> makeFXLabel(const juce::String& name, const juce::String& text, Justification j)
{
    auto label = std::make_unique<juce::Label>(name, text);
    label->setFont(getRobotoFont(16.0f));
    label->setJustificationType(j);
    label->setEditable(false, false, false);
    label->setColour(juce::TextEditor::textColourId, juce::Colour(0xff000000));
    label->setColour(juce::TextEditor::backgroundColourId, juce::Colour(0x00000000));
    return label;
}

// addItemList numbers items from 1, so items[0] gets id 1, and an empty list leaves the box
// showing "(no choices)". The text shown when nothing is selected is empty, and changes reach the
// listener's comboBoxChanged.
std::unique_ptr<juce::ComboBox> makeFXCombo(const juce::String& name, juce::ComboBox::Listener* listener,
                                            const juce::StringArray& items)
{
    auto box = std::make_unique<juce::ComboBox>(name);
    box->setEditableText(false);
    box->setJustificationType(Justification::centredLeft);
    box->setTextWhenNothingSelected({});
    box->setTextWhenNoChoicesAvailable("(no choices)");
    box->addItemList(items, 1);
    box->addListener(listener);
    return box;
}

// Every slider here covers 0 to 1023 in whole steps, 1024 values, and reports to the listener's
// sliderValueChanged.
void setFullRange(juce::Slider& slider, juce::Slider::Listener* listener)
{
    slider.setRange(0.0, 1023.0, 1.0);
    slider.addListener(listener);
}

// This is the MIN or MAX control of a cell: a 40 by 19 value box on the left, with +/- buttons
// that can also be dragged up and down to change the value.
std::unique_ptr<juce::Slider> makeIncDecSlider(const juce::String& name, juce::Slider::Listener* listener,
                                               juce::LookAndFeel& lookAndFeel)
{
    auto slider = std::make_unique<juce::Slider>(name);
    setFullRange(*slider, listener);
    slider->setSliderStyle(juce::Slider::IncDecButtons);
    slider->setTextBoxStyle(juce::Slider::TextBoxLeft, false, 40, 19);
    slider->setIncDecButtonsMode(juce::Slider::incDecButtonsDraggable_Vertical);
    slider->setLookAndFeel(&lookAndFeel);
    return slider;
}

// valueKnob picks the cell value style, with a 40 by 19 box and its own rotary arc. Otherwise the
// slot knobs get a 36 by 18 box with a transparent outline and the default arc.
std::unique_ptr<juce::Slider> makeKnob(const juce::String& name, juce::Slider::Listener* listener,
                                       juce::LookAndFeel& lookAndFeel, bool valueKnob)
{
    auto slider = std::make_unique<juce::Slider>(name);
    setFullRange(*slider, listener);
    slider->setSliderStyle(juce::Slider::RotaryHorizontalVerticalDrag);
    if (valueKnob)
    {
        slider->setTextBoxStyle(juce::Slider::TextBoxBelow, false, 40, 19);
        // 1.01 pi to 2.97 pi, as single-precision values.
        slider->setRotaryParameters(3.1730087f, 9.3305302f, true);
    }
    else
    {
        slider->setTextBoxStyle(juce::Slider::TextBoxBelow, false, 36, 18);
        slider->setColour(juce::Slider::textBoxOutlineColourId, juce::Colour(0x00000000));
    }
    slider->setLookAndFeel(&lookAndFeel);
    return slider;
}

// Because ids start at 1, the item beginning "n:" has id n + 1 in both lists; for example "3:
// TOGGLE" is id 4 and "0: FX1" is id 1.
const juce::StringArray curveItems{"0: LINEAR", "1: EXP", "2: LOG", "3: TOGGLE", "4: MIN CLIP", "5: MAX CLIP"};
const juce::StringArray slotTargets{"0: FX1", "1: FX2", "2: FX3", "3: FX4"};

// The labels of a cell: member, component name, text, justification, bounds in cell 0.
struct CellLabel
{
    // Pointer to the Row member the entry fills, so one table drives all nine label kinds through
    // this->*member.
    std::array<std::unique_ptr<juce::Label>, 8> Quarro_FXParameterEditComponent::*member;
    const char* name;
    const char* text;
    Justification justification;
    juce::Rectangle<int> bounds;
};

// The choice buttons of a cell: member, component name, text, bounds in cell 0.
struct CellButton
{
    std::array<std::unique_ptr<Quarro_SlotButton>, 8> Quarro_FXParameterEditComponent::*member;
    // Pointer to the raw-pointer group the same buttons are copied into, which build and
    // installHandlers read later.
    std::array<Quarro_SlotButton*, 8> Quarro_FXParameterEditComponent::*alias;
    const char* name;
    const char* text;
    juce::Rectangle<int> bounds;
};

using SlotEditor = Quarro_FXParameterEditComponent;
} // namespace

Quarro_FXParameterEditComponent::Quarro_FXParameterEditComponent()
{
    build();
}

Quarro_FXParameterEditComponent::~Quarro_FXParameterEditComponent()
{
    // The controls go before the look-and-feel they are drawn with: the cells
    // first, then the slot's own controls and the pads.
    for (auto* row : {&parameterNameLabels, &minLabels, &minTexts, &rotaryTexts, &maxLabels, &maxTexts,
                      &curveLabels, &polarityLabels, &assignLabels})
        for (auto& c : *row)
            c.reset();
    for (auto* row : {&minSliders, &rotarySliders, &maxSliders})
        for (auto& c : *row)
            c.reset();
    for (auto& c : curveCombos)
        c.reset();
    for (auto* row : {&polarityUniButtons, &polarityBiButtons, &assignNoneButtons, &assignXButtons,
                      &assignYButtons, &assignDepthButtons})
        for (auto& c : *row)
            c.reset();
    for (auto* label : {&slotFXLabel, &inSelectLabel, &releaseTimeLabel, &onLabel, &releaseModeLabel, &outGainLabel,
                        &xyFreezeLabel, &depthPositionLabel, &yPositionLabel, &xPositionLabel, &depthFreezeLabel,
                        &outGainText})
        label->reset();
    for (auto* box : {&slotSelectCombo, &inSelectCombo, &releaseModeCombo, &swapCombo, &copyCombo})
        box->reset();
    for (auto* button : {&revertButton, &clearButton, &copyButton, &swapButton})
        button->reset();
    for (auto* field : {&depthValueLabel, &yValueLabel, &xValueLabel})
        field->reset();
    for (auto* slider : {&outGainSlider, &releaseSlider, &padXSlider, &padYSlider, &depthSlider})
        slider->reset();
    for (auto* button : {&fxOnOffButton, &xyFreezeButton, &depthFreezeButton})
        button->reset();
    // The pad's change listener is removed before the pad is freed; the null check covers a pad
    // that was never made.
    if (xyPad != nullptr)
        xyPad->removeChangeListener(this);
    xyPad.reset();
    // verticalPad is a value member, so here it is only detached as a child, not freed.
    removeChildComponent(&verticalPad);
}

void Quarro_FXParameterEditComponent::build()
{
    // The order matters. buildSlotControls makes depthSlider, padXSlider and padYSlider, which the
    // pads are bound to below. swapCombo and copyCombo stay empty until their items are added.
    // installHandlers needs both the cell alias arrays and the value fields.
    buildCells();
    buildSlotControls();

    // The pads and the sliders they drive.
    verticalPad.setSlider(depthSlider.get());
    verticalPad.setThumbSize(13);
    verticalPad.setThumbColours(juce::Colour(0xffdce422), juce::Colour(0xff646464));
    verticalPad.setBackgroundColour(juce::Colour(0xff404040));
    addAndMakeVisible(verticalPad);
    // The 13 pixel pad sits inside the 19 pixel rounded strip that paint draws at x 818, 3 pixels
    // in on each side.
    verticalPad.setBounds(821, 477, 13, 112);
    xyPad = std::make_unique<Quarro_XyPad>();
    // Axis 0 of the X/Y pad drives padXSlider and axis 1 drives padYSlider.
    xyPad->attachSlider(padXSlider.get(), 0);
    xyPad->attachSlider(padYSlider.get(), 1);
    xyPad->setThumbSize(13);
    xyPad->setThumbColours(juce::Colour(0xffdce422), juce::Colour(0xff646464));
    xyPad->setBackgroundColour(juce::Colour(0xff404040));
    addAndMakeVisible(*xyPad);
    xyPad->setBounds(847, 477, 156, 112);

    // Both command targets list FX1 to FX4 as ids 1-4; the SLOT FX list is filled separately by
    // fillSlotFXChoices.
    swapCombo->addItemList(slotTargets, 1);
    copyCombo->addItemList(slotTargets, 1);
    fillSlotFXChoices();

    for (auto* box : {slotSelectCombo.get(), inSelectCombo.get(), releaseModeCombo.get()})
        box->setLookAndFeel(&lookAndFeel);
    for (auto* slider : {releaseSlider.get(), outGainSlider.get(), padXSlider.get(), padYSlider.get(), depthSlider.get()})
        slider->setLookAndFeel(&lookAndFeel);
    for (auto* button : {revertButton.get(), clearButton.get(), copyButton.get(), swapButton.get()})
        button->setLookAndFeel(&lookAndFeel);
    // All 48 cell buttons are reached through their alias groups and get the same grey as the
    // background paint fills.
    for (auto* group : {&uniButtons, &biButtons, &noneButtons, &xButtons, &yButtons, &depthButtons})
        for (auto* button : *group)
            button->setOffColour(juce::Colour(0xff646464));

    installHandlers();
    setSize(width, height);
    // Registered last, once the pad and every control exist; pad changes arrive in
    // changeListenerCallback.
    xyPad->addChangeListener(this);
}

void Quarro_FXParameterEditComponent::buildCells()
{
    const auto centred = Justification::centred;
    const auto right = Justification::centredRight;
    // Bounds are given for cell 0, and cellBounds shifts them to cells 1-7.
    const CellLabel labels[] = {
        {&SlotEditor::parameterNameLabels, "param label", "No Data", centred, {27, 96, 240, 16}},
        {&SlotEditor::minLabels, "param min label", "MIN", centred, {36, 143, 66, 14}},
        {&SlotEditor::minTexts, "param min text", "-", centred, {30, 177, 76, 14}},
        {&SlotEditor::rotaryTexts, "param rotary text", "-", centred, {107, 177, 80, 14}},
        {&SlotEditor::maxLabels, "param max label", "MAX", centred, {192, 143, 66, 14}},
        {&SlotEditor::maxTexts, "param max text", "-", centred, {187, 177, 76, 14}},
        {&SlotEditor::curveLabels, "param curve label", "CURVE", right, {27, 200, 71, 14}},
        {&SlotEditor::polarityLabels, "param polarity label", "POLARITY", right, {27, 222, 71, 14}},
        {&SlotEditor::assignLabels, "param assign label", "ASSIGN", right, {27, 244, 71, 14}},
    };
    const CellButton buttons[] = {
        {&SlotEditor::polarityUniButtons, &SlotEditor::uniButtons, "param polarity slot1 button", "UNI", {156, 222, 25, 14}},
        {&SlotEditor::polarityBiButtons, &SlotEditor::biButtons, "param polarity slot1 button", "BI", {211, 222, 25, 14}},
        {&SlotEditor::assignNoneButtons, &SlotEditor::noneButtons, "param assign slot1 button", "NONE", {131, 244, 42, 14}},
        {&SlotEditor::assignXButtons, &SlotEditor::xButtons, "param assign slot2 button", "X", {174, 244, 14, 14}},
        {&SlotEditor::assignYButtons, &SlotEditor::yButtons, "param assign slot3 button", "Y", {192, 244, 14, 14}},
        {&SlotEditor::assignDepthButtons, &SlotEditor::depthButtons, "param assign slot4 button", "DEPTH", {210, 244, 52, 14}},
    };

    // Fills all eight cells of one label kind through the member pointer, adding each label as a
    // child in cell order.
    auto addLabels = [&](const CellLabel& l)
    {
        for (int k = 0; k < rows; ++k)
        {
            auto& label = (this->*l.member)[(size_t) k];
            label = makeFXLabel(l.name, l.text, l.justification);
            label->setBounds(cellBounds(l.bounds, k));
            addAndMakeVisible(*label);
        }
    };
    // knob true makes the cell value knob and false makes the MIN/MAX inc/dec slider; both report
    // to sliderValueChanged.
    auto addSliders = [&](Row<juce::Slider>& row, const char* name, bool knob, juce::Rectangle<int> bounds)
    {
        for (int k = 0; k < rows; ++k)
        {
            auto& slider = row[(size_t) k];
            slider = knob ? makeKnob(name, this, lookAndFeel, true) : makeIncDecSlider(name, this, lookAndFeel);
            slider->setBounds(cellBounds(bounds, k));
            addAndMakeVisible(*slider);
        }
    };

    // Kind by kind, in the order of the cell table.
    addLabels(labels[0]);
    addLabels(labels[1]);
    addSliders(minSliders, "param min slider", false, {37, 157, 66, 19});
    addLabels(labels[2]);
    addSliders(rotarySliders, "param rotary slider", true, {128, 108, 38, 68});
    addLabels(labels[3]);
    addLabels(labels[4]);
    addSliders(maxSliders, "param max slider", false, {194, 157, 66, 19});
    addLabels(labels[5]);
    addLabels(labels[6]);
    // Each cell's CURVE box lists the six curves as ids 1-6 and has no component name.
    for (int k = 0; k < rows; ++k)
    {
        auto& box = curveCombos[(size_t) k];
        box = makeFXCombo({}, this, curveItems);
        box->setLookAndFeel(&lookAndFeel);
        box->setBounds(cellBounds({121, 197, 135, 19}, k));
        addAndMakeVisible(*box);
    }
    addLabels(labels[7]);
    for (const auto& b : {buttons[0], buttons[1]})
        for (int k = 0; k < rows; ++k)
        {
            auto& button = (this->*b.member)[(size_t) k];
            // The Row owns the button, and the alias group gets a raw copy of the pointer, valid
            // only while the Row entry lives.
            button = std::make_unique<Quarro_SlotButton>(b.text);
            button->setName(b.name);
            button->setBounds(cellBounds(b.bounds, k));
            addAndMakeVisible(*button);
            (this->*b.alias)[(size_t) k] = button.get();
        }
    addLabels(labels[8]);
    for (const auto& b : {buttons[2], buttons[3], buttons[4], buttons[5]})
        for (int k = 0; k < rows; ++k)
        {
            auto& button = (this->*b.member)[(size_t) k];
            button = std::make_unique<Quarro_SlotButton>(b.text);
            button->setName(b.name);
            button->setBounds(cellBounds(b.bounds, k));
            addAndMakeVisible(*button);
            (this->*b.alias)[(size_t) k] = button.get();
        }
}

void Quarro_FXParameterEditComponent::buildSlotControls()
{
    const auto centred = Justification::centred;
    const auto left = Justification::centredLeft;
    const auto right = Justification::centredRight;

    // place sets the bounds before adding the child, so each control appears already in position.
    auto place = [this](juce::Component& c, juce::Rectangle<int> bounds)
    {
        c.setBounds(bounds);
        addAndMakeVisible(c);
    };
    auto label = [&](std::unique_ptr<juce::Label>& member, const char* name, const char* text, Justification j,
                     juce::Rectangle<int> bounds)
    {
        member = makeFXLabel(name, text, j);
        place(*member, bounds);
    };
    // Text buttons report to buttonClicked through this listener, whereas the on/off buttons get
    // onClick lambdas in installHandlers.
    auto textButton = [&](std::unique_ptr<juce::TextButton>& member, const char* name, const char* text,
                          juce::Rectangle<int> bounds)
    {
        member = std::make_unique<juce::TextButton>(name);
        member->setButtonText(text);
        member->addListener(this);
        member->setLookAndFeel(&lookAndFeel);
        place(*member, bounds);
    };
    // The text argument becomes only the component name; the field's onValueEntered handler is set
    // in installHandlers.
    auto valueField = [&](std::unique_ptr<Quarro_TextEditLabelComponent>& member, const char* text,
                          juce::Rectangle<int> bounds)
    {
        member = std::make_unique<Quarro_TextEditLabelComponent>();
        member->setName(text);
        place(*member, bounds);
    };

    fxOnOffButton = std::make_unique<Quarro_OnOffButton>("fx on/off button");
    place(*fxOnOffButton, {63, 61, 13, 13});
    xyFreezeButton = std::make_unique<Quarro_OnOffButton>("xy freeze on/off button");
    place(*xyFreezeButton, {758, 478, 13, 13});
    depthFreezeButton = std::make_unique<Quarro_OnOffButton>("depth freeze on/off button");
    place(*depthFreezeButton, {758, 497, 13, 13});

    // Value holders only: the pads show them.
    for (auto [member, name] : {std::pair{&padXSlider, "pad x position slider"},
                                std::pair{&padYSlider, "pad y position slider"},
                                std::pair{&depthSlider, "fx depth slider"}})
    {
        *member = std::make_unique<juce::Slider>(name);
        // These sliders are never added as children, so they have no bounds and are shown only
        // through the pads. Their changes still reach sliderValueChanged.
        setFullRange(**member, this);
    }

    label(slotFXLabel, "slot fx label", "SLOT FX", left, {122, 60, 64, 16});
    label(inSelectLabel, "in select label", "FX IN SELECT", right, {15, 488, 130, 16});
    label(releaseTimeLabel, "fx release time label", "FX RELEASE TIME", centred, {326, 488, 120, 16});
    // Created empty; build fills it through fillSlotFXChoices.
    slotSelectCombo = makeFXCombo("slot select combo box", this, {});
    slotSelectCombo->setLookAndFeel(&lookAndFeel);
    place(*slotSelectCombo, {189, 60, 186, 19});
    // Ids 1-3 stand for STEREO, MID and SIDE, one above the number each item shows.
    // releaseModeCombo likewise gives THRU id 1 and SILENT id 2.
    inSelectCombo = makeFXCombo("new combo box", this, {"0: STEREO", "1: MID", "2: SIDE"});
    inSelectCombo->setLookAndFeel(&lookAndFeel);
    place(*inSelectCombo, {150, 486, 150, 18});
    label(onLabel, "slot fx label", "ON", centred, {34, 60, 30, 16});
    label(releaseModeLabel, "fx release mode label", "FX RELEASE MODE", right, {15, 558, 130, 16});
    releaseModeCombo = makeFXCombo("new combo box", this, {"0: THRU", "1: SILENT"});
    releaseModeCombo->setLookAndFeel(&lookAndFeel);
    place(*releaseModeCombo, {150, 556, 150, 19});
    outGainSlider = makeKnob("out gain slider", this, lookAndFeel, false);
    place(*outGainSlider, {472, 508, 42, 67});
    label(outGainLabel, "fx output gain label", "OUT GAIN", centred, {433, 488, 120, 16});
    label(xyFreezeLabel, "fx xy freeze label", "XY FREEZE", right, {655, 477, 97, 16});
    label(depthPositionLabel, "depth position label", "DEPTH", right, {655, 524, 97, 16});
    label(yPositionLabel, "y position label", "Y", right, {655, 548, 97, 20});
    label(xPositionLabel, "x position label", "X", right, {655, 572, 97, 18});
    textButton(revertButton, "fx revert button", "REVERT", {923, 13, 80, 24});
    textButton(clearButton, "fx clear button", "CLEAR", {833, 13, 80, 24});
    textButton(copyButton, "copy button", "COPY TO", {105, 13, 80, 24});
    textButton(swapButton, "fx swap button", "SWAP", {360, 13, 80, 24});
    // Their target lists are added in build, after both boxes exist.
    swapCombo = makeFXCombo("fx swap combo box", this, {});
    place(*swapCombo, {270, 16, 75, 18});
    copyCombo = makeFXCombo("fx copy combo box", this, {});
    place(*copyCombo, {15, 16, 75, 18});
    label(depthFreezeLabel, "fx depth freeze label", "DEPTH FREEZE", right, {655, 496, 97, 16});
    valueField(depthValueLabel, "depth position value label", {758, 524, 40, 16});
    valueField(yValueLabel, "y position value label", {758, 548, 40, 16});
    valueField(xValueLabel, "x position value label", {758, 572, 40, 16});
    releaseSlider = makeKnob("fx release slider", this, lookAndFeel, false);
    place(*releaseSlider, {365, 508, 42, 67});
    label(outGainText, "out gain text", "-", centred, {433, 578, 120, 14});
}

void Quarro_FXParameterEditComponent::installHandlers()
{
    depthValueLabel->onValueEntered = [this] { onDepthValueEntered(); };
    yValueLabel->onValueEntered = [this] { onYValueEntered(); };
    xValueLabel->onValueEntered = [this] { onXValueEntered(); };
    // Each lambda captures its cell index k by value, so every button reports its own cell.
    // Polarity 0 is UNI and 1 is BI.
    for (int k = 0; k < rows; ++k)
        uniButtons[(size_t) k]->onClick = [this, k] { onPolarityButton(k, 0); };
    for (int k = 0; k < rows; ++k)
        biButtons[(size_t) k]->onClick = [this, k] { onPolarityButton(k, 1); };
    // Here the assign code is the group's index: 0 NONE, 1 X, 2 Y, 3 DEPTH. For example,
    // yButtons[5] calls onAssignButton(5, 2), which goes straight to dispatchParameterAssign(5,
    // 2).
    const std::array<std::array<Quarro_SlotButton*, rows>*, 4> assignGroups{&noneButtons, &xButtons, &yButtons,
                                                                           &depthButtons};
    for (int a = 0; a < 4; ++a)
        for (int k = 0; k < rows; ++k)
            (*assignGroups[(size_t) a])[(size_t) k]->onClick = [this, k, a] { onAssignButton(k, a); };
    fxOnOffButton->onClick = [this] { onFXOnOffButton(); };
    xyFreezeButton->onClick = [this] { onXYFreezeButton(); };
    depthFreezeButton->onClick = [this] { onDepthFreezeButton(); };
}

void Quarro_FXParameterEditComponent::paint(juce::Graphics& g)
{
    // The base grey is the same colour the cell buttons use when off.
    g.fillAll(juce::Colour(0xff646464));
    g.setColour(juce::Colour(0xff404040));
    // Rounded strip behind verticalPad, 3 pixels wider on each side than the 13 pixel pad at x
    // 821.
    g.fillRoundedRectangle(818.0f, 477.0f, 19.0f, 112.0f, 10.0f);
    g.setColour(juce::Colour(0xff2d2d2d));
    // Dark panel behind the eight cells.
    g.fillRect(15, 50, 988, 412);
    g.setColour(juce::Colour(0xff404040));
    // Vertical separators between the four cell columns, 242 pixels apart, in both cell rows. The
    // horizontal lines at y 268 split the two rows, one 240 pixel line per column, each starting
    // at its cell's x.
    for (int y : {86, 270})
        for (int x : {267, 751, 509})
            g.fillRect(x, y, 2, 182);
    for (int x : {27, 269, 511, 753})
        g.fillRect(x, 268, 240, 2);
}
