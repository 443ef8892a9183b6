/*
 * Builds the preferences page, fills its controls from PreferencesData and the port lists of a
 * MIDI client, and writes them back only when OK is pressed. The constructor runs build, which
 * creates, places and wires every child, then load, which reads the stored settings and lists the
 * ports; store copies the controls back and endDialog ends the enclosing dialog with the result.
 * Each port combo is paired with a name array kept in item order, so a selected index maps back to
 * a plain port name without the suffix. Any focus change on the desktop repaints the page so
 * paintOverChildren can move the focus frame.
 */
#include "gui/PreferencesEditComponent.h"

#include "base/ApplicationTypeface.h"
#include "base/CZQBResource.h"
#include "base/PreferencesData.h"
#include "gui/WindowContext.h"
#include "midi/CZQBMidi.h"
#include "midi/MasterConnectionManager.h"

namespace
{
const juce::Colour white(0xffffffff);

// The name becomes the component's name; the visible text is looked up from the key with
// getLocalisedText, and groups, toggles and captions all share white text.
std::unique_ptr<juce::GroupComponent> makeGroup(const char* name, const char* key)
{
    auto group = std::make_unique<juce::GroupComponent>(name, getLocalisedText(key));
    group->setColour(juce::GroupComponent::textColourId, white);
    return group;
}

std::unique_ptr<juce::ToggleButton> makeToggle(const char* name, const char* key)
{
    auto toggle = std::make_unique<juce::ToggleButton>(getLocalisedText(key));
    toggle->setName(name);
    toggle->setColour(juce::ToggleButton::textColourId, white);
    return toggle;
}

std::unique_ptr<juce::Label> makeCaption(const char* name, const char* key)
{
    auto label = std::make_unique<juce::Label>(name, getLocalisedText(key));
    label->setFont(getApplicationFont(15.0f));
    label->setJustificationType(juce::Justification::centredLeft);
    label->setColour(juce::Label::textColourId, white);
    return label;
}

// Not editable, so only a listed port can be chosen; with no items the box shows "(no choices)".
std::unique_ptr<WheelSupportedComboBox> makeCombo(const char* name)
{
    auto box = std::make_unique<WheelSupportedComboBox>(name);
    box->setEditableText(false);
    box->setJustificationType(juce::Justification::centredLeft);
    box->setTextWhenNoChoicesAvailable("(no choices)");
    return box;
}

// Fills a combo with the port names; a stored name that is not present is
// kept as an extra "not connected" item, so OK does not lose it.
void fillPorts(WheelSupportedComboBox& box, juce::StringArray& names, const juce::StringArray& present,
               const juce::String& stored)
{
    // Item IDs are the index plus one because a ComboBox keeps ID 0 for "nothing selected";
    // selectedId stays 0 until a name matches.
    int selectedId = 0;
    for (int i = 0; i < present.size(); ++i)
    {
        names.add(present[i]);
        box.addItem(present[i], i + 1);
        // When the list holds the same name twice, only the first is selected.
        if (selectedId == 0 && present[i] == stored)
            selectedId = i + 1;
    }
    // Example: present {"A", "B"} and stored "C" adds "C (Not Connected)" as item 3 and selects
    // it, while names gets plain "C", so store writes "C" back. An empty stored name adds no item.
    if (selectedId == 0 && stored.isNotEmpty())
    {
        selectedId = present.size() + 1;
        box.addItem(stored + PreferencesEditComponent::notConnectedSuffix, selectedId);
        names.add(stored);
    }
    // With no match and nothing stored the box keeps no selection, and store later writes an empty
    // name for it.
    if (selectedId != 0)
        box.setSelectedId(selectedId, juce::dontSendNotification);
}

juce::String selectedName(const juce::ComboBox& box, const juce::StringArray& names)
{
    // The index is -1 with no selection; the range check also covers an index past the name array.
    const int index = box.getSelectedItemIndex();
    return index >= 0 && index < names.size() ? names[index] : juce::String();
}
} // namespace

PreferencesEditComponent::PreferencesEditComponent() : PreferencesEditComponent(nullptr) {}

PreferencesEditComponent::PreferencesEditComponent(const CZQBMidi* client)
{
    // Paired with the removal in the destructor, so the desktop never calls back into a destroyed
    // page.
    juce::Desktop::getInstance().addFocusChangeListener(this);
    build();
    // Each link of the chain may be missing; any gap leaves client null and falls through to a
    // local client.
    if (client == nullptr)
        if (auto* context = WindowContext::get())
            if (auto* connection = context->getConnectionManager())
                client = connection->getClient();
    if (client != nullptr)
        load(*client);
    else
    {
        // The local client lives only to list ports and ends with this block; the name arrays and
        // combos hold their own copies of the names.
        const CZQBMidi ownClient;
        load(ownClient);
    }
    // The fixed page size matches the bounds placed in build.
    setSize(pageWidth, pageHeight);
}

PreferencesEditComponent::~PreferencesEditComponent()
{
    juce::Desktop::getInstance().removeFocusChangeListener(this);
}

void PreferencesEditComponent::build()
{
    midiPortGroup = makeGroup("GroupMidiPort", "PreferencesDialog_GroupMidiPort");
    manualPortToggle = makeToggle("MidiPortManualSetting", "PreferencesDialog_MidiPortManualSetting");
    inputPortLabel = makeCaption("MidiInPortLabel", "PreferencesDialog_MidiInPort");
    inputPortCombo = makeCombo("MidiInDevice");
    outputPortLabel = makeCaption("MidiOutPortLabel", "PreferencesDialog_MidiOutPort");
    outputPortCombo = makeCombo("MidiOutDevice");
    otherGroup = makeGroup("GroupOther", "PreferencesDialog_GroupOther");
    autoReceiveToggle = makeToggle("AutoReceive", "PreferencesDialog_AutoReceive");
    warningToggle = makeToggle("WarningBeforeWriting", "PreferencesDialog_WarningBeforeWriting");
    cancelButton = std::make_unique<juce::TextButton>("CancelButton");
    cancelButton->setButtonText(getLocalisedText("Common_Cancel"));
    okButton = std::make_unique<juce::TextButton>("OkButton");
    okButton->setButtonText(getLocalisedText("Common_OK"));

    // Fixed pixel layout; resized does nothing, so these bounds stay for the page's life. The
    // button row ends at y 328, inside the 345-pixel height.
    const std::pair<juce::Component*, juce::Rectangle<int>> layout[] = {
        {midiPortGroup.get(), {16, 8, 448, 160}},   {manualPortToggle.get(), {40, 40, 392, 24}},
        {inputPortLabel.get(), {40, 72, 80, 24}},   {inputPortCombo.get(), {128, 72, 304, 24}},
        {outputPortLabel.get(), {40, 112, 80, 24}}, {outputPortCombo.get(), {128, 112, 304, 24}},
        {otherGroup.get(), {16, 176, 448, 112}},    {autoReceiveToggle.get(), {40, 208, 400, 24}},
        {warningToggle.get(), {40, 240, 400, 24}},  {cancelButton.get(), {288, 304, 80, 24}},
        {okButton.get(), {384, 304, 80, 24}},
    };
    for (auto& [component, bounds] : layout)
    {
        component->setBounds(bounds);
        addAndMakeVisible(component);
    }

    // All five buttons report to buttonClicked and both combos to comboBoxChanged, which ignores
    // changes because selections are read only in store.
    for (auto* button :
         {static_cast<juce::Button*>(manualPortToggle.get()),
          static_cast<juce::Button*>(autoReceiveToggle.get()),
          static_cast<juce::Button*>(warningToggle.get()), static_cast<juce::Button*>(okButton.get()),
          static_cast<juce::Button*>(cancelButton.get())})
        button->addListener(this);
    inputPortCombo->addListener(this);
    outputPortCombo->addListener(this);
}

void PreferencesEditComponent::load(const CZQBMidi& client)
{
    auto* preferences = PreferencesData::getInstance();
    // Without preferences the toggles keep their defaults and the combos stay empty, since ports
    // are listed only after this check.
    if (preferences == nullptr)
        return;

    autoReceiveToggle->setToggleState(preferences->enableAutoReceive, juce::dontSendNotification);
    warningToggle->setToggleState(preferences->warningBeforeWriting, juce::dontSendNotification);
    // dontSendNotification keeps buttonClicked from running during loading; the combos' enabled
    // state is set directly at the end instead.
    manualPortToggle->setToggleState(preferences->midiPortManualSetting, juce::dontSendNotification);

    juce::StringArray sources, destinations;
    for (int i = 0; i < client.getNumberOfSources(); ++i)
        sources.add(client.getSourceName(i));
    for (int i = 0; i < client.getNumberOfDestinations(); ++i)
        destinations.add(client.getDestinationName(i));
    // fillPorts appends to the name arrays without clearing them; load runs once, from the
    // constructor.
    fillPorts(*inputPortCombo, inputPortNames, sources, preferences->midiInPortName);
    fillPorts(*outputPortCombo, outputPortNames, destinations, preferences->midiOutPortName);

    // The combos can be changed only under the manual port setting; buttonClicked reapplies the
    // same rule when the toggle flips.
    const bool manual = manualPortToggle->getToggleState();
    inputPortCombo->setEnabled(manual);
    outputPortCombo->setEnabled(manual);
}

void PreferencesEditComponent::store() const
{
    auto* preferences = PreferencesData::getInstance();
    if (preferences == nullptr)
        return;
    // The port names are kept whether or not the manual setting is on.
    preferences->midiInPortName = selectedName(*inputPortCombo, inputPortNames);
    preferences->midiOutPortName = selectedName(*outputPortCombo, outputPortNames);
    preferences->midiPortManualSetting = manualPortToggle->getToggleState();
    preferences->enableAutoReceive = autoReceiveToggle->getToggleState();
    preferences->warningBeforeWriting = warningToggle->getToggleState();
}

void PreferencesEditComponent::endDialog(int result)
{
    // With no enclosing DialogWindow, OK still stores but nothing is closed.
    if (auto* dialog = findParentComponentOfClass<juce::DialogWindow>())
        dialog->exitModalState(result);
}

void PreferencesEditComponent::paint(juce::Graphics& g)
{
    g.fillAll(juce::Colour(backgroundColour));
}

void PreferencesEditComponent::paintOverChildren(juce::Graphics& g)
{
    // The common look draws no focus frame, so the dialog marks the control
    // that keys reach.
    if (auto* child = focusedChild())
    {
        g.setColour(juce::Colour(focusFrameColour));
        g.drawRect(child->getBounds().expanded(2), 1);
    }
}

// Nothing to do because build places every child at fixed bounds.
void PreferencesEditComponent::resized() {}

juce::Component* PreferencesEditComponent::focusedChild() const
{
    // Walks up from the focused component to the ancestor that is a direct child of this page, so
    // focus on a nested part of a control still frames the whole control.
    for (auto* c = juce::Component::getCurrentlyFocusedComponent(); c != nullptr; c = c->getParentComponent())
        if (c->getParentComponent() == this)
            return c;
    return nullptr;
}

bool PreferencesEditComponent::keyPressed(const juce::KeyPress& key)
{
    // KeyPress equality also compares modifiers, so space with a modifier and every other key
    // return false and go on to other handlers.
    if (key != juce::KeyPress(juce::KeyPress::spaceKey))
        return false;
    auto* button = dynamic_cast<juce::Button*>(focusedChild());
    // A focused combo or label is not a Button, and a disabled button is not pressed; both leave
    // the key unhandled.
    if (button == nullptr || !button->isEnabled())
        return false;
    button->triggerClick();
    return true;
}

void PreferencesEditComponent::globalFocusChanged(juce::Component*)
{
    // The whole page is repainted so the old frame is erased as well as the new one drawn.
    repaint();
}

void PreferencesEditComponent::buttonClicked(juce::Button* button)
{
    if (button == manualPortToggle.get())
    {
        // Only enables the combos; the toggle's value reaches PreferencesData only through store
        // on OK.
        const bool manual = manualPortToggle->getToggleState();
        inputPortCombo->setEnabled(manual);
        outputPortCombo->setEnabled(manual);
    }
    else if (button == okButton.get())
    {
        store();
        // OK ends with 0 after storing; Cancel ends with 1 and stores nothing.
        endDialog(0);
    }
    else if (button == cancelButton.get())
    {
        endDialog(1);
    }
}

// Selections are read only in store, so a change needs no action.
void PreferencesEditComponent::comboBoxChanged(juce::ComboBox*) {}
