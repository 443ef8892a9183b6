/*
 * Wires a single-line text editor so that each edit, and each Return, hands the text to the store
 * callback and performs the actions it returns as one undo transaction named undoName. showKept
 * asks the kept callback for the accessor's name and puts it into the box without notifying
 * listeners, so showing it never stores it again.
 */
#include "models/controller/ControllerNameField.h"

#include "framework/CurrentDeviceEnvironment.h"

ControllerNameField::ControllerNameField(const juce::String& name, juce::Rectangle<int> bounds,
                                         const juce::String& undoStepName, Store storeActions, Kept keptName)
    : box(name), undoName(undoStepName), store(std::move(storeActions)), kept(std::move(keptName))
{
    box.setMultiLine(false);
    box.setReturnKeyStartsNewLine(false);
    box.setReadOnly(false);
    box.setCaretVisible(true);
    box.setPopupMenuEnabled(true);
    box.setBounds(bounds);
    box.addListener(this);
}

ControllerNameField::~ControllerNameField()
{
    // The field stops listening before its box is destroyed.
    box.removeListener(this);
}

void ControllerNameField::showKept()
{
    const auto name = kept();
    // Nothing is set when kept has no name or the box already shows it; dontSendNotification keeps
    // textEditorTextChanged from storing it again.
    if (name.has_value() && *name != box.getText())
        box.setText(*name, juce::dontSendNotification);
}

void ControllerNameField::textEditorTextChanged(juce::TextEditor&)
{
    storeText();
}

void ControllerNameField::textEditorReturnKeyPressed(juce::TextEditor&)
{
    storeText();
}

void ControllerNameField::storeText()
{
    auto* undo = getEditorUndoManager();
    // Without an undo manager the text is not stored at all.
    if (undo == nullptr)
        return;
    auto actions = store(box.getText());
    // An empty list means there is no name to store, and then no empty transaction is opened.
    if (actions.empty())
        return;
    undo->beginNewTransaction(undoName);
    // release hands each action to the undo manager, which owns it from then on.
    for (auto& action : actions)
        undo->perform(action.release(), undoName);
}
