/*
 * Builds the Favorite tab as a form tab: sixteen program choosers in two columns, with headings
 * added at run time, each chooser tied to a favourite slot whose program index is stored in two
 * bytes. refresh copies the bytes into the choosers without notifying them; a user's pick arrives
 * in comboBoxChanged and is split back into the bytes.
 */
#include "models/jelbor/JelborGlobalFavoriteEditComponent.h"

#include "models/jelbor/JelborProgramComboBox.h"

namespace
{
constexpr int rowTops[] = {32, 62, 92, 122, 152, 183, 212, 242};
constexpr int keysPerSet = 8;
} // namespace

// The choosers are made before the headings, and finishConstruction runs last.
JelborGlobalFavoriteEditComponent::JelborGlobalFavoriteEditComponent(
    const ParameterInformation* tabInformation)
    : ControllerGlobalFormTab(tabInformation, 580, 400)
{
    for (auto& chooser : choosers)
    {
        chooser = std::make_unique<JelborProgramComboBox>("new combo box");
        addAndMakeVisible(*chooser);
        chooser->setEditableText(false);
        chooser->setJustificationType(juce::Justification::centredLeft);
        chooser->setTextWhenNothingSelected({});
        chooser->setTextWhenNoChoicesAvailable("(no choices)");
        chooser->addListener(this);
    }
    addHeading("SET A", {10, 6, 70, 24});
    addHeading("SET B", {276, 6, 70, 24});
    // Key names count from 1, so key n sits at top 30 + 30(n - 1): F1 at 30, F8 at 240.
    for (int n = 1; n <= keysPerSet; ++n)
    {
        addHeading("F" + juce::String(n), {34, 30 + 30 * (n - 1), 32, 24});
        addHeading("F" + juce::String(n), {298, 30 + 30 * (n - 1), 32, 24});
    }
    finishConstruction();
}

JelborGlobalFavoriteEditComponent::~JelborGlobalFavoriteEditComponent() = default;

JelborProgramComboBox& JelborGlobalFavoriteEditComponent::getChooser(int slot) const
{
    return *choosers[(size_t) juce::jlimit(0, slots - 1, slot)];
}

void JelborGlobalFavoriteEditComponent::resized()
{
    for (int k = 0; k < slots; ++k)
        if (choosers[(size_t) k] != nullptr)
            choosers[(size_t) k]->setBounds(k < keysPerSet ? 86 : 350, rowTops[k % keysPerSet], 150, 24);
}

void JelborGlobalFavoriteEditComponent::refresh()
{
    for (int k = 0; k < slots; ++k)
    {
        auto& chooser = *choosers[(size_t) k];
        // Bytes 0xFF and 0xFF give 65535, past any list, so that slot shows nothing.
        const int index = readValue(2 * k) + 256 * readValue(2 * k + 1);
        // An index from a file or the device may lie past the programs: no choice then.
        if (index >= 0 && index < chooser.getNumItems())
            chooser.setSelectedItemIndex(index, juce::dontSendNotification);
        else
            chooser.setSelectedId(0, juce::dontSendNotification);
    }
}

void JelborGlobalFavoriteEditComponent::comboBoxChanged(juce::ComboBox* changed)
{
    for (int k = 0; k < slots; ++k)
    {
        if (choosers[(size_t) k].get() != changed)
            continue;
        const int index = changed->getSelectedItemIndex();
        if (index < 0)
            return;
        // Index 511, the last of 512 programs, writes 255, then 1.
        writeValue(2 * k, index & 0xFF);
        writeValue(2 * k + 1, index >> 8);
        return;
    }
}
