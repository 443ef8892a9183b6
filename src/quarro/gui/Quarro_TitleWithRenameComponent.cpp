/*
 * Shows the program name in the FX editor header and renames the program in place. setName marks
 * the label as unset when the name is empty and shows the text without notifying anyone, so only a
 * user edit reaches labelTextChanged. That handler cleans the typed name. When nothing allowed is
 * left, it puts back the stored program name; otherwise it shows the cleaned text and calls
 * onRename.
 */
#include "quarro/gui/Quarro_TitleWithRenameComponent.h"

#include "base/ApplicationTypeface.h"
#include "quarro/core/ApplicationHost.h"
#include "quarro/gui/QuarroTexts.h"

void Quarro_TitleLabel::paint(juce::Graphics& g)
{
    // With a name set, the label draws itself as a plain JUCE label.
    if (!unset)
    {
        juce::Label::paint(g);
        return;
    }
    // While an unset label is being edited, its text editor covers it, so the grey placeholder is
    // not drawn under the typing.
    if (isBeingEdited())
    {
        if (isEnabled())
            g.setColour(findColour(juce::Label::outlineColourId));
        return;
    }
    g.setColour(juce::Colour(0xff8e8e8e));
    g.setFont(getFont());
    // The text sits 3 pixels inside each edge; jmax keeps the size at 0 for labels smaller than 6
    // pixels.
    g.drawText("Unset", 3, 3, juce::jmax(getWidth() - 6, 0), juce::jmax(getHeight() - 6, 0),
               juce::Justification::centredLeft, false);
}

void Quarro_TitleLabel::resized()
{
    // The editor fills the whole label, so editing text lines up with the shown title.
    if (auto* textEditor = getCurrentTextEditor())
        textEditor->setBounds(getLocalBounds());
}

Quarro_TitleWithRenameComponent::Quarro_TitleWithRenameComponent() : titleLabel(std::make_unique<Quarro_TitleLabel>())
{
    addAndMakeVisible(*titleLabel);
    titleLabel->setName("new component");
    titleLabel->setFont(getApplicationTypeface().withHeight(36.0f));
    titleLabel->setJustificationType(juce::Justification::centredLeft);
    // A single or double click starts editing, and the last false means losing focus commits the
    // typed text instead of discarding it.
    titleLabel->setEditable(true, true, false);
    titleLabel->setColour(juce::TextEditor::textColourId, juce::Colour(0xff000000));
    titleLabel->setColour(juce::TextEditor::backgroundColourId, juce::Colour(0x00000000));
    titleLabel->addListener(this);
    setSize(1000, 40);
}

Quarro_TitleWithRenameComponent::~Quarro_TitleWithRenameComponent()
{
    titleLabel.reset();
    onRename = nullptr;
}

void Quarro_TitleWithRenameComponent::setName(const juce::String& name)
{
    titleLabel->unset = name.isEmpty();
    titleLabel->setText(name, juce::dontSendNotification);
    repaint();
}

void Quarro_TitleWithRenameComponent::paint(juce::Graphics& g)
{
    g.fillAll(juce::Colour(0xff2d2d2d));
}

void Quarro_TitleWithRenameComponent::resized()
{
    titleLabel->setBounds(getLocalBounds());
}

juce::String Quarro_TitleWithRenameComponent::cleanName(const juce::String& text)
{
    const juce::String allowed(allowedCharacters);
    juce::String cleaned;
    bool anyAllowed = false;
    // Example: "a#b" becomes "a b", while "###" has no allowed character and yields an empty
    // string.
    for (auto c : text)
    {
        const bool ok = allowed.containsChar(c);
        anyAllowed = anyAllowed || ok;
        cleaned += ok ? c : juce::juce_wchar(' ');
    }
    return anyAllowed ? cleaned : juce::String();
}

juce::String Quarro_TitleWithRenameComponent::storedProgramName()
{
    const auto& program = tessary_editor::quarro::currentEditProgram();
    // A program whose state is invalid shows "---" instead of a name.
    if (program.state == tessary_editor::quarro::data::Quarro_ProgramData::invalid)
        return "---";
    return tessary_editor::quarro::texts::programName(program);
}

void Quarro_TitleWithRenameComponent::labelTextChanged(juce::Label* label)
{
    if (label != titleLabel.get())
        return;
    const auto typed = titleLabel->getText();
    const auto cleaned = cleanName(typed);
    if (cleaned.isEmpty())
    {
        // dontSendNotification keeps this setText from calling labelTextChanged again.
        titleLabel->setText(storedProgramName(), juce::dontSendNotification);
        return;
    }
    // The cleaned text replaces what was typed, so the title shows exactly what onRename will
    // read.
    titleLabel->setText(cleaned, juce::dontSendNotification);
    if (onRename)
        onRename();
}
