/*
 * Builds and runs a global tab from a model's table. The constructor walks layout.widgets in order
 * and makes a name field, a slider or a chooser for each row. For each one it keeps a Made record
 * that points at the component and back at its row; finishConstruction then sizes the tab and
 * refreshes it. refresh applies each row's gate and reads its stored value through
 * CurrentGlobalData, which is looked up afresh on every read. The listener callbacks map a
 * component back to its row and write at once. Rows and captions are referenced, not copied, so
 * the table must outlive the tab.
 */
#include "models/controller/ControllerGlobalTab.h"

#include "editor/ParameterSlider.h"
#include "editor/WheelSupportedComboBox.h"
#include "framework/CurrentDeviceEnvironment.h"
#include "framework/DataCenter.h"
#include "framework/DeviceEnvironment.h"
#include "framework/GlobalParameterDataAccessor.h"
#include "framework/ParameterInformation.h"
#include "framework/SetDeviceNameAction.h"
#include "models/controller/ControllerCaptions.h"
#include "models/controller/ControllerItems.h"
#include "models/controller/ControllerNameField.h"

namespace
{
using TabKind = ControllerGlobalTab::WidgetKind;

juce::Font tabCaptionFont(const ControllerGlobalTab::Caption& caption)
{
    const auto style = caption.bold ? juce::Font::bold : juce::Font::plain;
    // Without a typeface the default one is used at the caption's height and style.
    if (caption.typeface != nullptr)
        return juce::Font(caption.typeface, caption.fontHeight, style);
    return juce::Font(caption.fontHeight, style);
}

juce::StringArray tabItems(const ControllerGlobalTab::Widget& row)
{
    // Generated items come first and the row's own items after them. For example, numbered with
    // prefix "P", minimum 1 and maximum 3 gives "P1", "P2", "P3". Since the stored value is the
    // item's position, minimum 1 stores 0 for "P1".
    juce::StringArray items;
    if (row.kind == TabKind::channel || row.kind == TabKind::channelOrGlobal)
        items = channelItems(row.kind == TabKind::channelOrGlobal);
    else if (row.kind == TabKind::numbered)
        for (int n = row.minimum; n <= row.maximum; ++n)
            items.add(row.numberPrefix + juce::String(n));
    for (const char* item : row.items)
        items.add(item);
    return items;
}

bool inTabGates(unsigned gates, int value)
{
    // Tests whether bit value is set in the mask; for example, gates 0b101 match 0 and 2. Values
    // outside 0 to 31 never match, so the shift stays within an unsigned int.
    return value >= 0 && value < 32 && (gates & (1u << value)) != 0;
}

bool isTabSlider(TabKind kind)
{
    return kind == TabKind::value || kind == TabKind::tenths;
}
} // namespace

// Each step is guarded, so a missing environment leaves every pointer null and found() false.
CurrentGlobalData::CurrentGlobalData()
    : environment(getCurrentDeviceEnvironment()),
      dataCenter(environment != nullptr ? environment->getDataCenter() : nullptr),
      accessor(environment != nullptr ? environment->getGlobalParameterDataAccessor() : nullptr),
      data(dataCenter != nullptr ? dataCenter->getGlobalData() : nullptr)
{
}

ControllerGlobalTab::ControllerGlobalTab(const ParameterInformation* tabInformation, const Layout& tabLayout,
                                         bool finish)
    : GlobalParameterEditComponent(tabInformation), layout(tabLayout)
{
    // Rows are made in table order, which is also the order of the child components.
    for (const auto& row : layout.widgets)
        make(row);
    if (finish)
        finishConstruction();
}

ControllerGlobalTab::~ControllerGlobalTab()
{
    // Widgets go first, while the tab still listens.
    for (auto& widget : widgets)
        widget.owned.reset();
    // The name field goes last; its Made record owns nothing, so the loop left its editor alone.
    nameField.reset();
}

void ControllerGlobalTab::make(const Widget& row)
{
    if (row.kind == TabKind::deviceName)
    {
        // The callbacks are static functions, so the field holds no pointer to the tab; its editor
        // is owned by nameField, not by the Made record.
        nameField = std::make_unique<ControllerNameField>(row.name, row.bounds.toRectangle(), "SetDeviceName",
                                                          deviceNameActions, keptDeviceName);
        addAndMakeVisible(nameField->editor());
        widgets.push_back({nullptr, &nameField->editor(), &row});
        return;
    }
    if (isTabSlider(row.kind))
    {
        std::unique_ptr<ParameterSlider> slider =
            row.slider != nullptr ? row.slider(row.name) : std::make_unique<ParameterSlider>(row.name);
        addAndMakeVisible(*slider);
        slider->setSliderStyle(juce::Slider::IncDecButtons);
        slider->setIncDecButtonsMode(juce::Slider::incDecButtonsDraggable_Vertical);
        slider->setTextBoxStyle(juce::Slider::TextBoxLeft, false, row.textBoxWidth, 20);
        if (row.kind == TabKind::tenths)
        {
            // Tenths use a step of 0.1 and show one decimal place.
            slider->setRange(row.minimum, row.maximum, 0.1);
            slider->setNumDecimalPlacesToDisplay(1);
        }
        else
            slider->setRange(row.minimum, row.maximum, 1);
        slider->addListener(this);
        slider->setBounds(row.bounds.toRectangle());
        auto* made = slider.get();
        widgets.push_back({std::move(slider), made, &row});
        return;
    }
    // Every other kind (choice, channel, channelOrGlobal, numbered) becomes a chooser.
    auto chooser = std::make_unique<WheelSupportedComboBox>(row.name);
    addAndMakeVisible(*chooser);
    chooser->setEditableText(false);
    chooser->setJustificationType(juce::Justification::centredLeft);
    chooser->setTextWhenNothingSelected({});
    chooser->setTextWhenNoChoicesAvailable(ControllerEditPage::noChoicesText);
    chooser->addItemList(tabItems(row), 1);
    if (row.separatorAfterItems)
        chooser->addSeparator();
    chooser->addListener(this);
    chooser->setBounds(row.bounds.toRectangle());
    auto* made = chooser.get();
    widgets.push_back({std::move(chooser), made, &row});
}

void ControllerGlobalTab::finishConstruction()
{
    setSize(layout.width, layout.height);
    refresh();
    // After refresh has shown the kept name, the caret goes to its start.
    if (nameField != nullptr)
        nameField->editor().setCaretPosition(0);
}

juce::Component* ControllerGlobalTab::findWidget(const juce::String& name) const
{
    // Only direct children are searched; with duplicate names the first child wins.
    for (auto* child : getChildren())
        if (child->getName() == name)
            return child;
    return nullptr;
}

void ControllerGlobalTab::paint(juce::Graphics& g)
{
    // No background: the tab's colour shows through.
    g.setColour(juce::Colours::white);
    for (const auto& caption : layout.captions)
    {
        g.setFont(tabCaptionFont(caption));
        g.drawText(caption.text, caption.area.toRectangle(), captionJustification(caption.align, false),
                   true);
    }
}

int ControllerGlobalTab::readValue(int parameter, int group) const
{
    const CurrentGlobalData target;
    const auto* tab = getInformation();
    if (!target.found() || tab == nullptr)
        return 0;
    // An explicit group overrides the tab's own; the element always comes from the tab's
    // information.
    return target.accessor->getValue(target.data, group >= 0 ? group : tab->group, tab->element, parameter);
}

void ControllerGlobalTab::writeValue(int parameter, int value, int group)
{
    if (group < 0)
        setGlobalParameter(parameter, value);
    else
        setGlobalParameterOf(group, 0, parameter, value);
}

void ControllerGlobalTab::refresh()
{
    for (const auto& widget : widgets)
    {
        const auto& row = *widget.row;
        auto* component = widget.component;
        // Gates apply before anything else, so rows with parameter -1 and the name field are also
        // enabled or disabled.
        if (row.gateParameter >= 0)
        {
            // The gate is read from the tab's own group. A non-zero enabledForGates wins;
            // otherwise the row is disabled only when the gate is in disabledForGates. With both
            // masks 0, inTabGates returns false and the row stays enabled.
            const int gate = readValue(row.gateParameter);
            component->setEnabled(row.enabledForGates != 0 ? inTabGates(row.enabledForGates, gate)
                                                           : !inTabGates(row.disabledForGates, gate));
        }
        if (row.kind == TabKind::deviceName)
        {
            nameField->showKept();
            continue;
        }
        if (row.parameter < 0)
            continue;
        if (row.kind == TabKind::tenths)
        {
            // For example, a low byte of 44 and a high byte of 1 give 44 + 256 = 300 tenths, shown
            // as 30.0.
            const int tenths =
                readValue(row.parameter, row.group) + readValue(row.highParameter, row.group) * 256;
            // make always builds a slider for a tenths row.
            static_cast<juce::Slider*>(component)->setValue(tenths / 10.0, juce::dontSendNotification);
            continue;
        }
        const int stored = readValue(row.parameter, row.group);
        const int shown = row.toShown != nullptr ? row.toShown(stored) : stored;
        if (isTabSlider(row.kind))
            // The slider keeps the value within its range; nothing is written back.
            static_cast<juce::Slider*>(component)->setValue(shown, juce::dontSendNotification);
        else
            // A position with no item clears the chooser.
            static_cast<juce::ComboBox*>(component)->setSelectedItemIndex(shown, juce::dontSendNotification);
    }
}

const ControllerGlobalTab::Made* ControllerGlobalTab::madeFor(const juce::Component* component) const
{
    for (const auto& widget : widgets)
        if (widget.component == component)
            return &widget;
    return nullptr;
}

void ControllerGlobalTab::comboBoxChanged(juce::ComboBox* chooser)
{
    const auto* widget = madeFor(chooser);
    const int index = chooser != nullptr ? chooser->getSelectedItemIndex() : -1;
    if (widget != nullptr && widget->row->parameter >= 0 && index >= 0)
        writeValue(widget->row->parameter, index, widget->row->group);
}

void ControllerGlobalTab::sliderValueChanged(juce::Slider* slider)
{
    const auto* widget = madeFor(slider);
    if (widget == nullptr || widget->row->parameter < 0)
        return;
    const auto& row = *widget->row;
    if (row.kind == TabKind::tenths)
    {
        // Rounded: the value carries the binary error of its one decimal, and
        // cutting it off could store a tenth less than the slider shows.
        const int tenths = juce::roundToInt(slider->getValue() * 10.0);
        // For example, 30.0 becomes 300 tenths, stored as a low byte of 44 and a high byte of 1.
        writeValue(row.parameter, tenths & 0xFF, row.group);
        writeValue(row.highParameter, tenths >> 8, row.group);
        return;
    }
    // The cast truncates; whole-number ranges keep this exact.
    const int shown = (int) slider->getValue();
    writeValue(row.parameter, row.toValue != nullptr ? row.toValue(shown) : shown, row.group);
}

std::optional<juce::String> ControllerGlobalTab::keptDeviceName()
{
    const CurrentGlobalData target;
    // nullopt when there is no global data; otherwise the name the accessor reads.
    if (!target.found())
        return std::nullopt;
    return target.accessor->getDeviceName(target.data);
}

std::vector<std::unique_ptr<juce::UndoableAction>>
ControllerGlobalTab::deviceNameActions(const juce::String& text)
{
    // Empty when there is no global data or no data center; otherwise one SetDeviceNameAction for
    // the current environment.
    std::vector<std::unique_ptr<juce::UndoableAction>> actions;
    const CurrentGlobalData target;
    if (target.found() && target.dataCenter != nullptr)
        actions.push_back(std::make_unique<SetDeviceNameAction>(target.environment, text));
    return actions;
}
