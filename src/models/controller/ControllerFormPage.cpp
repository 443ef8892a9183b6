/*
 * Builds a page from a Layout table: captions become painted labels, each Field becomes a combo
 * box, a slider or the scene name text field, and the field at gateField becomes the gate. The
 * base class shows, enables and writes the boxes and sliders. After each base refresh this class
 * sets the note-name mode of note number sliders, the boxes that show the first selected control's
 * value, and the scene name the accessor kept. The scene name field is outside the base's widget
 * list, so it writes through the undo actions made here.
 */
#include "models/controller/ControllerFormPage.h"

#include "editor/ParameterSlider.h"
#include "editor/WheelSupportedComboBox.h"
#include "framework/CurrentDeviceEnvironment.h"
#include "framework/DataCenter.h"
#include "framework/DeviceEnvironment.h"
#include "framework/SceneDataAccessor.h"
#include "framework/SetSceneNameAction.h"
#include "models/controller/ControllerCaptions.h"
#include "models/controller/ControllerItems.h"
#include "models/controller/ControllerNameField.h"
#include "models/controller/NoteCcSlider.h"

namespace
{
// Every value matches anyGate. Otherwise only values 0 to 31 with their bit set match, so a
// negative or larger gate value never matches and never shifts past the width. Example: gateIs(1,
// 3) is 0b1010, so value 3 matches and 2 does not.
bool inGates(unsigned gates, int value)
{
    return gates == ControllerFormPage::anyGate || (value >= 0 && value < 32 && (gates & (1u << value)) != 0);
}

// A null map gives an empty conversion, which leaves the base to use the item position or slider
// value unchanged.
ControllerEditPage::Conversion conversion(ControllerFormPage::ValueMap map)
{
    if (map == nullptr)
        return {};
    return map;
}
} // namespace

ControllerFormPage::ControllerFormPage(const juce::Array<ParameterInformation*>& selection,
                                       const Layout& layout, bool finish)
    : ControllerEditPage(selection), labelsLeftAligned(layout.labelsLeftAligned),
      keptWithoutScene(layout.keptWithoutScene), dividers(layout.dividers),
      dividerColour(layout.dividerColour), noteModeOnlyWhileCommon(layout.noteModeOnlyWhileCommon)
{
    // The rule is set before any caption or field is added, because showWhile only governs what is
    // added after it.
    if (layout.shownWhile != nullptr)
        showWhile(layout.shownWhile);
    for (const auto& caption : layout.captions)
        addCaption(caption);
    WheelSupportedComboBox* gateBox = nullptr;
    for (const auto& field : layout.fields)
    {
        auto& widget = addField(field);
        // A field's index is its distance from the start of the table. A gate field that is not a
        // box leaves gateBox null, and the page is then ungated.
        if (&field - layout.fields.data() == layout.gateField)
            gateBox = dynamic_cast<WheelSupportedComboBox*>(&widget);
    }
    if (gateBox != nullptr)
        gateOnAssignType(*gateBox, layout.fields[(size_t) layout.gateField].parameter, layout.mixedGate);
    // A subclass passes false so that it can add its own rows and rules before the first refresh.
    if (finish)
        finishConstruction(layout.width, layout.height);
}

ControllerFormPage::~ControllerFormPage() = default;

void ControllerFormPage::addCaption(const Caption& caption)
{
    const auto justification = captionJustification(caption.align, labelsLeftAligned);
    const auto style = caption.bold ? juce::Font::bold : juce::Font::plain;
    // A named typeface takes the caption's style; otherwise a bold caption gets the default font
    // made bold, and a plain one the default font through the height overload.
    if (caption.typeface != nullptr)
        addLabel(caption.text, caption.area.toRectangle(), justification,
                 juce::Font(caption.typeface, caption.fontHeight, style));
    else if (caption.bold)
        addLabel(caption.text, caption.area.toRectangle(), justification, juce::Font(caption.fontHeight, style));
    else
        addLabel(caption.text, caption.area.toRectangle(), justification, caption.fontHeight);
}

juce::Component& ControllerFormPage::addField(const Field& field)
{
    const auto bounds = field.bounds.toRectangle();
    if (field.kind == FieldKind::sceneName)
    {
        // One name field a page; the gate and the enable rules leave it alone.
        jassert(nameField == nullptr);
        // The name field is not added through addComboBox or addSlider. Its edits become actions
        // from sceneNameActions, and what it shows comes from keptSceneName.
        nameField = std::make_unique<ControllerNameField>(
            field.name, bounds, "SetSceneName",
            [this](const juce::String& text) { return sceneNameActions(text); },
            [this] { return keptSceneName(); });
        addAndMakeVisible(nameField->editor());
        if (field.componentId != nullptr)
            nameField->editor().setComponentID(field.componentId);
        return nameField->editor();
    }
    const auto toShown = conversion(field.toShown), toValue = conversion(field.toValue);
    WheelSupportedComboBox* box = nullptr;
    ParameterSlider* slider = nullptr;
    switch (field.kind)
    {
    case FieldKind::channel:
        // Plain channel boxes ignore the field's conversions, so stored value 0 selects the first
        // item, "1".
        box = &addComboBox(field.name, field.parameter, numberItems(1, 16), bounds);
        break;
    case FieldKind::channelOrGlobal:
        box = &addComboBox(field.name, field.parameter, channelItems(true), bounds, toShown, toValue);
        break;
    case FieldKind::choice:
    {
        juce::StringArray items;
        for (const auto* item : field.items)
            items.add(item);
        box = &addComboBox(field.name, field.parameter, items, bounds, toShown, toValue);
        break;
    }
    case FieldKind::value:
    case FieldKind::noteNumber:
    {
        std::unique_ptr<ParameterSlider> made;
        // A note number always gets a NoteCcSlider, whatever maker the field names.
        if (field.kind == FieldKind::noteNumber)
            made = std::make_unique<NoteCcSlider>(field.name);
        else if (field.slider != nullptr)
            made = field.slider(field.name);
        else
            made = std::make_unique<ParameterSlider>(field.name);
        slider = &addSlider(std::move(made), field.parameter, field.minimum, field.maximum, 1.0, bounds,
                            field.textBoxHeight, toShown, toValue);
        if (field.textBoxWidth != 50)
            slider->setTextBoxStyle(juce::Slider::TextBoxLeft, false, field.textBoxWidth, field.textBoxHeight);
        if (field.suffix != nullptr)
            slider->setTextValueSuffix(field.suffix);
        // The cast is unchecked, so noteGates must only be set on a field whose slider is a
        // NoteCcSlider.
        if (field.noteGates != 0)
            noteFields.push_back({static_cast<NoteCcSlider*>(slider), field.parameter, field.noteGates});
        break;
    }
    case FieldKind::sceneName:
        break;
    }
    juce::Component& widget = box != nullptr ? static_cast<juce::Component&>(*box) : *slider;
    if (field.componentId != nullptr)
        widget.setComponentID(field.componentId);
    if (box != nullptr && field.separatorAfterItems)
        box->addSeparator();
    if (box != nullptr && field.showsFirstSelected)
        firstSelectedBoxes.emplace_back(box, field.parameter);
    // enabledForGates wins over disabledForGates. With neither set, the base's rule applies:
    // enabled while the gate is not 0.
    if (field.enabledForGates != 0)
        enableWhen(widget, [gates = field.enabledForGates](int value) { return inGates(gates, value); });
    else if (field.disabledForGates != 0)
        enableWhen(widget, [gates = field.disabledForGates](int value) { return !inGates(gates, value); });
    if (field.clearWhileMixed && box != nullptr)
        clearWhileMixed(*box);
    return widget;
}

void ControllerFormPage::paint(juce::Graphics& g)
{
    ControllerEditPage::paint(g);
    if (dividers.empty())
        return;
    g.setColour(juce::Colour(dividerColour));
    for (const auto& divider : dividers)
        g.fillRect(divider.toRectangle());
}

void ControllerFormPage::refresh()
{
    // With keptWithoutScene and no current scene, even the base refresh is skipped, so the widgets
    // keep their last values.
    if (keptWithoutScene && currentScene() == nullptr)
        return;
    ControllerEditPage::refresh();
    // This runs after the base refresh, so getGateValue is the value just computed, or the mixed
    // value if the selection disagrees on the gate.
    for (const auto& note : noteFields)
    {
        // Skipping leaves the slider's noteMode and text as an earlier refresh set them.
        if (noteModeOnlyWhileCommon && !isParameterCommon(note.parameter))
            continue;
        note.slider->noteMode = inGates(note.gates, getGateValue());
        note.slider->updateText();
    }
    // This overwrites what the base refresh showed, without notification, so it never writes.
    for (auto [box, parameter] : firstSelectedBoxes)
        box->setSelectedItemIndex(getParameter(parameter), juce::dontSendNotification);
    if (nameField != nullptr)
        nameField->showKept();
}

const SceneData* ControllerFormPage::currentScene()
{
    auto* environment = getCurrentDeviceEnvironment();
    if (environment == nullptr || environment->getSceneDataAccessor() == nullptr)
        return nullptr;
    return DataCenter::getCurrentSceneData(environment->getDataCenter());
}

std::optional<juce::String> ControllerFormPage::keptSceneName() const
{
    const auto* scene = currentScene();
    if (scene == nullptr)
        return std::nullopt;
    // The environment is non-null here, because currentScene returns a scene only when it and its
    // accessor exist.
    return getCurrentDeviceEnvironment()->getSceneDataAccessor()->getSceneName(scene);
}

std::vector<std::unique_ptr<juce::UndoableAction>>
ControllerFormPage::sceneNameActions(const juce::String& text) const
{
    // Empty when there is no data center, current scene or accessor. Otherwise it holds one
    // SetSceneNameAction per selected control, each for the current scene and the same text; three
    // selected controls give three actions.
    std::vector<std::unique_ptr<juce::UndoableAction>> actions;
    auto* environment = getCurrentDeviceEnvironment();
    auto* dataCenter = environment != nullptr ? environment->getDataCenter() : nullptr;
    if (dataCenter == nullptr || dataCenter->getCurrentSceneData() == nullptr ||
        environment->getSceneDataAccessor() == nullptr)
        return actions;
    for (int i = 0; i < getSelectedControls().size(); ++i)
        actions.push_back(
            std::make_unique<SetSceneNameAction>(environment, dataCenter->getCurrentScene(), text));
    return actions;
}

// An explicit left, right or centred wins. Align::layout falls through to the layout's side: left
// when leftByLayout, else right.
juce::Justification captionJustification(ControllerFormPage::Align align, bool leftByLayout)
{
    switch (align)
    {
    case ControllerFormPage::Align::left:
        return juce::Justification::centredLeft;
    case ControllerFormPage::Align::right:
        return juce::Justification::centredRight;
    case ControllerFormPage::Align::centred:
        return juce::Justification::centred;
    case ControllerFormPage::Align::layout:
        break;
    }
    return leftByLayout ? juce::Justification::centredLeft : juce::Justification::centredRight;
}
